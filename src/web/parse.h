// Text to typed values with the rules and messages of Go's strconv, and
// TryParse, which fills a referenced target of any scalar kind from text.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/result.h"
#include "web/errors.h"
#include "web/reflect.h"

namespace web {

// Decimal integers that fit in `bits` (64 when 0); messages like
// `strconv.ParseInt: parsing "x": invalid syntax`.
base::Result<int64_t> ParseInt(std::string_view s, int bits);
base::Result<uint64_t> ParseUint(std::string_view s, int bits);
// Floating point at the given size (32 or 64), including "inf" and "nan".
base::Result<double> ParseFloat(std::string_view s, int bits);
// "1", "t", "T", "TRUE", "true", "True" and their false forms.
base::Result<bool> ParseBool(std::string_view s);

// Parses text into a value of type T (a scalar or text), as the typed
// getters of the request context do; text that is no such value is the
// client's error (ErrInvalid).
template <typename T>
base::Result<T> ParseAs(std::string_view s) {
  if constexpr (Boolean<T>) {
    auto r = ParseBool(s);
    if (!r) return Invalid(r.error().message());
    return *r;
  } else if constexpr (SignedInt<T>) {
    auto r = ParseInt(s, sizeof(T) * 8);
    if (!r) return Invalid(r.error().message());
    return static_cast<T>(*r);
  } else if constexpr (UnsignedInt<T>) {
    auto r = ParseUint(s, sizeof(T) * 8);
    if (!r) return Invalid(r.error().message());
    return static_cast<T>(*r);
  } else if constexpr (Floating<T>) {
    auto r = ParseFloat(s, sizeof(T) == 4 ? 32 : 64);
    if (!r) return Invalid(r.error().message());
    return static_cast<T>(*r);
  } else {
    static_assert(Text<T>, "ParseAs needs a scalar or text type");
    return std::string(s);
  }
}

namespace detail {

template <typename T>
base::Error tryParseValue(std::string_view text, T& v) {
  if constexpr (Nullable<T>) {
    return tryParseValue(text, MakePresent(v));
  } else if constexpr (Boolean<T>) {
    auto r = ParseBool(text);
    if (!r) return Invalid(r.error().message());
    v = *r;
  } else if constexpr (SignedInt<T>) {
    auto r = ParseInt(text, 64);
    if (!r) return Invalid(r.error().message());
    if (*r < std::numeric_limits<T>::min() || *r > std::numeric_limits<T>::max()) {
      return Invalid("tryParse(reflect.Value.OverflowInt)");
    }
    v = static_cast<T>(*r);
  } else if constexpr (UnsignedInt<T>) {
    auto r = ParseUint(text, 64);
    if (!r) return Invalid(r.error().message());
    if (*r > std::numeric_limits<T>::max()) return Invalid("tryParse(reflect.Value.OverflowUint)");
    v = static_cast<T>(*r);
  } else if constexpr (Floating<T>) {
    auto r = ParseFloat(text, sizeof(T) == 4 ? 32 : 64);
    if (!r) return Invalid(r.error().message());
    double magnitude = std::fabs(*r);
    if (sizeof(T) == 4 && magnitude > std::numeric_limits<float>::max() &&
        magnitude <= std::numeric_limits<double>::max()) {
      return Invalid("tryParse(reflect.Value.OverflowFloat)");
    }
    v = static_cast<T>(*r);
  } else if constexpr (Text<T>) {
    v = std::string(text);
  } else {
    return base::Errorf("tryParse(unsupported type '{}')", GoName<T>());
  }
  return {};
}

}  // namespace detail

// Fills *target from text. Empty text leaves the target alone. A target
// that is itself optional (std::optional, unique_ptr, shared_ptr) is made
// present first. Text that is no value of the target's type is the
// client's error (ErrInvalid); a target that takes none is the caller's.
template <typename T>
base::Error TryParse(std::string_view text, T* target) {
  if (text.empty()) return {};
  if (target == nullptr) return base::Error("TryParse(nil)");
  if constexpr (std::is_const_v<T>) {
    return base::Error("TryParse(can not set value to v)");
  } else {
    return detail::tryParseValue(text, *target);
  }
}
inline base::Error TryParse(std::string_view text, std::nullptr_t) {
  if (text.empty()) return {};
  return base::Error("TryParse(nil)");
}
// A target passed by value cannot be filled.
template <typename T>
  requires(!std::is_pointer_v<T> && !std::is_null_pointer_v<T>)
base::Error TryParse(std::string_view text, const T&) {
  if (text.empty()) return {};
  return base::Errorf("TryParse(non-pointer {})", GoName<T>());
}

}  // namespace web
