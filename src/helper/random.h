// Random strings for generated passwords and random integers.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace helper {

// The alphabet of RandString: ASCII letters, then digits.
inline constexpr std::string_view kRandomAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// n characters of `charset` chosen from the system's cryptographic source;
// "invalid length" when n is not positive or the charset is empty.
base::Result<std::string> RandomStringWithCharset(int n, std::string_view charset);

// n characters of kRandomAlphabet, or "" on failure.
std::string RandString(int n);

// 0 when min or max is not positive; min + [0, max-min) when min < max; max
// otherwise.
int RandInt(int min, int max);

}  // namespace helper
