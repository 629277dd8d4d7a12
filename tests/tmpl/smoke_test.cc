/*
 * Parses and runs one small template to show the library works.
 */
#include <gtest/gtest.h>
#include "tmpl/template.h"
TEST(Smoke, Hello) {
  tmpl::Template t("t");
  ASSERT_FALSE(t.Parse("hello {{.}}"));
  std::string out;
  ASSERT_FALSE(t.Execute(out, tmpl::Value("world")));
  EXPECT_EQ(out, "hello world");
}
