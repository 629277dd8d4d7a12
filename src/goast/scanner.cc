/*
 * Splits Go source text into tokens, one for each call to Scan, which skips blanks, picks a helper
 * by the first byte and cuts the literal out of the source between the start and the position the
 * helper left behind. The flag insert_semi_ carries over from one call to the next and decides
 * whether a line end becomes a semicolon. Only the first error is recorded; the token being read
 * is still delivered, and the following call jumps to the end of the source. Code that moves past
 * a newline has to keep the line counter in step.
 */
#include "goast/scanner.h"

#include <array>
#include <cstring>

#include <fmt/core.h>

#include "base/quote.h"
#include "goast/unicode.h"

namespace goast {
namespace {

bool IsDecimal(char c) { return c >= '0' && c <= '9'; }

// ASCII classes for the loops that run over most bytes of a file.
constexpr uint8_t kBlank = 1;       // space, tab, carriage return
constexpr uint8_t kIdentByte = 2;   // letter, digit or '_'
// Bytes from 0x80 up keep class 0, which sends identifiers to the slower decoding path. Newline is
// also left at 0, because SkipWhitespace has to treat it by itself.
constexpr std::array<uint8_t, 256> kAsciiClass = [] {
  std::array<uint8_t, 256> t{};
  t[' '] = t['\t'] = t['\r'] = kBlank;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = t[c - 'a' + 'A'] = kIdentByte;
  for (int c = '0'; c <= '9'; ++c) t[c] = kIdentByte;
  t['_'] = kIdentByte;
  return t;
}();

// The cast matters where char is signed: a byte such as 0xC3 would otherwise become a negative
// index.
uint8_t ClassOf(char c) { return kAsciiClass[static_cast<unsigned char>(c)]; }
bool IsHex(char c) { return IsDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Setting this bit turns 'X' (0x58) into 'x' (0x78) and leaves digits and '.' unchanged. No ASCII
// character other than a letter becomes a letter, so comparing the result with letters is sound.
char Lower(char c) { return static_cast<char>(c | 0x20); }

const char* LiteralName(char prefix) {
  switch (prefix) {
    case 'x': return "hexadecimal literal";
    // '0' stands for the old octal form without a letter, such as 0755.
    case 'o': case '0': return "octal literal";
    case 'b': return "binary literal";
    default: return "decimal literal";
  }
}

// Index of the first misplaced "_" in a number literal, or npos. A "_" must
// sit between two digits or between the base prefix and a digit.
size_t InvalidSeparator(std::string_view lit) {
  char prefix = ' ';
  size_t i = 0;
  char prev_class = '.';  // '0' digit or prefix, '_' separator, '.' anything else
  if (lit.size() >= 2 && lit[0] == '0') {
    prefix = Lower(lit[1]);
    if (prefix == 'x' || prefix == 'o' || prefix == 'b') {
      // The prefix counts as a digit, so in 0x_1 the separator right after it is accepted.
      prev_class = '0';
      i = 2;
    }
  }
  for (; i < lit.size(); ++i) {
    char c = lit[i];
    if (c == '_') {
      // In 1__0 the second "_" follows another one, so index 2 is returned.
      if (prev_class != '0') return i;
      prev_class = '_';
    } else if (IsDecimal(c) || (prefix == 'x' && IsHex(c))) {
      prev_class = '0';
    } else {
      // The fault lies with the separator before this character: for 1_.5 the scan stops at the
      // "." and returns index 1.
      if (prev_class == '_') return i - 1;
      prev_class = '.';
    }
  }
  return prev_class == '_' ? lit.size() - 1 : std::string_view::npos;
}

}  // namespace

// Pads to at least four hex digits and adds the character itself only if it is printable, so a
// dollar sign becomes U+0024 '$'.
std::string RuneName(char32_t r) {
  std::string out = fmt::format("U+{:04X}", static_cast<uint32_t>(r));
  if (IsPrint(r)) {
    out += " '";
    base::AppendRune(out, r);
    out += "'";
  }
  return out;
}

Scanner::Scanner(std::string_view src) : src_(src) {
  // Offsets still count from the very start of the source, so the first token after a mark begins
  // at offset 3 or later.
  if (src_.starts_with("\xEF\xBB\xBF")) pos_ = 3;  // byte order mark, allowed only first
}

void Scanner::Error(size_t offset, std::string message) {
  // Keeping the first error lets callers report a general problem after a helper has already
  // reported the specific one.
  if (failed_) return;
  failed_ = true;
  error_offset_ = static_cast<uint32_t>(offset);
  error_message_ = std::move(message);
}

// Requires pos to be inside the source. It sets size even for bad input, so callers can step over
// the character and go on.
char32_t Scanner::RuneAt(size_t pos, size_t& size) {
  unsigned char c = static_cast<unsigned char>(src_[pos]);
  if (c < 0x80) {
    size = 1;
    if (c == 0) Error(pos, "illegal character NUL");
    return c;
  }
  char32_t r = base::DecodeRune(src_, pos, size);
  // The size tells a bad byte from a genuine U+FFFD in the text, which takes three bytes in UTF-8.
  if (r == 0xFFFD && size == 1) {
    Error(pos, "illegal UTF-8 encoding");
  } else if (r == 0xFEFF) {
    Error(pos, "illegal byte order mark");
  }
  return r;
}

void Scanner::SkipWhitespace() {
  const char* p = src_.data() + pos_;
  const char* end = src_.data() + src_.size();
  for (; p < end; ++p) {
    if (ClassOf(*p) == kBlank) continue;
    // While a semicolon is pending the newline is left in place, so that Scan meets it and turns
    // it into a token.
    if (*p != '\n' || insert_semi_) break;
    ++line_;
  }
  pos_ = p - src_.data();
}

// True when the comment(s) starting at `pos` run to the end of the line, so
// that an automatic semicolon belongs before them.
bool Scanner::CommentReachesLineEnd(size_t pos) {
  for (;;) {
    if (src_[pos + 1] == '/') return true;
    size_t end = src_.find("*/", pos + 2);
    if (end == std::string_view::npos) return true;
    // A block comment that spans lines acts like a newline, even if more code follows its end.
    if (std::memchr(src_.data() + pos + 2, '\n', end - pos - 2) != nullptr) return true;
    pos = end + 2;
    while (pos < src_.size() && (src_[pos] == ' ' || src_[pos] == '\t' || src_[pos] == '\r')) ++pos;
    if (pos >= src_.size() || src_[pos] == '\n') return true;
    if (src_[pos] != '/' || pos + 1 >= src_.size() || (src_[pos + 1] != '/' && src_[pos + 1] != '*')) return false;
  }
}

void Scanner::ScanComment() {
  size_t start = pos_;
  size_t end;
  if (src_[pos_ + 1] == '/') {
    const void* nl = std::memchr(src_.data() + pos_, '\n', src_.size() - pos_);
    // The newline is not part of a line comment and is left for the next call.
    end = nl ? static_cast<const char*>(nl) - src_.data() : src_.size();
  } else {
    size_t close = src_.find("*/", pos_ + 2);
    if (close == std::string_view::npos) {
      Error(start, "comment not terminated");
      pos_ = src_.size();
      return;
    }
    end = close + 2;
  }
  // A second pass over the text counts lines and checks the encoding, since the searches above
  // look at neither.
  for (size_t i = start + 2; i < end;) {
    unsigned char c = static_cast<unsigned char>(src_[i]);
    if (c >= 0x80 || c == 0) {
      size_t size;
      RuneAt(i, size);
      i += size;
    } else {
      if (c == '\n') ++line_;
      ++i;
    }
  }
  pos_ = end;
}

// Runs over ASCII bytes with the class table and decodes only when it meets a byte from 0x80 up,
// then returns to the fast loop. A decoded rune that is neither letter nor digit is left unread
// for the next token.
void Scanner::ScanIdentifier() {
  for (;;) {
    const char* p = src_.data() + pos_;
    const char* end = src_.data() + src_.size();
    while (p < end && ClassOf(*p) == kIdentByte) ++p;
    pos_ = p - src_.data();
    if (p == end || static_cast<unsigned char>(*p) < 0x80) return;
    size_t size;
    char32_t r = RuneAt(pos_, size);
    if (!IsLetter(r) && !IsDigit(r)) return;
    pos_ += size;
  }
}

// Accepts digits (of any decimal value, checked against `base` later) and
// separators; bit 1 of `seen` records a digit, bit 2 a separator.
void Scanner::ScanDigits(int base, int& seen, size_t& invalid) {
  if (base <= 10) {
    // One past the highest digit allowed: '8' for base 8, and for base 10 the character after '9',
    // so that no decimal digit is flagged.
    char max = static_cast<char>('0' + base);
    while (pos_ < src_.size() && (IsDecimal(src_[pos_]) || src_[pos_] == '_')) {
      char c = src_[pos_];
      if (c == '_') {
        seen |= 2;
      } else {
        // Noted rather than reported, because 089 is wrong as an integer while 089.5 and 089i are
        // valid.
        if (c >= max && invalid == std::string_view::npos) invalid = pos_;
        seen |= 1;
      }
      ++pos_;
    }
  } else {
    while (pos_ < src_.size() && (IsHex(src_[pos_]) || src_[pos_] == '_')) {
      seen |= src_[pos_] == '_' ? 2 : 1;
      ++pos_;
    }
  }
}

Tok Scanner::ScanNumber() {
  size_t start = pos_;
  // Reads past the end yield NUL, which matches none of the characters tested below, so the end of
  // the source needs no checks of its own.
  auto at = [&](size_t i) { return i < src_.size() ? src_[i] : '\0'; };
  Tok tok = Tok::kInt;
  int base = 10;
  char prefix = 0;
  int seen = 0;
  size_t invalid = std::string_view::npos;

  if (at(pos_) != '.') {
    if (at(pos_) == '0') {
      ++pos_;
      switch (Lower(at(pos_))) {
        case 'x': ++pos_; base = 16; prefix = 'x'; break;
        case 'o': ++pos_; base = 8; prefix = 'o'; break;
        case 'b': ++pos_; base = 2; prefix = 'b'; break;
        // Counting the 0 as a digit keeps a plain "0" from failing the test for missing digits.
        default: base = 8; prefix = '0'; seen = 1;  // the leading 0 is a digit
      }
    }
    ScanDigits(base, seen, invalid);
    if (at(pos_) == '.') {
      tok = Tok::kFloat;
      if (prefix == 'o' || prefix == 'b') {
        Error(pos_, fmt::format("invalid radix point in {}", LiteralName(prefix)));
        return tok;
      }
      ++pos_;
      ScanDigits(base, seen, invalid);
    }
  } else {
    tok = Tok::kFloat;
    ++pos_;
    ScanDigits(base, seen, invalid);
  }
  // Catches a bare prefix such as 0x, after both the whole and the fractional digits have had
  // their chance.
  if ((seen & 1) == 0) {
    Error(start, fmt::format("{} has no digits", LiteralName(prefix)));
    return tok;
  }

  char e = Lower(at(pos_));
  if (e == 'e' || e == 'p') {
    // In a hex literal an "e" has already been read as a digit, so this rejects octal and binary
    // forms such as 0b1e3. The old octal prefix is let through, since 01e5 is a decimal float.
    if (e == 'e' && prefix != 0 && prefix != '0') {
      Error(pos_, fmt::format("'{}' exponent requires decimal mantissa", at(pos_)));
      return tok;
    }
    if (e == 'p' && prefix != 'x') {
      Error(pos_, fmt::format("'{}' exponent requires hexadecimal mantissa", at(pos_)));
      return tok;
    }
    ++pos_;
    tok = Tok::kFloat;
    if (at(pos_) == '+' || at(pos_) == '-') ++pos_;
    int exp_seen = 0;
    size_t ignored = std::string_view::npos;
    // Exponent digits are decimal even after a hex mantissa.
    ScanDigits(10, exp_seen, ignored);
    // Merges a separator seen in the exponent, so that the placement check at the end also covers
    // 1e1__0.
    seen |= exp_seen;
    if ((exp_seen & 1) == 0) {
      Error(pos_, "exponent has no digits");
      return tok;
    }
  } else if (prefix == 'x' && tok == Tok::kFloat) {
    Error(pos_, "hexadecimal mantissa requires a 'p' exponent");
    return tok;
  }

  if (at(pos_) == 'i') {
    tok = Tok::kImag;
    ++pos_;
  }
  // Must follow the checks for ".", exponent and "i", which may have changed the kind. For 0189
  // the noted position is that of the 8, giving "invalid digit '8' in octal literal".
  if (tok == Tok::kInt && invalid != std::string_view::npos) {
    Error(invalid, fmt::format("invalid digit '{}' in {}", src_[invalid], LiteralName(prefix)));
    return tok;
  }
  if (seen & 2) {
    size_t bad = InvalidSeparator(src_.substr(start, pos_ - start));
    if (bad != std::string_view::npos) Error(start + bad, "'_' must separate successive digits");
  }
  return tok;
}

// Scans one escape after its backslash; false (with an error) when invalid.
bool Scanner::ScanEscape(char quote) {
  size_t start = pos_;  // errors point after the backslash
  if (pos_ >= src_.size()) {
    Error(start, "escape sequence not terminated");
    return false;
  }
  char c = src_[pos_];
  int digits = 0, base = 0;
  uint32_t max = 0;
  switch (c) {
    case 'a': case 'b': case 'f': case 'n': case 'r': case 't': case 'v': case '\\':
      ++pos_;
      return true;
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7':
      // The first digit is part of the value, so unlike the x, u and U cases nothing is skipped.
      // All three digits are required: \377 is 255 and fits, \400 is 256 and is rejected.
      digits = 3; base = 8; max = 255;
      break;
    case 'x': ++pos_; digits = 2; base = 16; max = 255; break;
    case 'u': ++pos_; digits = 4; base = 16; max = 0x10FFFF; break;
    case 'U': ++pos_; digits = 8; base = 16; max = 0x10FFFF; break;
    default:
      // Only the literal's own quote may be escaped, so \" is valid in a string but not in a rune
      // literal.
      if (c == quote) {
        ++pos_;
        return true;
      }
      Error(start, "unknown escape sequence");
      return false;
  }
  uint32_t value = 0;
  for (int i = 0; i < digits; ++i) {
    if (pos_ >= src_.size()) {
      Error(start, "escape sequence not terminated");
      return false;
    }
    char d = src_[pos_];
    // 99 is larger than either base, so a character that is no digit fails the same test as an 8
    // in an octal escape.
    int v = IsDecimal(d) ? d - '0' : (d >= 'a' && d <= 'f') ? d - 'a' + 10 : (d >= 'A' && d <= 'F') ? d - 'A' + 10 : 99;
    if (v >= base) {
      size_t size;
      char32_t r = RuneAt(pos_, size);
      Error(pos_, fmt::format("illegal character {} in escape sequence", RuneName(r)));
      return false;
    }
    value = value * base + v;
    ++pos_;
  }
  // Values from 0xD800 to 0xDFFF are surrogates and not characters. Eight hex digits just fill 32
  // bits, so value cannot wrap before this test.
  if (value > max || (value >= 0xD800 && value < 0xE000)) {
    Error(start, "escape sequence is invalid Unicode code point");
    return false;
  }
  return true;
}

void Scanner::ScanString() {
  size_t start = pos_++;
  for (;;) {
    if (pos_ >= src_.size() || src_[pos_] == '\n') {
      Error(start, "string literal not terminated");
      return;
    }
    unsigned char c = static_cast<unsigned char>(src_[pos_]);
    if (c == '"') {
      ++pos_;
      return;
    }
    if (c == '\\') {
      ++pos_;
      // Stopping in the middle of the literal is fine here, because the recorded error makes the
      // next Scan skip the rest.
      if (!ScanEscape('"')) return;
    } else if (c >= 0x80 || c == 0) {
      size_t size;
      RuneAt(pos_, size);
      pos_ += size;
    } else {
      ++pos_;
    }
  }
}

void Scanner::ScanRawString() {
  size_t start = pos_++;
  for (;;) {
    if (pos_ >= src_.size()) {
      Error(start, "raw string literal not terminated");
      return;
    }
    unsigned char c = static_cast<unsigned char>(src_[pos_]);
    if (c == '`') {
      ++pos_;
      return;
    }
    if (c >= 0x80 || c == 0) {
      size_t size;
      RuneAt(pos_, size);
      pos_ += size;
    } else {
      // Raw strings may span lines. The token keeps the line it started on, since Scan stored that
      // before calling this.
      if (c == '\n') ++line_;
      ++pos_;
    }
  }
}

void Scanner::ScanRune() {
  size_t start = pos_++;
  int n = 0;
  bool valid = true;
  for (;;) {
    if (pos_ >= src_.size() || src_[pos_] == '\n') {
      if (valid) Error(start, "rune literal not terminated");
      return;
    }
    unsigned char c = static_cast<unsigned char>(src_[pos_]);
    if (c == '\'') {
      ++pos_;
      break;
    }
    // Counts characters, not bytes, and an escape counts as one. Thus '' gives 0 and 'ab' gives 2,
    // and both are refused at the end.
    ++n;
    if (c == '\\') {
      ++pos_;
      // Goes on to the closing quote so that the token covers the whole literal.
      if (!ScanEscape('\'')) valid = false;
    } else {
      size_t size;
      RuneAt(pos_, size);
      pos_ += size;
    }
  }
  if (valid && n != 1) Error(start, "illegal rune literal");
}

Token Scanner::Scan() {
  Token t;
  Scan(t);
  return t;
}

void Scanner::Scan(Token& t) {
  SkipWhitespace();
  t.lit = {};
  t.offset = static_cast<uint32_t>(pos_);
  t.line = line_;
  // Placed after the offset and line are stored; the block below then corrects the offset to the
  // end of the source.
  if (failed_) pos_ = src_.size();
  if (pos_ >= src_.size()) {
    t.offset = static_cast<uint32_t>(src_.size());
    // A last line without a newline still gets its semicolon. Clearing the flag makes the call
    // after this one return the end token.
    if (insert_semi_) {
      insert_semi_ = false;
      t.tok = Tok::kSemicolon;
      t.lit = "\n";
      return;
    }
    t.tok = Tok::kEOF;
    return;
  }

  size_t start = pos_;
  unsigned char c = static_cast<unsigned char>(src_[pos_]);
  bool insert = false;
  auto next_is = [&](char want) {
    if (pos_ < src_.size() && src_[pos_] == want) {
      ++pos_;
      return true;
    }
    return false;
  };
  // Copies insert into insert_semi_, so a branch that can end a statement must set insert before
  // it calls this.
  auto finish = [&](Tok tok) {
    t.tok = tok;
    t.lit = src_.substr(start, pos_ - start);
    insert_semi_ = insert;
  };

  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') {
    ScanIdentifier();
    Tok tok = LookupKeyword(src_.substr(start, pos_ - start));
    // Identifiers and these four keywords can end a statement. After other keywords a newline is
    // just a blank.
    insert = tok == Tok::kIdent || tok == Tok::kBreak || tok == Tok::kContinue || tok == Tok::kFallthrough ||
             tok == Tok::kReturn;
    return finish(tok);
  }
  if (c >= 0x80) {
    size_t size;
    char32_t r = RuneAt(pos_, size);
    if (IsLetter(r)) {
      // pos_ is still on the first letter, which is simply decoded again. No keyword lookup is
      // needed, because Go's keywords are pure ASCII.
      ScanIdentifier();
      insert = true;
      return finish(Tok::kIdent);
    }
    Error(start, fmt::format("illegal character {}", RuneName(r)));
    pos_ += size;
    insert = insert_semi_;
    return finish(Tok::kIllegal);
  }
  // Has to come before the switch, where the "." of .5 would be taken as a period.
  if (IsDecimal(c) || (c == '.' && pos_ + 1 < src_.size() && IsDecimal(src_[pos_ + 1]))) {
    Tok tok = ScanNumber();
    insert = true;
    return finish(tok);
  }

