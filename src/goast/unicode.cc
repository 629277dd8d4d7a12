/*
 * Classifies code points by binary search in the range tables, with ASCII letters and digits
 * answered directly. White space is a fixed list.
 */
#include "goast/unicode.h"

#include <algorithm>

namespace goast {
namespace {

bool InTable(const unicode_tables::Range* table, size_t size, char32_t r) {
  // The ranges must be sorted by lo and must not overlap. With {10,20} and {30,40}, 25 finds the
  // second range as the first one starting above it, so only the one before is tested, and 25 > 20
  // fails.
  const unicode_tables::Range* end = table + size;
  auto it = std::upper_bound(table, end, r, [](char32_t v, const unicode_tables::Range& g) { return v < g.lo; });
  return it != table && r <= (it - 1)->hi;
}

}  // namespace

bool IsLetter(char32_t r) {
  if (r < 0x80) return (r >= 'a' && r <= 'z') || (r >= 'A' && r <= 'Z') || r == '_';
  return InTable(unicode_tables::kLetters, unicode_tables::kLettersSize, r);
}

bool IsDigit(char32_t r) {
  if (r < 0x80) return r >= '0' && r <= '9';
  return InTable(unicode_tables::kDigits, unicode_tables::kDigitsSize, r);
}

bool IsGraphic(char32_t r) { return InTable(unicode_tables::kGraphic, unicode_tables::kGraphicSize, r); }

bool IsSpace(char32_t r) {
  switch (r) {
    case '\t': case '\n': case '\v': case '\f': case '\r': case ' ': case 0x85: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return r >= 0x2000 && r <= 0x200A;
  }
}

// The blank is accepted first, since IsSpace would reject it.
bool IsPrint(char32_t r) { return r == ' ' || (IsGraphic(r) && !IsSpace(r)); }

}  // namespace goast
