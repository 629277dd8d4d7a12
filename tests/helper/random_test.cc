/*
 * Checks the random string helpers for length, alphabet and what they give for an empty, negative
 * or impossible request, and RandInt for its half-open range and its answers when that range is
 * empty or reversed.
 */
#include "helper/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomString, LengthAlphabetAndErrors) {
  std::string s = helper::RandString(4096);
  ASSERT_EQ(s.size(), 4096u);
  std::set<char> seen(s.begin(), s.end());
  for (char c : seen) EXPECT_NE(helper::kRandomAlphabet.find(c), std::string::npos);
  EXPECT_GT(seen.size(), 50u);  // 62 symbols over 4096 draws
  EXPECT_NE(helper::RandString(32), helper::RandString(32));

  EXPECT_EQ(helper::RandString(0), "");
  EXPECT_EQ(helper::RandString(-3), "");
  EXPECT_EQ(helper::RandomStringWithCharset(5, "").error().message(), "invalid length");
  EXPECT_EQ(*helper::RandomStringWithCharset(3, "z"), "zzz");
}

TEST(RandInt, Bounds) {
  EXPECT_EQ(helper::RandInt(16, 16), 16);
  EXPECT_EQ(helper::RandInt(0, 5), 0);
  EXPECT_EQ(helper::RandInt(5, -1), 0);
  EXPECT_EQ(helper::RandInt(9, 3), 3);
  std::set<int> seen;
  // The upper bound is exclusive, so the range holds 16 values, and 2000 draws all but surely hit
  // each of them.
  for (int i = 0; i < 2000; ++i) {
    int v = helper::RandInt(16, 32);
    ASSERT_GE(v, 16);
    ASSERT_LE(v, 31);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 16u);
}

}  // namespace
