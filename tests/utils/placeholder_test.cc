/*
 * Passes whenever the file builds; its single test checks nothing.
 */
#include <gtest/gtest.h>
TEST(Utils, Builds) {}
