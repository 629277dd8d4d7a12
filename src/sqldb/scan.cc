#include "sqldb/scan.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/quote.h"

namespace sqldb {
namespace {

// The text form of a value that can be read as a number or boolean.
bool AsText(const Value& v, std::string& out) {
  // Null and Time match none of these tests and give false, which the callers turn into an error
  // of their own.
  if (auto* s = std::get_if<std::string>(&v)) { out = *s; return true; }
  if (auto* b = std::get_if<Bytes>(&v)) { out = b->data; return true; }
  if (auto* j = std::get_if<RawJSON>(&v)) { out = j->data; return true; }
  if (auto* i = std::get_if<int64_t>(&v)) { out = std::to_string(*i); return true; }
  if (auto* u = std::get_if<uint64_t>(&v)) { out = std::to_string(*u); return true; }
  // A fraction keeps its point here, so scanning 1.5 into an integer fails later: the parser stops
  // at the point and reports invalid syntax.
  if (auto* d = std::get_if<double>(&v)) { out = fmt::format("{}", *d); return true; }
  if (auto* b = std::get_if<bool>(&v)) { out = *b ? "true" : "false"; return true; }
  return false;
}

base::Error NullError(const char* kind) {
  return base::Errorf("converting NULL to {} is unsupported", kind);
}

// The text is passed in besides the value because the callers already hold it; it is quoted so
// that blanks and odd bytes show in the message.
base::Error ConvError(const Value& v, const std::string& text, const char* kind, const char* why) {
  return base::Errorf("converting driver.Value type {} ({}) to a {}: {}", TypeName(v),
                      base::Quote(text), kind, why);
}

base::Error Unsupported(const Value& v, const char* into) {
  return base::Errorf("unsupported Scan, storing driver.Value type {} into type {}", TypeName(v),
                      into);
}

}  // namespace

namespace detail {

// Writes *out only on success. The caller gives the bounds of its own type, so one body serves the
// signed widths: for int8 the bounds are -128 and 127, and 200 fails whether it arrives as an
// int64 or as the text "200".
base::Error ToInt64(const Value& v, const char* kind, int64_t min, int64_t max, int64_t* out) {
  if (std::holds_alternative<Null>(v)) return NullError(kind);
  if (auto* i = std::get_if<int64_t>(&v)) {
    if (*i < min || *i > max) return ConvError(v, std::to_string(*i), kind, "value out of range");
    *out = *i;
    return {};
  }
  // False and true become 0 and 1, which fit any integer width, so no bounds are checked.
  if (auto* b = std::get_if<bool>(&v)) { *out = *b; return {}; }
  std::string text;
  // A uint64 also takes the text path, where from_chars reports a value above the int64 maximum as
  // out of range.
  if (std::holds_alternative<Time>(v) || !AsText(v, text)) return Unsupported(v, kind);
  int64_t n = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // This test comes before the general one, since any other error code is reported as invalid
  // syntax.
  if (ec == std::errc::result_out_of_range) return ConvError(v, text, kind, "value out of range");
  // The whole text must be used up: "12abc" parses as 12 but leaves p before the end. Leading
  // blanks and a plus sign are refused by from_chars itself.
  if (ec != std::errc() || p != text.data() + text.size() || text.empty())
    return ConvError(v, text, kind, "invalid syntax");
  if (n < min || n > max) return ConvError(v, text, kind, "value out of range");
  *out = n;
  return {};
}

// The unsigned twin of ToInt64. A signed value arrives by way of its text, so -1 becomes "-1",
// which from_chars rejects for an unsigned type, and the error is invalid syntax rather than out
// of range.
base::Error ToUint64(const Value& v, const char* kind, uint64_t max, uint64_t* out) {
  if (std::holds_alternative<Null>(v)) return NullError(kind);
  if (auto* u = std::get_if<uint64_t>(&v)) {
    if (*u > max) return ConvError(v, std::to_string(*u), kind, "value out of range");
    *out = *u;
    return {};
  }
  if (auto* b = std::get_if<bool>(&v)) { *out = *b; return {}; }
  std::string text;
  if (std::holds_alternative<Time>(v) || !AsText(v, text)) return Unsupported(v, kind);
  uint64_t n = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec == std::errc::result_out_of_range) return ConvError(v, text, kind, "value out of range");
  if (ec != std::errc() || p != text.data() + text.size() || text.empty())
    return ConvError(v, text, kind, "invalid syntax");
  if (n > max) return ConvError(v, text, kind, "value out of range");
  *out = n;
  return {};
}

}  // namespace detail

