/*
 * Checks MySQL wire and text helpers by passing them literal bytes and comparing exact output,
 * byte counts and error messages, so no server is needed. Encoders write into a caller's string,
 * and the length-encoded readers report how many bytes they used so that a caller can step to the
 * next field. Inputs that hold NUL bytes carry an explicit length, since a plain literal would end
 * at the first NUL. The last test covers which statements may be sent together.
 */
#include <gtest/gtest.h>

#include "mysql/connection.h"
#include "mysql/utils.h"

namespace mysql {
namespace {

TEST(Escape, BackslashAndQuotes) {
  std::string b;
  escapeBytesBackslash(b, std::string_view("a\0'\\\n\r\x1a\"", 8));
  EXPECT_EQ(b, "a\\0\\'\\\\\\n\\r\\Z\\\"");
  // Starting from a non-empty string shows that the result is appended and the existing text is
  // kept.
  std::string q = "x";
  escapeStringQuotes(q, "it's");
  EXPECT_EQ(q, "xit''s");
}

TEST(LengthEncoded, ReadWrite) {
  // The prefix 0xfc announces two little-endian bytes: 0x01 + 0x02 * 256 = 513. The count n
  // includes the prefix, hence 3.
  auto i = readLengthEncodedInteger(std::string_view("\xfc\x01\x02", 3));
  EXPECT_EQ(i.num, 513u);
  EXPECT_EQ(i.n, 3u);
  EXPECT_FALSE(i.isNull);
  EXPECT_TRUE(readLengthEncodedInteger("\xfb").isNull);
  // Empty input reads as NULL, just like the 0xfb marker, so isNull alone does not prove that a
  // byte was there.
  EXPECT_TRUE(readLengthEncodedInteger("").isNull);
  EXPECT_EQ(readLengthEncodedInteger(std::string_view("\xfd\x01\x00\x01", 4)).num, 65537u);
  EXPECT_EQ(readLengthEncodedInteger(std::string_view("\xfe\0\0\0\0\x01\0\0\0", 9)).num, 1ull << 32);

  std::string s;
  // 251 is the first length too big for a single byte, because 0xfb means NULL. It takes a
  // three-byte header, giving 3 + 251 = 254 bytes.
  appendLengthEncodedString(s, std::string(251, 'x'));
  EXPECT_EQ(s.substr(0, 3), std::string("\xfc\xfb\x00", 3));
  EXPECT_EQ(s.size(), 254u);
  // These values sit on both sides of each change in encoded width, where an off-by-one in either
  // direction would break the round trip.
  for (uint64_t n : {0ull, 250ull, 251ull, 65535ull, 65536ull, 16777215ull, 16777216ull}) {
    std::string e;
    appendLengthEncodedInteger(e, n);
    auto r = readLengthEncodedInteger(e);
    EXPECT_EQ(r.num, n);
    EXPECT_EQ(r.n, e.size());
  }
  // The literal is split because a hex escape would otherwise swallow the following "a" and "b" as
  // digits. The trailing "d" lies beyond the announced length and stays unread.
  auto str = readLengthEncodedString(std::string_view("\x03" "abcd"));
  EXPECT_EQ(str.str, "abc");
  EXPECT_EQ(str.n, 4u);
  EXPECT_EQ(readLengthEncodedString("\x05" "ab").err.message(), "EOF");
  EXPECT_EQ(readLengthEncodedString("\xfc\x01").err.message(), "EOF");  // truncated length
  EXPECT_FALSE(skipLengthEncodedString("\x05" "ab").ok());
  EXPECT_EQ(*skipLengthEncodedString("\x02" "abc"), 3u);
}

TEST(DateTime, ParseText) {
  // A day past the end of the month rolls over instead of failing: February 2024 has 29 days, so
  // the 30th becomes March 1.
  auto t = parseDateTime("2024-02-30", nullptr);
  ASSERT_TRUE(t.ok());
  EXPECT_EQ(t->Fields(), (sqldb::Civil{2024, 3, 1, 0, 0, 0, 0}));
  auto f = parseDateTime("2024-01-01 10:20:30.5", nullptr);
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(f->Nanosecond(), 500000000);
  EXPECT_TRUE(parseDateTime("0000-00-00", nullptr)->IsZero());
  EXPECT_TRUE(parseDateTime("0000-00-00 00:00:00", nullptr)->IsZero());
  EXPECT_EQ(parseDateTime("2024/01/01", nullptr).error().message(), "bad value for field: `/`");
  EXPECT_EQ(parseDateTime("2024-0a-01", nullptr).error().message(), "not [0-9]");
  EXPECT_EQ(parseDateTime("2024-01", nullptr).error().message(), "invalid time bytes: 2024-01");
  auto zone = sqldb::LoadLocation("Asia/Tokyo");
  ASSERT_TRUE(zone.ok());
  // The text is read as wall-clock time in the given zone: 09:00 in Tokyo, nine hours ahead, is
  // midnight UTC.
  auto tokyo = parseDateTime("2024-01-01 09:00:00", *zone);
  EXPECT_EQ(tokyo->Unix(), sqldb::Time::Date(2024, 1, 1, 0, 0, 0, 0).Unix());
  EXPECT_EQ(tokyo->Loc(), *zone);
}

TEST(DateTime, ParseBinary) {
  // The year is little-endian, 0x07e8 = 2024, and the last four bytes are microseconds, 0x0001e240
  // = 123456, which become 123456000 nanoseconds.
  auto t = parseBinaryDateTime(11, std::string_view("\xe8\x07\x01\x02\x03\x04\x05\x40\xe2\x01\x00", 11), nullptr);
  ASSERT_TRUE(t.ok());
  EXPECT_EQ(t->Fields(), (sqldb::Civil{2024, 1, 2, 3, 4, 5, 123456000}));
  EXPECT_TRUE(parseBinaryDateTime(0, "", nullptr)->IsZero());
  EXPECT_EQ(parseBinaryDateTime(5, "12345", nullptr).error().message(), "invalid DATETIME packet length 5");
}

TEST(DateTime, Append) {
  std::string b;
  // The returned error converts to false on success. A time of exactly midnight is written as a
  // bare date, and trailing zeros of a fraction are dropped, as .12 below shows.
  ASSERT_FALSE(appendDateTime(b, sqldb::Time::Date(2024, 1, 2, 0, 0, 0, 0)));
  EXPECT_EQ(b, "2024-01-02");
  b.clear();
  ASSERT_FALSE(appendDateTime(b, sqldb::Time::Date(2024, 1, 2, 3, 4, 5, 120000000)));
  EXPECT_EQ(b, "2024-01-02 03:04:05.12");
  b.clear();
  EXPECT_EQ(appendDateTime(b, sqldb::Time::Date(10000, 1, 1, 0, 0, 0, 0)).message(),
            "year is not in the range [1, 9999]: 10000");
}

TEST(DateTime, FormatBinary) {
  // The first byte is the sign and the next four are days, which are folded into the hours: 2 * 24
  // + 3 = 51.
  EXPECT_EQ(*formatBinaryTime(std::string_view("\x01\x02\0\0\0\x03\x04\x05", 8), 8), "-51:04:05");
  // The last argument is the width of the text: 8, plus a dot and the decimals. Width 12 leaves
  // three digits, so 123456 microseconds are cut to .123. Width 9 would be a dot without digits
  // and is refused.
  EXPECT_EQ(*formatBinaryTime(std::string_view("\x00\x05\0\0\0\x03\x04\x05\x40\xe2\x01\x00", 12), 12), "123:04:05.123");
  EXPECT_EQ(*formatBinaryTime("", 10), "00:00:00.0");
  EXPECT_EQ(formatBinaryTime("", 9).error().message(), "illegal TIME length 9");
  EXPECT_EQ(formatBinaryTime("123", 8).error().message(), "invalid TIME packet length 3");
  // A four-byte packet has just the date; the requested width of 19 fills the time with zeros.
  EXPECT_EQ(*formatBinaryDateTime(std::string_view("\xe8\x07\x01\x02", 4), 19), "2024-01-02 00:00:00");
  EXPECT_EQ(*formatBinaryDateTime(std::string_view("\xe8\x07\x01\x02\x03\x04\x05\x40\xe2\x01\x00", 11), 23),
            "2024-01-02 03:04:05.123");
  EXPECT_EQ(*formatBinaryDateTime("", 10), "0000-00-00");
  EXPECT_EQ(formatBinaryDateTime("", 20).error().message(), "illegal DATETIME length 20");
  EXPECT_EQ(formatBinaryDateTime("", 9).error().message(), "illegal DATE length 9");
  EXPECT_EQ(formatBinaryDateTime("12345", 10).error().message(), "illegal DATE packet length 5");
}

TEST(Misc, IsolationLevelsAndFloats) {
  using L = sqldb::driver::IsolationLevel;
  EXPECT_EQ(*mapIsolationLevel(L::kReadCommitted), "READ COMMITTED");
  EXPECT_EQ(mapIsolationLevel(L::kSnapshot).error().message(), "mysql: unsupported isolation level: 5");
  // Large and small magnitudes switch to an exponent of at least two digits, while 123456 and
  // 0.0001 stay in plain form.
  EXPECT_EQ(formatFloat(1e6), "1e+06");
  EXPECT_EQ(formatFloat(123456), "123456");
  EXPECT_EQ(formatFloat(0.1), "0.1");
  EXPECT_EQ(formatFloat(-2.5e-5), "-2.5e-05");
  EXPECT_EQ(formatFloat(0.0001), "0.0001");
  EXPECT_EQ(formatFloat(3.14159), "3.14159");
}

// Only statements the server ends where the splitter did may share a query.
TEST(Batch, BatchableStatements) {
  // Separators and comment marks inside quotes are harmless, but outside them, or in an unclosed
  // quote, they rule a statement out. A backslash in a string does too, as the server's SQL mode
  // decides whether it escapes the next quote.
  struct Case {
    const char* statement;
    bool batchable;
  } cases[] = {
      {"INSERT INTO t VALUES (1, 'a;b')", true},
      {"insert\tinto `t` VALUES ('it''s', \"x\")", true},
      {"REPLACE INTO t VALUES (1)", true},
      {"UPDATE t SET v = 'x -- y # z /* w'", true},
      {"DELETE FROM t", true},
      {"SELECT 1", false},
      {"INSERTX INTO t VALUES (1)", false},
      {"INSERT", false},
      {"INSERT INTO t VALUES (5-3), (1) -- note", false},
      {"INSERT INTO t VALUES (1) # note", false},
      {"INSERT /* hint */ INTO t VALUES (1)", false},
      {"INSERT INTO t VALUES ('a\\'b')", false},
      {"INSERT INTO `t", false},
      {"INSERT INTO t VALUES ('a", false},
      {"INSERT INTO t VALUES (1); DROP TABLE t", false},
      {"-- note\nINSERT INTO t VALUES (1)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(batchable(c.statement), c.batchable) << c.statement;
}

}  // namespace
}  // namespace mysql
