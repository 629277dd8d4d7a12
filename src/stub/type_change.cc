/*
 * Works out from two column types which stored values a change could alter, as an SQL condition
 * that finds their rows, and whether the change is instant. TypeChangeLoss picks a helper by the
 * target type; the helper compares what both types can hold and adds a condition only for a limit
 * the old type can exceed. No conditions means no loss, while pairs without a precise test fall
 * back to every non-null value. NULLs match none of the conditions. InstantTypeChange is a
 * separate question and does not look at loss.
 */
#include "stub/type_change.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <fmt/core.h>

namespace stub {
namespace {

using Int = __int128;

// Takes digits from the lowest up and reverses them at the end. The sign is handled per digit,
// because v % 10 is zero or negative for a negative v and negating the smallest v would overflow.
// For -128 it collects "821-" and returns "-128".
std::string IntText(Int v) {
  if (v == 0) return "0";
  const bool negative = v < 0;
  std::string digits;
  for (; v != 0; v /= 10) digits += static_cast<char>('0' + (negative ? -(v % 10) : v % 10));
  if (negative) digits += '-';
  return std::string(digits.rbegin(), digits.rend());
}

// A missing argument gives `otherwise`; one that does not start with a number gives 0, as strtol
// does.
long Arg(const ColumnType& t, size_t i, long otherwise = 0) {
  return i < t.args.size() ? std::strtol(t.args[i].c_str(), nullptr, 10) : otherwise;
}

// The values an integer or bit column holds.
struct Range {
  // Both ends are included. 128 bits hold the unsigned 64-bit maximum and negative bounds in one
  // type, and leave room for the shift by 64 below.
  Int lo, hi;
};

std::optional<Range> IntegerRange(const ColumnType& t) {
  static const std::vector<std::pair<std::string_view, int>> kBytes = {
      {"tinyint", 1}, {"smallint", 2}, {"mediumint", 3}, {"int", 4}, {"bigint", 8}};
  if (t.name == "bit") {
    // A bit column without a width has one bit. bit(3) gives 0 to 7.
    const long bits = std::clamp(Arg(t, 0, 1), 1L, 64L);
    return Range{0, (Int(1) << bits) - 1};
  }
  for (const auto& [name, bytes] : kBytes) {
    if (t.name != name) continue;
    // For tinyint the span is 256: 0 to 255 when unsigned, otherwise -128 to 127.
    const Int span = Int(1) << (8 * bytes);
    return t.isUnsigned ? Range{0, span - 1} : Range{-span / 2, span / 2 - 1};
  }
  return std::nullopt;
}

// Digits before and after the point of a decimal column.
struct Digits {
  long whole, scale;
};

std::optional<Digits> DecimalDigits(const ColumnType& t) {
  if (t.name != "decimal") return std::nullopt;
  // decimal(10,2) has 8 whole digits and 2 after the point; a bare decimal counts as
  // decimal(10,0).
  return Digits{Arg(t, 0, 10) - Arg(t, 1), Arg(t, 1)};
}

long WholeDigits(const Range& r) {
  // The lower bound can have the larger magnitude: a signed tinyint is measured by 128, which
  // gives 3 digits.
  Int most = std::max(-r.lo, r.hi);
  long digits = 1;
  while (most >= 10) {
    most /= 10;
    ++digits;
  }
  return digits;
}

bool IsCharacterType(const ColumnType& t) { return t.name == "char" || t.name == "varchar"; }

// Bytes a text or blob type holds at most.
std::optional<long long> LargeObjectBytes(const ColumnType& t) {
  static const std::vector<std::pair<std::string_view, long long>> kTypes = {
      {"tinytext", 255},      {"text", 65535},        {"mediumtext", 16777215}, {"longtext", 4294967295LL},
      {"tinyblob", 255},      {"blob", 65535},        {"mediumblob", 16777215}, {"longblob", 4294967295LL}};
  for (const auto& [name, bytes] : kTypes)
    if (t.name == name) return bytes;
  return std::nullopt;
}

bool IsText(const ColumnType& t) { return IsCharacterType(t) || t.name.ends_with("text"); }
bool IsBinary(const ColumnType& t) { return t.name == "binary" || t.name == "varbinary" || t.name.ends_with("blob"); }
bool IsTemporal(const ColumnType& t) {
  return t.name == "date" || t.name == "datetime" || t.name == "timestamp" || t.name == "time";
}

// Bytes one character takes at most in a character set.
long MaxCharBytes(const std::string& charset) {
  if (charset == "latin1" || charset == "ascii" || charset == "binary") return 1;
  if (charset == "ucs2") return 2;
  if (charset == "utf8mb3") return 3;
  // An unknown or unnamed set counts as the widest, so a column's size in bytes is estimated high
  // rather than low.
  return 4;
}

// The most a column of type `t` holds, in characters (text) or bytes.
std::optional<long long> Capacity(const ColumnType& t, bool inBytes) {
  // varchar(50) in utf8mb4 holds 50 characters or up to 200 bytes. Large text types give their
  // byte limit in either case, which also bounds their characters, as each takes at least one
  // byte.
  if (IsCharacterType(t)) return Arg(t, 0, 1) * (inBytes ? MaxCharBytes(t.charset) : 1);
  if (t.name == "binary" || t.name == "varbinary") return Arg(t, 0, 1);
  return LargeObjectBytes(t);
}

bool Subset(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return std::all_of(a.begin(), a.end(), [&](const std::string& x) { return std::find(b.begin(), b.end(), x) != b.end(); });
}

long FractionDigits(const ColumnType& t) { return t.name == "date" ? 0 : Arg(t, 0); }

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : std::string(separator)) + p;
  return out;
}

