/*
 * Checks the Go scanner by turning a source into a flat list of token strings and comparing it
 * with the expected one. One helper drives the scanner until the end of input or the first error,
 * and an error becomes the last entry of the list. Valid input and failures can thus be checked in
 * the same form, including the semicolons that the scanner inserts at line ends.
 */
#include "goast/scanner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using goast::Scanner;
using goast::Tok;

// Tokens as "TOKEN" or "TOKEN:literal" for literals, comments and newlines.
std::vector<std::string> Lex(std::string_view src) {
  Scanner s(src);
  std::vector<std::string> out;
  for (;;) {
    goast::Token t = s.Scan();
    // Checked before the token is looked at, because after a failure the token means nothing to
    // the test.
    if (s.failed()) {
      out.push_back("error:" + s.error_message());
      return out;
    }
    // The end of input adds no entry, but a semicolon inserted just before it does.
    if (t.tok == Tok::kEOF) return out;
    std::string item(goast::TokString(t.tok));
    // An inserted semicolon carries a newline as its literal and prints as ";:\n", which sets it
    // apart from one written in the source.
    if (goast::IsLiteral(t.tok) || t.tok == Tok::kComment || (t.tok == Tok::kSemicolon && t.lit == "\n"))
      item.append(":").append(t.lit);
    out.push_back(item);
  }
}

using V = std::vector<std::string>;

TEST(Scanner, AutomaticSemicolons) {
  // After identifiers, literals, closing brackets, ++/-- and the four
  // keywords, a newline, a line comment or the end of input ends the line.
  EXPECT_EQ(Lex("x\n"), (V{"IDENT:x", ";:\n"}));
  EXPECT_EQ(Lex("f()\n}\n"), (V{"IDENT:f", "(", ")", ";:\n", "}", ";:\n"}));
  // There is no newline after "break", yet the end of input still yields the semicolon.
  EXPECT_EQ(Lex("return\nx++\nbreak"), (V{"return", ";:\n", "IDENT:x", "++", ";:\n", "break", ";:\n"}));
  // An operator cannot end a statement, so the newline after "+" adds nothing.
  EXPECT_EQ(Lex("x + \ny"), (V{"IDENT:x", "+", "IDENT:y", ";:\n"}));
  // A comment running to the end of the line takes the semicolon before it.
  EXPECT_EQ(Lex("x // c\ny"), (V{"IDENT:x", ";:\n", "COMMENT:// c", "IDENT:y", ";:\n"}));
  // The second comment contains the newline, so the semicolon goes before the first one: the
  // scanner has to look past a whole run of comments to decide.
  EXPECT_EQ(Lex("x /* a */ /* b\n */ y"), (V{"IDENT:x", ";:\n", "COMMENT:/* a */", "COMMENT:/* b\n */", "IDENT:y", ";:\n"}));
  // A block comment with more on its line does not end the line.
  EXPECT_EQ(Lex("x /* c */ + y"), (V{"IDENT:x", "COMMENT:/* c */", "+", "IDENT:y", ";:\n"}));
  EXPECT_EQ(Lex("x /* c */\n"), (V{"IDENT:x", ";:\n", "COMMENT:/* c */"}));
}