  ++pos_;
  switch (c) {
    // Reached only while a semicolon is pending, since SkipWhitespace consumes newlines otherwise.
    // The literal "\n" distinguishes this from a written ";".
    case '\n':
      ++line_;
      insert_semi_ = false;
      t.tok = Tok::kSemicolon;
      t.lit = "\n";
      return;
    case '"':
      // The literal helpers expect pos_ on the opening quote, so the advance made before the
      // switch is undone.
      --pos_;
      ScanString();
      insert = true;
      return finish(Tok::kString);
    case '\'':
      --pos_;
      ScanRune();
      insert = true;
      return finish(Tok::kChar);
    case '`':
      --pos_;
      ScanRawString();
      insert = true;
      return finish(Tok::kString);
    case ':': return finish(next_is('=') ? Tok::kDefine : Tok::kColon);
    case '.':
      // Needs both further dots; ".." comes out as two separate periods.
      if (pos_ + 1 < src_.size() && src_[pos_] == '.' && src_[pos_ + 1] == '.') {
        pos_ += 2;
        return finish(Tok::kEllipsis);
      }
      return finish(Tok::kPeriod);
    case ',': return finish(Tok::kComma);
    case ';': return finish(Tok::kSemicolon);
    case '(': return finish(Tok::kLParen);
    case ')': insert = true; return finish(Tok::kRParen);
    case '[': return finish(Tok::kLBrack);
    case ']': insert = true; return finish(Tok::kRBrack);
    case '{': return finish(Tok::kLBrace);
    case '}': insert = true; return finish(Tok::kRBrace);
    case '+':
      if (next_is('+')) {
        insert = true;
        return finish(Tok::kInc);
      }
      return finish(next_is('=') ? Tok::kAddAssign : Tok::kAdd);
    case '-':
      if (next_is('-')) {
        insert = true;
        return finish(Tok::kDec);
      }
      return finish(next_is('=') ? Tok::kSubAssign : Tok::kSub);
    case '*': return finish(next_is('=') ? Tok::kMulAssign : Tok::kMul);
    case '/':
      if (pos_ < src_.size() && (src_[pos_] == '/' || src_[pos_] == '*')) {
        --pos_;
        // Emits the semicolon first and leaves pos_ on the "/". With the flag now cleared, the
        // next call returns the comment itself.
        if (insert_semi_ && CommentReachesLineEnd(pos_)) {
          insert_semi_ = false;
          t.tok = Tok::kSemicolon;
          t.lit = "\n";
          return;
        }
        ScanComment();
        // A comment in the middle of a line does not change whether the token before it can end a
        // statement.
        insert = insert_semi_;
        return finish(Tok::kComment);
      }
      return finish(next_is('=') ? Tok::kQuoAssign : Tok::kQuo);
    case '%': return finish(next_is('=') ? Tok::kRemAssign : Tok::kRem);
    case '^': return finish(next_is('=') ? Tok::kXorAssign : Tok::kXor);
    case '~': return finish(Tok::kTilde);
    case '<':
      // The longest operator wins, so a<-b holds an arrow and not a comparison with a negative
      // value.
      if (next_is('-')) return finish(Tok::kArrow);
      if (next_is('<')) return finish(next_is('=') ? Tok::kShlAssign : Tok::kShl);
      return finish(next_is('=') ? Tok::kLeq : Tok::kLss);
    case '>':
      if (next_is('>')) return finish(next_is('=') ? Tok::kShrAssign : Tok::kShr);
      return finish(next_is('=') ? Tok::kGeq : Tok::kGtr);
    case '=': return finish(next_is('=') ? Tok::kEql : Tok::kAssign);
    case '!': return finish(next_is('=') ? Tok::kNeq : Tok::kNot);
    case '&':
      // Tested ahead of "&&" and "&=", and followed by its own "=" test, so &^= is read as one
      // token.
      if (next_is('^')) return finish(next_is('=') ? Tok::kAndNotAssign : Tok::kAndNot);
      if (next_is('&')) return finish(Tok::kLAnd);
      return finish(next_is('=') ? Tok::kAndAssign : Tok::kAnd);
    case '|':
      if (next_is('|')) return finish(Tok::kLOr);
      return finish(next_is('=') ? Tok::kOrAssign : Tok::kOr);
    default:
      Error(start, c == 0 ? std::string("illegal character NUL") : fmt::format("illegal character {}", RuneName(c)));
      insert = insert_semi_;
      return finish(Tok::kIllegal);
  }
}

}  // namespace goast