std::optional<ValueLoss> Loss(std::vector<std::string> conditions, std::string rows) {
  // An empty list is how the helpers say that every value fits; otherwise a row counts as soon as
  // one condition holds.
  if (conditions.empty()) return std::nullopt;
  return ValueLoss{Join(conditions, " OR "), std::move(rows)};
}

ValueLoss AnyValue(std::string_view column, const ColumnType& to) {
  return ValueLoss{fmt::format("{} IS NOT NULL", column), "with values that " + to.Text() + " may not hold unchanged"};
}

std::optional<ValueLoss> ToNumber(std::string_view column, const ColumnType& from, const ColumnType& to) {
  const std::optional<Range> fromRange = IntegerRange(from);
  const std::optional<Digits> fromDigits = DecimalDigits(from);
  const bool fromFloat = (from.name == "float" || from.name == "double") && from.args.empty();
  if (!fromRange && !fromDigits && !fromFloat) return AnyValue(column, to);
  std::vector<std::string> conditions;
  if (std::optional<Range> range = IntegerRange(to)) {
    // A decimal or float source may carry a fraction and is tested against both bounds. An integer
    // source is tested only where it reaches further: int to smallint unsigned gives `< 0` and `>
    // 65535`, smallint to int gives nothing.
    if (!fromRange) conditions.push_back(fmt::format("{0} <> FLOOR({0})", column));
    if (!fromRange || fromRange->lo < range->lo) conditions.push_back(fmt::format("{} < {}", column, IntText(range->lo)));
    if (!fromRange || fromRange->hi > range->hi) conditions.push_back(fmt::format("{} > {}", column, IntText(range->hi)));
    return Loss(conditions, "out of the range of " + to.Text());
  }
  if (std::optional<Digits> digits = DecimalDigits(to)) {
    // The 1000 stands for a float's digits, which have no fixed limit here, so both tests below
    // are added for it. For int to decimal(8,2), 10 whole digits exceed 6 and the test becomes
    // ABS(column) >= 1000000.
    const long fromWhole = fromRange ? WholeDigits(*fromRange) : fromDigits ? fromDigits->whole : 1000;
    const long fromScale = fromRange ? 0 : fromDigits ? fromDigits->scale : 1000;
    if (fromScale > digits->scale) conditions.push_back(fmt::format("{0} <> ROUND({0}, {1})", column, digits->scale));
    if (fromWhole > digits->whole) conditions.push_back(fmt::format("ABS({}) >= 1{}", column, std::string(digits->whole, '0')));
    const bool fromSigned = fromRange ? fromRange->lo < 0 : !from.isUnsigned;
    if (to.isUnsigned && fromSigned) conditions.push_back(fmt::format("{} < 0", column));
    return Loss(conditions, "with values that " + to.Text() + " would round or cut");
  }
  if ((to.name == "float" || to.name == "double") && to.args.empty()) {
    if (from.name == "float" && to.name == "double" && from.args.empty()) return std::nullopt;
    // Integers up to the mantissa's width stay exact.
    const Int exact = Int(1) << (to.name == "float" ? 24 : 53);
    // A mediumint fits a float, since its bounds lie within 16777216; an int does not, but fits a
    // double.
    if (fromRange && -fromRange->lo <= exact && fromRange->hi <= exact) return std::nullopt;
    if (fromRange) return Loss({fmt::format("ABS({}) > {}", column, IntText(exact))}, "with values that " + to.Text() + " would round");
  }
  return AnyValue(column, to);
}

