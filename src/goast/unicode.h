// Unicode classes used by Go identifiers.
#pragma once

#include <cstddef>

namespace goast {

bool IsLetter(char32_t r);  // Unicode letter or "_"
bool IsDigit(char32_t r);   // Unicode decimal digit
bool IsGraphic(char32_t r); // letters, marks, numbers, punctuation, symbols, spaces (Zs)
bool IsSpace(char32_t r);   // white space as Go's unicode.IsSpace defines it
bool IsPrint(char32_t r);   // graphic, with the blank as the only space

namespace unicode_tables {
struct Range {
  char32_t lo, hi;
};
extern const Range kLetters[];
extern const size_t kLettersSize;
extern const Range kDigits[];
extern const size_t kDigitsSize;
extern const Range kGraphic[];
extern const size_t kGraphicSize;
}  // namespace unicode_tables

}  // namespace goast
