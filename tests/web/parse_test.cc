/*
 * Pins number and boolean parsing, conversion into typed targets and float formatting to the
 * wording and forms of Go's strconv. The Parse functions yield a value or an error, and TryParse
 * builds on the same error texts while choosing the parser by the type its target points to. An
 * error object tests true on failure, so EXPECT_FALSE around TryParse means success.
 */
#include "web/parse.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "web/gofloat.h"

namespace web {
namespace {

TEST(ParseTest, IntegersFollowGoStrconv) {
  EXPECT_EQ(*ParseInt("-128", 8), -128);
  EXPECT_EQ(ParseInt("128", 8).error().message(), "strconv.ParseInt: parsing \"128\": value out of range");
  EXPECT_EQ(ParseInt("", 64).error().message(), "strconv.ParseInt: parsing \"\": invalid syntax");
  EXPECT_EQ(ParseInt("1_0", 64).error().message(), "strconv.ParseInt: parsing \"1_0\": invalid syntax");
  // Bit size 0 takes the largest 64-bit value here, and a leading plus is allowed.
  EXPECT_EQ(*ParseInt("+9223372036854775807", 0), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(*ParseInt("-9223372036854775808", 64), std::numeric_limits<int64_t>::min());
  EXPECT_FALSE(ParseInt("9223372036854775808", 64));
  EXPECT_EQ(*ParseUint("18446744073709551615", 64), std::numeric_limits<uint64_t>::max());
  // A sign on unsigned input is a syntax error, not a range error.
  EXPECT_EQ(ParseUint("-1", 64).error().message(), "strconv.ParseUint: parsing \"-1\": invalid syntax");
  EXPECT_EQ(ParseUint("256", 8).error().message(), "strconv.ParseUint: parsing \"256\": value out of range");
}

TEST(ParseTest, FloatsAndBooleans) {
  EXPECT_EQ(*ParseFloat("1.5", 64), 1.5);
  EXPECT_EQ(*ParseFloat("+.5e1", 64), 5.0);
  EXPECT_EQ(*ParseFloat("0x1p-2", 64), 0.25);
  EXPECT_TRUE(std::isinf(*ParseFloat("-Inf", 64)));
  EXPECT_TRUE(std::isnan(*ParseFloat("NaN", 64)));
  // The largest 32-bit float is about 3.4e38, so 1e39 overflows at this width though it would fit
  // in 64 bits.
  EXPECT_EQ(ParseFloat("1e39", 32).error().message(), "strconv.ParseFloat: parsing \"1e39\": value out of range");
  // Underflow is no error: the result quietly becomes zero, unlike overflow above.
  EXPECT_EQ(*ParseFloat("1e-400", 64), 0.0);
  EXPECT_EQ(ParseFloat("1.5x", 64).error().message(), "strconv.ParseFloat: parsing \"1.5x\": invalid syntax");
  // C's strtod accepts this spelling of NaN, so a parser resting on it must turn the form away
  // itself.
  EXPECT_FALSE(ParseFloat("nan(1)", 64));
  for (auto t : {"1", "t", "T", "TRUE", "true", "True"}) EXPECT_TRUE(*ParseBool(t)) << t;
  for (auto f : {"0", "f", "F", "FALSE", "false", "False"}) EXPECT_FALSE(*ParseBool(f)) << f;
  EXPECT_EQ(ParseBool("yes").error().message(), "strconv.ParseBool: parsing \"yes\": invalid syntax");
}

TEST(ParseTest, TryParseFillsTargetsOrExplains) {
  int8_t i8 = 5;
  EXPECT_EQ(TryParse("300", &i8).message(), "tryParse(reflect.Value.OverflowInt)");
  // Empty text succeeds without touching the target. The 5 checked next has survived both this
  // call and the overflow before it.
  EXPECT_FALSE(TryParse("", &i8));
  EXPECT_EQ(i8, 5);
  EXPECT_FALSE(TryParse("-7", &i8));
  EXPECT_EQ(i8, -7);

  uint16_t u16 = 0;
  EXPECT_EQ(TryParse("70000", &u16).message(), "tryParse(reflect.Value.OverflowUint)");
  EXPECT_EQ(TryParse("x", &u16).message(), "strconv.ParseUint: parsing \"x\": invalid syntax");
  // Text that is no value is the client's error, a target that takes none
  // the caller's.
  EXPECT_TRUE(TryParse("x", &u16).Is(ErrInvalid));
  EXPECT_TRUE(TryParse("70000", &u16).Is(ErrInvalid));
  EXPECT_FALSE(TryParse("1", 5).Is(ErrInvalid));

  float f = 0;
  EXPECT_FALSE(TryParse("2.5", &f));
  EXPECT_EQ(f, 2.5f);
  bool b = false;
  EXPECT_FALSE(TryParse("T", &b));
  EXPECT_TRUE(b);
  std::string s;
  EXPECT_FALSE(TryParse("as is", &s));
  EXPECT_EQ(s, "as is");

  // Both holders start empty, so TryParse has to create the value as well as parse it.
  std::optional<int> opt;
  EXPECT_FALSE(TryParse("42", &opt));
  EXPECT_EQ(opt, 42);
  std::unique_ptr<double> ptr;
  EXPECT_FALSE(TryParse("0.5", &ptr));
  ASSERT_TRUE(ptr);
  EXPECT_EQ(*ptr, 0.5);

  int* none = nullptr;
  EXPECT_EQ(TryParse("1", none).message(), "TryParse(nil)");
  EXPECT_EQ(TryParse("1", nullptr).message(), "TryParse(nil)");
  // The message names the type in Go's way, so a C++ int appears as int32.
  EXPECT_EQ(TryParse("1", 5).message(), "TryParse(non-pointer int32)");
  const int fixed = 0;
  EXPECT_EQ(TryParse("1", &fixed).message(), "TryParse(can not set value to v)");
  std::vector<int> list;
  EXPECT_EQ(TryParse("1", &list).message(), "tryParse(unsupported type '[]int32')");
}

TEST(GoFloatTest, ShortestFormsAsGoWritesThem) {
  struct Case {
    double v;
    char fmt;
    int bits;
    std::string want;
  } cases[] = {
      {1e6, 'g', 64, "1e+06"},        {123456, 'g', 64, "123456"},     {1234567, 'g', 64, "1.234567e+06"},
      {0.0001, 'g', 64, "0.0001"},    {0.00001, 'g', 64, "1e-05"},     {0, 'g', 64, "0"},
      {-2.5, 'g', 64, "-2.5"},        {0.1, 'g', 32, "0.1"},           {1e21, 'e', 64, "1e+21"},
      {1e20, 'f', 64, "100000000000000000000"}, {0.000001, 'f', 64, "0.000001"},
      {3.0, 'e', 64, "3e+00"},        {1.0 / 3, 'f', 32, "0.33333334"},
  };
  // With 'g', 123456 (exponent 5) stays plain while 1e6 turns to exponent form; at the small end
  // 0.0001 stays plain and 0.00001 does not. Width 32 asks for the fewest digits that give the
  // same float, hence 0.33333334.
  for (const auto& c : cases) {
    std::string out;
    AppendFloat(out, c.v, c.fmt, c.bits);
    EXPECT_EQ(out, c.want) << c.v << " " << c.fmt;
  }
  struct JCase {
    double v;
    std::string want;
  } json[] = {{1e21, "1e+21"}, {1e-7, "1e-7"}, {1e20, "100000000000000000000"}, {0.5, "0.5"}, {-0.0, "-0"}, {1e-6, "0.000001"}};
  // JSON output stays plain from 1e-6 up to below 1e21, drops the padding zero of a negative
  // exponent (1e-7, not 1e-07) and keeps the sign of negative zero.
  for (const auto& c : json) {
    std::string out;
    AppendJSONFloat(out, c.v, 64);
    EXPECT_EQ(out, c.want) << c.v;
  }
}

}  // namespace
}  // namespace web
