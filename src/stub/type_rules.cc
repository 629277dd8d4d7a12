/*
 * Classifies Go type names by their text and derives from them the front-end types, empty values
 * and view tags for generated code. The predicates are plain string comparisons, and the functions
 * over attributes build on them. They differ mainly in whether a leading "*" is dropped before the
 * test, so the order of the checks matters.
 */
#include "stub/type_rules.h"

#include <array>

namespace stub {

namespace {
constexpr std::array<std::string_view, 14> kNumeric = {
    "int",    "int8",    "int16",   "int32",     "int64",    "uint",      "uint8",
    "uint16", "uint32", "uint64", "float32", "float64", "complex64", "complex128"};
}  // namespace

bool IsNumericType(std::string_view type) {
  for (std::string_view n : kNumeric) {
    if (n == type) return true;
  }
  return false;
}

// Only one "*" goes: "**int" becomes "*int".
std::string_view BareType(std::string_view type) {
  if (!type.empty() && type[0] == '*') type.remove_prefix(1);
  return type;
}

bool IsPointerType(std::string_view type) { return !type.empty() && type[0] == '*'; }

bool IsTimeType(std::string_view type) {
  static constexpr std::string_view kTime = "time.Time";
  // "time.Time" is 9 bytes long, so the size test keeps the subtraction from wrapping around for
  // shorter names.
  return type.size() > 8 && type.substr(type.size() - kTime.size()) == kTime;
}

std::string ZeroLiteral(std::string_view type) {
  if (IsPointerType(type)) return "nil";
  if (IsNumericType(type)) return "0";
  if (type == "bool") return "false";  // `b == ""` would not compile
  return "\"\"";
}

std::string tsType(const model::Attribute& a) {
  std::string_view bare = BareType(a.AttributeType);
  if (IsNumericType(bare)) return "number";
  if (IsTimeType(a.AttributeType)) return "Date";
  if (bare == "bool") return "boolean";
  return std::string(bare);
}

std::string tsValue(const model::Attribute& a) {
  std::string_view bare = BareType(a.AttributeType);
  if (IsNumericType(bare)) return "0";
  if (bare == "bool") return "false";
  // Tested last, so pointers to numbers and bools keep a plain value: "*int32" gives 0, "*string"
  // gives null.
  if (IsPointerType(a.AttributeType)) return "null";
  return "\"\"";
}

std::string value(const model::Attribute& a) {
  // Tested first, unlike in tsValue: "*int32" gives nil here.
  if (IsPointerType(a.AttributeType)) return "nil";
  if (IsNumericType(a.AttributeType)) return "0";
  if (a.AttributeType == "bool") return "false";
  return "\"\"";
}

std::string wrapValue(const model::Attribute& a) {
  // Pointers are treated as the type they point to, so nil is never returned: "*string" gives an
  // empty string literal.
  std::string_view bare = BareType(a.AttributeType);
  if (IsNumericType(bare)) return "0";
  if (bare == "bool") return "false";
  return "\"\"";
}

bool isStatus(const model::Attribute& a) {
  return a.AttributeName == "Status" && IsNumericType(BareType(a.AttributeType));
}

std::string viewTag(const model::Attribute& a) {
  // A numeric Status, pointer or not, gets its own view; a string Status falls through to
  // TextView.
  if (isStatus(a)) return "StatusView";
  if (IsTimeType(a.AttributeType)) return "DateView";
  return "TextView";
}

std::string CapitalizeType(std::string_view type) {
  std::string out(BareType(type));
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

}  // namespace stub
