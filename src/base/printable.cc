/*
 * Makes text fit for a log line by walking it rune by rune, copying what is harmless and escaping
 * control characters and undecodable bytes.
 */
#include "base/printable.h"

#include <cstdio>

#include "base/quote.h"

namespace base {
namespace {

bool isLogControl(char32_t r) {
  // Beyond the C0 and C1 controls, this covers line separators and bidirectional marks, which can
  // reorder displayed text.
  return r < 0x20 || r == 0x7F || (r >= 0x80 && r < 0xA0) || r == 0x200E || r == 0x200F ||
         (r >= 0x2028 && r <= 0x202E) || (r >= 0x2066 && r <= 0x2069);
}

char cEscape(char32_t r) {
  switch (r) {
    case '\a': return 'a';
    case '\b': return 'b';
    case '\f': return 'f';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    case '\v': return 'v';
    default: return 0;
  }
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char buf[8];
  for (size_t i = 0; i < text.size();) {
    size_t size;
    char32_t r = DecodeRune(text, i, size);
    // Size 1 marks a bad byte; a genuine U+FFFD takes three bytes in UTF-8 and is copied.
    if (r == 0xFFFD && size == 1) {
      std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text[i]));
      out += buf;
    } else if (!isLogControl(r)) {
      out.append(text, i, size);
    } else if (char name = cEscape(r)) {
      out += '\\';
      out += name;
    } else {
      std::snprintf(buf, sizeof buf, r < 0x80 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(r));
      out += buf;
    }
    i += size;
  }
  return out;
}

}  // namespace base
