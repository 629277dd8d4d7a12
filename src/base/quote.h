// Go-compatible string quoting, for messages that show a value as %q.
#pragma once

#include <string>
#include <string_view>

namespace base {

// The text in double quotes with Go's escapes: \a \b \f \n \r \t \v \\ \",
// \xNN for bytes that are not valid UTF-8, \uNNNN / \UNNNNNNNN for
// non-printable runes. Printable runes are copied unchanged.
std::string Quote(std::string_view s);

// Decodes one UTF-8 rune at s[i]; returns the rune and sets `size` (1 with
// rune 0xFFFD for an invalid or truncated sequence).
char32_t DecodeRune(std::string_view s, size_t i, size_t& size);

// Appends the UTF-8 encoding of `r` to `out`.
void AppendRune(std::string& out, char32_t r);

}  // namespace base
