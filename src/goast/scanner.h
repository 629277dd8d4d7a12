// The Go lexer: turns source bytes into tokens, inserting the automatic
// semicolons of the language and returning comments as tokens of their own.
// It stops being useful after the first error, which it records (position
// and message) for the parser to report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "goast/token.h"

namespace goast {

struct Token {
  Tok tok = Tok::kEOF;
  uint32_t offset = 0;   // byte offset of the first byte
  uint32_t line = 1;     // line of the first byte
  std::string_view lit;  // identifier, literal or comment text; "\n" for an automatic semicolon
};

class Scanner {
 public:
  explicit Scanner(std::string_view src);

  Token Scan();
  // The same into `t`, which the parser keeps as its current token.
  void Scan(Token& t);

  bool failed() const { return failed_; }
  uint32_t error_offset() const { return error_offset_; }
  const std::string& error_message() const { return error_message_; }

 private:
  void Error(size_t offset, std::string message);
  // Decodes the rune at `pos` and checks it is valid in Go source.
  char32_t RuneAt(size_t pos, size_t& size);
  void SkipWhitespace();
  bool CommentReachesLineEnd(size_t pos);
  void ScanComment();
  void ScanIdentifier();
  Tok ScanNumber();
  void ScanDigits(int base, int& seen, size_t& invalid);
  bool ScanEscape(char quote);
  void ScanString();
  void ScanRawString();
  void ScanRune();

  std::string_view src_;
  size_t pos_ = 0;
  uint32_t line_ = 1;
  bool insert_semi_ = false;
  bool failed_ = false;
  uint32_t error_offset_ = 0;
  std::string error_message_;
};

// A rune as Go's %#U shows it: U+0023 '#' (the glyph only when printable).
std::string RuneName(char32_t r);

}  // namespace goast
