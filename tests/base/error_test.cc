/*
 * Checks errors, results and quoting from the base library: an empty error counts as success,
 * wrapping keeps the identity of its cause, and Quote writes what Go's strconv.Quote would.
 */
#include "base/error.h"
#include "base/quote.h"
#include "base/result.h"

#include <gtest/gtest.h>

namespace {

TEST(Error, SuccessAndMessageAndWrapping) {
  base::Error ok;
  EXPECT_FALSE(ok);
  EXPECT_EQ(ok.message(), "");

  const base::Error sentinel("no rows");
  // The sentinel is passed twice: as the cause that Is finds, and as an argument that puts its
  // text into the message.
  base::Error wrapped = base::Wrapf(sentinel, "query: {}", sentinel);
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(wrapped.message(), "query: no rows");
  EXPECT_TRUE(wrapped.Is(sentinel));
  EXPECT_FALSE(base::Error("no rows").Is(sentinel));  // same text, other error
}

TEST(Result, HoldsValueOrError) {
  base::Result<int> good = 7;
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(*good, 7);
  base::Result<int> bad = base::Errorf("bad {}", 1);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().message(), "bad 1");
}

TEST(Quote, MatchesGoStrconvQuote) {
  struct Case { std::string in, want; } cases[] = {
      {"", "\"\""},
      {"foo", "\"foo\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\n\t\r\a\b\f\v", "\"\\n\\t\\r\\a\\b\\f\\v\""},
      {std::string("\x00\x1f\x7f", 3), "\"\\x00\\x1f\\x7f\""},
      {"h\xc3\xa9llo", "\"h\xc3\xa9llo\""},
      {"\xff\xfe", "\"\\xff\\xfe\""},
      {"\xc3", "\"\\xc3\""},
      {"\xe2\x80\xa8", "\"\\u2028\""},
  };
  for (const auto& c : cases) EXPECT_EQ(base::Quote(c.in), c.want) << c.in;
}

}  // namespace
