// How an attribute's Go type text maps to front-end types and literals.
#pragma once

#include <string>
#include <string_view>

#include "model/records.h"

namespace stub {

// One of Go's 14 numeric type names (int…uint64, float32/64, complex64/128);
// byte, rune and uintptr are not.
bool IsNumericType(std::string_view type);
// The type without one leading "*".
std::string_view BareType(std::string_view type);
bool IsPointerType(std::string_view type);
// Longer than 8 bytes and ending in "time.Time" (time.Time, *time.Time).
bool IsTimeType(std::string_view type);

// The zero literal of a type as generated Go code writes it in "is empty"
// tests: "nil" for pointers, "0" for numbers, "false" for bool, "\"\""
// otherwise. A plain time.Time has no literal: callers test it with
// IsZero() instead.
std::string ZeroLiteral(std::string_view type);

// Template functions over attributes.
std::string tsType(const model::Attribute& a);
std::string tsValue(const model::Attribute& a);
std::string value(const model::Attribute& a);
std::string wrapValue(const model::Attribute& a);
std::string viewTag(const model::Attribute& a);
bool isStatus(const model::Attribute& a);

// Drops one leading "*" and upper-cases the first byte: "*int32" -> "Int32".
std::string CapitalizeType(std::string_view type);

}  // namespace stub
