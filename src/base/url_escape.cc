/*
 * Decodes and encodes URL text through two workers, Unescape and Escape, whose query flag selects
 * the query or the path rules; the public functions only fix that flag. Decoding can fail and
 * returns a Result, while encoding accepts every byte.
 */
#include "base/url_escape.h"

#include <cstdint>

#include "base/quote.h"

namespace base {

namespace {

int Unhex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Result<std::string> Unescape(std::string_view s, bool query) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '%') {
      // A '%' with fewer than two characters after it gets -1 for both digits and so shares the
      // error of a bad digit. For "%2F" the digits are 2 and 15, which join to 0x2F.
      int hi = i + 2 < s.size() ? Unhex(s[i + 1]) : -1;
      int lo = i + 2 < s.size() ? Unhex(s[i + 2]) : -1;
      if (hi < 0 || lo < 0) return Errorf("invalid URL escape {}", Quote(s.substr(i, 3)));
      out += static_cast<char>(hi << 4 | lo);
      i += 2;
    } else if (c == '+' && query) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

bool Unreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

std::string Escape(std::string_view s, bool query) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    bool keep = Unreserved(c);
    // A query does not keep '+', since decoding would read it as a space; it goes out as %2B.
    if (!query && !keep) {
      // A path segment keeps these sub-delimiters.
      keep = c == '$' || c == '&' || c == '+' || c == ',' || c == ':' || c == '=' || c == '@';
    }
    if (keep) {
      out += c;
    } else if (query && c == ' ') {
      out += '+';
    } else {
      out += '%';
      // The unsigned cast keeps bytes from 0x80 up from becoming a negative index where char is
      // signed.
      out += hex[static_cast<uint8_t>(c) >> 4];
      out += hex[static_cast<uint8_t>(c) & 15];
    }
  }
  return out;
}

}  // namespace

Result<std::string> PathUnescape(std::string_view s) { return Unescape(s, false); }
Result<std::string> QueryUnescape(std::string_view s) { return Unescape(s, true); }
std::string PathEscape(std::string_view s) { return Escape(s, false); }
std::string QueryEscape(std::string_view s) { return Escape(s, true); }

}  // namespace base