std::optional<ValueLoss> ToText(std::string_view column, const ColumnType& from, const ColumnType& to) {
  const bool characters = IsCharacterType(to);
  // The dereference relies on the caller passing only text or binary targets. Character targets
  // are measured in characters, the others in bytes.
  const long long capacity = *Capacity(to, !characters);
  const std::string length = (characters ? "CHAR_LENGTH(" : "LENGTH(") + std::string(column) + ")";
  const std::string rows = fmt::format("longer than {} {}", capacity, characters ? "characters" : "bytes");
  // Converting to another character set can change any value, whatever its length. utf8mb4 is
  // exempt as a target, and an unnamed set on either side skips the test.
  if (!to.charset.empty() && !from.charset.empty() && to.charset != from.charset && to.charset != "utf8mb4") {
    return AnyValue(column, to);
  }
  if (IsText(from) || (IsBinary(from) && !characters)) {
    const std::optional<long long> held = Capacity(from, !characters);
    // Capacity settles it only between two text or two binary types. varchar(20000) in utf8mb4 may
    // need 80000 bytes, more than the 65535 of text, so that change gets a length test.
    if (held && *held <= capacity && IsText(from) == IsText(to)) return std::nullopt;
  } else if (from.name == "enum" && characters) {
    // A member holds at most its literal's length less the quotes.
    const bool fits = std::all_of(from.args.begin(), from.args.end(),
                                  [&](const std::string& m) { return static_cast<long long>(m.size()) - 2 <= capacity; });
    if (fits) return std::nullopt;
  }
  return Loss({fmt::format("{} > {}", length, capacity)}, rows);
}

std::optional<ValueLoss> ToTemporal(std::string_view column, const ColumnType& from, const ColumnType& to) {
  // A time of day and a type with a date have no common values to compare, so mixing them counts
  // as a possible change everywhere.
  if (!IsTemporal(from) || (from.name == "time") != (to.name == "time")) return AnyValue(column, to);
  std::vector<std::string> conditions;
  if (to.name == "date") {
    if (from.name != "date") conditions.push_back(fmt::format("TIME({}) <> '00:00:00'", column));
  } else {
    const long cut = FractionDigits(from) - FractionDigits(to);
    // For datetime(6) to datetime(3) the divisor is 1000: a value is cut when its last three
    // microsecond digits are not all zero.
    if (cut > 0) conditions.push_back(fmt::format("MICROSECOND({}) MOD 1{} <> 0", column, std::string(6 - FractionDigits(to), '0')));
  }
  if (to.name == "timestamp" && from.name != "timestamp") {
    conditions.push_back(fmt::format("{0} < '1970-01-01 00:00:01' OR {0} > '2038-01-19 03:14:07'", column));
  }
  return Loss(conditions, "with values that " + to.Text() + " would cut");
}

}  // namespace

std::optional<ValueLoss> TypeChangeLoss(std::string_view column, const ColumnType& from, const ColumnType& to) {
  if (SameColumnType(from, to)) return std::nullopt;
  // The cases run from specific to general and return at the first match, so whatever reaches the
  // end has no precise test.
  if (IntegerRange(to) || DecimalDigits(to) || ((to.name == "float" || to.name == "double") && to.args.empty())) {
    return ToNumber(column, from, to);
  }
  if (IsText(to) || IsBinary(to)) return ToText(column, from, to);
  if (to.name == "enum") {
    if (from.name == "enum" && Subset(from.args, to.args)) return std::nullopt;
    // Enum arguments keep their quotes, so they can be joined straight into the SQL list.
    return Loss({fmt::format("{} NOT IN ({})", column, Join(to.args, ", "))}, "with values that " + to.Text() + " does not list");
  }
  if (to.name == "set" && from.name == "set" && Subset(from.args, to.args)) return std::nullopt;
  if (IsTemporal(to)) return ToTemporal(column, from, to);
  if (to.name == "year" && from.name == "year") return std::nullopt;
  return AnyValue(column, to);
}

bool InstantTypeChange(const ColumnType& from, const ColumnType& to) {
  // A model that names no character set or collation keeps the column's.
  if (from.name != to.name || (!to.charset.empty() && to.charset != from.charset) ||
      (!to.collation.empty() && to.collation != from.collation)) {
    return false;
  }
  if (from.name == "varchar" || from.name == "varbinary") {
    // A row stores a value's length in one byte while the column holds at
    // most 255 bytes or the value is shorter than 128; widening a column
    // whose values may be 128 to 255 bytes long past 255 rewrites rows.
    const long bytes = from.name == "varchar" ? MaxCharBytes(from.charset) : 1;
    // In utf8mb4, varchar(20) to varchar(100) goes from 80 to 400 bytes and is instant;
    // varchar(50) to varchar(100) starts at 200 and is not.
    const long before = Arg(from, 0) * bytes, after = Arg(to, 0) * bytes;
    return after >= before && !(before >= 128 && before <= 255 && after > 255);
  }
  if (from.name == "enum") {
    // The size test comes first and also keeps std::equal within the new list. Adding 'c' after
    // 'a','b' is instant; placing it between them is not.
    return to.args.size() > from.args.size() && std::equal(from.args.begin(), from.args.end(), to.args.begin());
  }
  return false;
}

}  // namespace stub
