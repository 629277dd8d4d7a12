/*
 * Converts whole strings to integers, floats and booleans, with errors worded as Go's strconv
 * does. std::from_chars reads the digits, but it stops quietly at the first character it cannot
 * use and knows nothing of bit sizes, so the checks around it decide what is valid and what fits.
 * Spaces are not trimmed, and both errors quote the input as given.
 */
#include "web/parse.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "base/quote.h"

namespace web {
namespace {

base::Error syntaxError(std::string_view fn, std::string_view s) {
  return base::Errorf("strconv.{}: parsing {}: invalid syntax", fn, base::Quote(s));
}

base::Error rangeError(std::string_view fn, std::string_view s) {
  return base::Errorf("strconv.{}: parsing {}: value out of range", fn, base::Quote(s));
}

bool allDigits(std::string_view s) {
  // Refusing empty text here means the integer parsers hand from_chars at least one digit, leaving
  // overflow as its only failure.
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool equalFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

base::Result<uint64_t> ParseUint(std::string_view s, int bits) {
  if (bits == 0) bits = 64;
  if (!allDigits(s)) return syntaxError("ParseUint", s);
  uint64_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range) return rangeError("ParseUint", s);
  // For 8 bits the limit is 255. The test for bits < 64 must come first, since shifting by 64 is
  // undefined.
  if (bits < 64 && v > (uint64_t{1} << bits) - 1) return rangeError("ParseUint", s);
  return v;
}

base::Result<int64_t> ParseInt(std::string_view s, int bits) {
  if (bits == 0) bits = 64;
  std::string_view digits = s;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  if (!allDigits(digits)) return syntaxError("ParseInt", s);
  uint64_t magnitude = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // For 8 bits cutoff is 128: "127" and "-128" fit, "128" and "-129" do not.
  uint64_t cutoff = uint64_t{1} << (bits - 1);
  if (ec == std::errc::result_out_of_range || (!negative && magnitude >= cutoff) ||
      (negative && magnitude > cutoff)) {
    return rangeError("ParseInt", s);
  }
  // Negating while unsigned also works for 2^63, which has no positive int64_t.
  return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

base::Result<double> ParseFloat(std::string_view s, int bits) {
  std::string_view body = s;
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  double sign = negative ? -1.0 : 1.0;
  if (equalFold(body, "inf") || equalFold(body, "infinity")) return sign * HUGE_VAL;
  if (equalFold(body, "nan")) return std::nan("");
  // The sign is already gone, and from_chars would take a second '-' itself, so "+-1" has to be
  // stopped here.
  if (body.empty() || body.find_first_of("(_nNiI") != std::string_view::npos ||
      body[0] == '+' || body[0] == '-') {
    return syntaxError("ParseFloat", s);
  }

  std::chars_format format = std::chars_format::general;
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    // from_chars takes hex digits without the "0x". An exponent is required: "0x1p4" is 16, "0x10"
    // fails.
    body.remove_prefix(2);
    format = std::chars_format::hex;
    if (body.find_first_of("pP") == std::string_view::npos) return syntaxError("ParseFloat", s);
  }
  const char* end = body.data() + body.size();
  double value = 0;
  std::errc ec;
  const char* stop;
  if (bits == 32) {
    // Read as float directly, so the value is rounded once and not first to double.
    float f = 0;
    auto r = std::from_chars(body.data(), end, f, format);
    value = f;
    ec = r.ec;
    stop = r.ptr;
  } else {
    auto r = std::from_chars(body.data(), end, value, format);
    ec = r.ec;
    stop = r.ptr;
  }
  if (ec == std::errc::invalid_argument || stop != end) return syntaxError("ParseFloat", s);
  if (ec == std::errc::result_out_of_range) {
    // Overflow is an error; underflow quietly rounds towards zero.
    std::string copy(s);
    errno = 0;
    // The copy still has its sign, so v is returned as it is. With 64 bits "1e400" becomes
    // infinite and fails, while "1e-400" gives 0.
    double v = bits == 32 ? std::strtof(copy.c_str(), nullptr) : std::strtod(copy.c_str(), nullptr);
    if (std::isinf(v)) return rangeError("ParseFloat", s);
    return v;
  }
  return sign * value;
}

base::Result<bool> ParseBool(std::string_view s) {
  // Letter case counts: "tRUE" is an error.
  if (s == "1" || s == "t" || s == "T" || s == "TRUE" || s == "true" || s == "True") return true;
  if (s == "0" || s == "f" || s == "F" || s == "FALSE" || s == "false" || s == "False") return false;
  return syntaxError("ParseBool", s);
}

}  // namespace web
