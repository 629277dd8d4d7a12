/*
 * Runs a table of header names through the canonicaliser: each dash-separated part gets one
 * leading capital, and text with a space or a non-ASCII byte comes back unchanged.
 */
#include "web/http.h"

#include <gtest/gtest.h>

namespace web {
namespace {

TEST(HttpTest, CanonicalHeaderKey) {
  struct Case {
    std::string_view in, want;
  } cases[] = {
      {"content-type", "Content-Type"},
      {"X-FORWARDED-for", "X-Forwarded-For"},
      {"accept", "Accept"},
      {"a--b", "A--B"},
      {"-x", "-X"},
      {"", ""},
      {"bad key", "bad key"},  // not a token: left alone
      {"ünicode", "ünicode"},
  };
  for (const auto& c : cases) EXPECT_EQ(CanonicalHeaderKey(c.in), c.want) << c.in;
}

}  // namespace
}  // namespace web