base::Error ConvertAssign(std::string* dest, const Value& v) {
  if (std::holds_alternative<Null>(v)) return NullError("string");
  if (auto* t = std::get_if<Time>(&v)) {
    // RFC 3339 with nanoseconds, as Go stores a time into a string.
    Civil c = t->Fields();
    std::string s = fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}", c.year, c.month,
                                c.day, c.hour, c.minute, c.second);
    // The test for zero also ends the trimming loop below, which needs one digit other than 0 to
    // stop at. 500000000 becomes ".5".
    if (c.nsec) {
      std::string frac = fmt::format("{:09d}", c.nsec);
      while (frac.back() == '0') frac.pop_back();
      s += "." + frac;
    }
    // The offset is cut out of the text that Time::String builds, so its last two fields must stay
    // the offset and the abbreviation, each after one space.
    std::string str = t->String();  // "... -0700 MST"
    auto sp = str.rfind(' ');
    // sp is the space before the abbreviation and the space found before it starts the offset, so
    // "... +0200 CEST" yields "+0200".
    std::string off = str.substr(str.rfind(' ', sp - 1) + 1, sp - str.rfind(' ', sp - 1) - 1);
    // A zero offset is written as Z whatever the zone is called; "+0200" becomes "+02:00".
    if (off == "+0000") s += "Z"; else s += off.substr(0, 3) + ":" + off.substr(3);
    *dest = std::move(s);
    return {};
  }
  // The result can be ignored: Null and Time have returned above, and AsText handles each of the
  // other kinds.
  AsText(v, *dest);
  return {};
}

// NULL and an empty byte string look the same afterwards; a std::optional<Bytes> destination keeps
// them apart.
base::Error ConvertAssign(Bytes* dest, const Value& v) {
  if (std::holds_alternative<Null>(v)) {
    dest->data.clear();  // an absent byte string
    return {};
  }
  if (std::holds_alternative<Time>(v)) return Unsupported(v, "[]uint8");
  AsText(v, dest->data);
  return {};
}

// Stricter than the integer conversions: of the numbers only 0 and 1 pass, and text must be one of
// the spellings listed, so "tRUE" and "yes" are errors. *dest is left alone on failure.
base::Error ConvertAssign(bool* dest, const Value& v) {
  if (std::holds_alternative<Null>(v)) return NullError("bool");
  if (auto* b = std::get_if<bool>(&v)) { *dest = *b; return {}; }
  if (auto* i = std::get_if<int64_t>(&v)) {
    if (*i == 0 || *i == 1) { *dest = *i == 1; return {}; }
    return base::Errorf("sql/driver: couldn't convert {} into type bool", *i);
  }
  if (auto* u = std::get_if<uint64_t>(&v)) {
    if (*u == 0 || *u == 1) { *dest = *u == 1; return {}; }
    return base::Errorf("sql/driver: couldn't convert {} into type bool", *u);
  }
  std::string text;
  if (std::holds_alternative<Time>(v) || std::holds_alternative<double>(v) || !AsText(v, text))
    return Unsupported(v, "bool");
  if (text == "1" || text == "t" || text == "T" || text == "true" || text == "TRUE" || text == "True") {
    *dest = true;
    return {};
  }
  if (text == "0" || text == "f" || text == "F" || text == "false" || text == "FALSE" || text == "False") {
    *dest = false;
    return {};
  }
  return base::Errorf("sql/driver: couldn't convert {} into type bool", base::Quote(text));
}

namespace {
// Shared by double and float, with kind naming the destination in messages. Integers are cast
// directly, so those beyond 2^53 may be rounded. Booleans are refused, unlike in ToInt64.
base::Error ToDouble(const Value& v, const char* kind, double* out) {
  if (std::holds_alternative<Null>(v)) return NullError(kind);
  if (auto* d = std::get_if<double>(&v)) { *out = *d; return {}; }
  if (auto* i = std::get_if<int64_t>(&v)) { *out = static_cast<double>(*i); return {}; }
  if (auto* u = std::get_if<uint64_t>(&v)) { *out = static_cast<double>(*u); return {}; }
  std::string text;
  if (std::holds_alternative<Time>(v) || std::holds_alternative<bool>(v) || !AsText(v, text))
    return Unsupported(v, kind);
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // make the text "inf" look like an overflow.
  errno = 0;
  char* end = nullptr;
  double d = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size()) return ConvError(v, text, kind, "invalid syntax");
  // ERANGE is also set on underflow, hence the second test: "1e400" gives infinity and fails,
  // while "1e-400" is accepted as zero or nearly so.
  if (errno == ERANGE && std::isinf(d)) return ConvError(v, text, kind, "value out of range");
  *out = d;
  return {};
}
}  // namespace

base::Error ConvertAssign(double* dest, const Value& v) { return ToDouble(v, "float64", dest); }

base::Error ConvertAssign(float* dest, const Value& v) {
  double d = 0;
  auto e = ToDouble(v, "float32", &d);
  if (!e) *dest = static_cast<float>(d);
  return e;
}

// Text is not parsed into a time here, so the driver has to deliver a Time already.
base::Error ConvertAssign(Time* dest, const Value& v) {
  if (std::holds_alternative<Null>(v)) return NullError("time.Time");
  if (auto* t = std::get_if<Time>(&v)) { *dest = *t; return {}; }
  return Unsupported(v, "*time.Time");
}

base::Error ConvertAssign(Value* dest, const Value& v) {
  *dest = v;
  return {};
}

// NULL is passed on too; the destination decides what it means.
base::Error ConvertAssign(Scanner* dest, const Value& v) { return dest->ScanValue(v); }

}  // namespace sqldb
