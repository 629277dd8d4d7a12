// Storing result values into host variables (Rows::Scan).
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "base/error.h"
#include "sqldb/value.h"

namespace sqldb {

// A destination that decodes a column value itself.
class Scanner {
 public:
  virtual ~Scanner() = default;
  // Receives the value as the driver delivered it, NULL included. The error returned becomes the
  // result of ConvertAssign.
  virtual base::Error ScanValue(const Value& v) = 0;
};

// Overloads are picked by the type of the destination pointer. NULL is an error for string, bool,
// double, float and Time, empties Bytes, and is handed through to Value and Scanner.
base::Error ConvertAssign(std::string* dest, const Value& v);
base::Error ConvertAssign(Bytes* dest, const Value& v);
base::Error ConvertAssign(bool* dest, const Value& v);
base::Error ConvertAssign(double* dest, const Value& v);
base::Error ConvertAssign(float* dest, const Value& v);
base::Error ConvertAssign(Time* dest, const Value& v);
base::Error ConvertAssign(Value* dest, const Value& v);
base::Error ConvertAssign(Scanner* dest, const Value& v);

namespace detail {
base::Error ToInt64(const Value& v, const char* kind, int64_t min, int64_t max, int64_t* out);
base::Error ToUint64(const Value& v, const char* kind, uint64_t max, uint64_t* out);
// Names the type by width and signedness, so distinct C++ types of one size share a name in
// messages.
template <typename T> constexpr const char* IntKind() {
  if constexpr (std::is_signed_v<T>) {
    return sizeof(T) == 1 ? "int8" : sizeof(T) == 2 ? "int16" : sizeof(T) == 4 ? "int32" : "int64";
  } else {
    return sizeof(T) == 1 ? "uint8" : sizeof(T) == 2 ? "uint16" : sizeof(T) == 4 ? "uint32" : "uint64";
  }
}
}  // namespace detail

// bool is left to its own overload, which has stricter rules. The character types do count as
// integers: the text "5" stored into a char gives the number 5.
template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
base::Error ConvertAssign(T* dest, const Value& v) {
  if constexpr (std::is_signed_v<T>) {
    // Set only when the conversion succeeds, so it must not be read before e is checked.
    int64_t out;
    auto e = detail::ToInt64(v, detail::IntKind<T>(), std::numeric_limits<T>::min(),
                             std::numeric_limits<T>::max(), &out);
    if (!e) *dest = static_cast<T>(out);
    return e;
  } else {
    uint64_t out;
    auto e = detail::ToUint64(v, detail::IntKind<T>(), std::numeric_limits<T>::max(), &out);
    if (!e) *dest = static_cast<T>(out);
    return e;
  }
}

// Nullable forms: NULL empties the optional.
template <typename T>
base::Error ConvertAssign(std::optional<T>* dest, const Value& v) {
  if (std::holds_alternative<Null>(v)) {
    dest->reset();
    return {};
  }
  // Converting into a local first means a failure leaves the optional with its earlier content.
  T inner{};
  auto e = ConvertAssign(&inner, v);
  if (!e) *dest = std::move(inner);
  return e;
}

}  // namespace sqldb