TEST(Scanner, Literals) {
  EXPECT_EQ(Lex("0 0x1F 0o17 0b101 017 1_000 0x_1"),
            (V{"INT:0", "INT:0x1F", "INT:0o17", "INT:0b101", "INT:017", "INT:1_000", "INT:0x_1", ";:\n"}));
  // "09.5" is valid because the leading zero means octal only for integers; a plain "09" is an
  // error in the test below.
  EXPECT_EQ(Lex("1. .5 1e3 1.5E-3 0x1p-2 0x1.8p3 09.5 0X.8P0"),
            (V{"FLOAT:1.", "FLOAT:.5", "FLOAT:1e3", "FLOAT:1.5E-3", "FLOAT:0x1p-2", "FLOAT:0x1.8p3", "FLOAT:09.5",
               "FLOAT:0X.8P0", ";:\n"}));
  // The imaginary suffix lifts the octal rule in the same way, which makes "08i" valid.
  EXPECT_EQ(Lex("1i 0i 08i 1.5i 0x1p2i"), (V{"IMAG:1i", "IMAG:0i", "IMAG:08i", "IMAG:1.5i", "IMAG:0x1p2i", ";:\n"}));
  EXPECT_EQ(Lex(R"('a' '\n' '\x41' '\u00e9' '\'' '\000' '日')"),
            (V{"CHAR:'a'", R"(CHAR:'\n')", R"(CHAR:'\x41')", R"(CHAR:'\u00e9')", R"(CHAR:'\'')", R"(CHAR:'\000')",
               "CHAR:'日'", ";:\n"}));
  EXPECT_EQ(Lex("\"a\\\"b\" `raw\nline`"), (V{"STRING:\"a\\\"b\"", "STRING:`raw\nline`", ";:\n"}));
  // A dot followed by a digit starts a number, so "x.5" is an identifier and a float, not a
  // selector.
  EXPECT_EQ(Lex("a.b ... x.5"), (V{"IDENT:a", ".", "IDENT:b", "...", "IDENT:x", "FLOAT:.5", ";:\n"}));
  // The longest operator wins, and no semicolon follows because ":=" cannot end a line.
  EXPECT_EQ(Lex("&^= <<= <- ~ :="), (V{"&^=", "<<=", "<-", "~", ":="}));
  // Identifiers may use any Unicode letter and digit; a leading BOM is skipped.
  EXPECT_EQ(Lex("\xEF\xBB\xBF" "caf\xC3\xA9 \xCF\x80\xD9\xA1"), (V{"IDENT:café", "IDENT:π١", ";:\n"}));
}

TEST(Scanner, LexicalErrors) {
  struct Case {
    const char* src;
    const char* error;
  } cases[] = {
      {"\"abc", "string literal not terminated"},
      {"\"ab\ncd\"", "string literal not terminated"},
      {"`abc", "raw string literal not terminated"},
      {"/* abc", "comment not terminated"},
      {"'ab'", "illegal rune literal"},
      {"''", "illegal rune literal"},
      {"'a", "rune literal not terminated"},
      {R"("\q")", "unknown escape sequence"},
      {R"("\x4")", "illegal character U+0022 '\"' in escape sequence"},
      {R"("\400")", "escape sequence is invalid Unicode code point"},
      {R"("\uD800")", "escape sequence is invalid Unicode code point"},
      {"09", "invalid digit '9' in octal literal"},
      {"0b12", "invalid digit '2' in binary literal"},
      {"0o8", "invalid digit '8' in octal literal"},
      {"0x", "hexadecimal literal has no digits"},
      {"0x1.5", "hexadecimal mantissa requires a 'p' exponent"},
      {"1e+", "exponent has no digits"},
      {"0b1.0", "invalid radix point in binary literal"},
      {"1__0", "'_' must separate successive digits"},
      {"1_", "'_' must separate successive digits"},
      {"0x1e3p", "exponent has no digits"},
      {"#", "illegal character U+0023 '#'"},
      {"x\xC2\xA0", "illegal character U+00A0"},
      {"\xD9\xA1x", "illegal character U+0661 '١'"},
      {"x\xff", "illegal UTF-8 encoding"},
      {"// \xff", "illegal UTF-8 encoding"},
      {"x \xEF\xBB\xBF", "illegal byte order mark"},
  };
  for (const auto& c : cases) {
    // Valid tokens may come before the error, so only the last entry is compared.
    V got = Lex(c.src);
    ASSERT_FALSE(got.empty()) << c.src;
    EXPECT_EQ(got.back(), std::string("error:") + c.error) << c.src;
  }
  // The explicit length is needed, since a view built from the bare literal would stop at the NUL
  // and never show it to the scanner.
  EXPECT_EQ(Lex(std::string_view("x\0", 2)).back(), "error:illegal character NUL");
  EXPECT_EQ(Lex(std::string_view("\"a\0\"", 4)).back(), "error:illegal character NUL");
}

}  // namespace
