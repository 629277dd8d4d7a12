// The lexer: splits template text into items (text, delimiters, and the
// words of actions). A small state machine, run over the whole text at
// once; the first error ends the items with a kError item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tmpl {

enum class ItemType : uint8_t {
  kError,
  kBool,          // true, false
  kChar,          // printable ASCII character, e.g. ','
  kCharConstant,  // 'a'
  kComment,
  kComplex,  // 1+2i
  kAssign,   // =
  kDeclare,  // :=
  kEOF,
  kField,  // .Name (value includes the dot)
  kIdentifier,
  kLeftDelim,
  kLeftParen,
  kNumber,
  kPipe,
  kRawString,
  kRightDelim,
  kRightParen,
  kSpace,
  kString,
  kText,
  kVariable,  // $x, or $ alone
  // Keywords.
  kBlock,
  kBreak,
  kContinue,
  kDot,
  kDefine,
  kElse,
  kEnd,
  kIf,
  kNil,
  kRange,
  kTemplate,
  kWith,
};

struct Item {
  ItemType type;
  size_t pos;  // byte offset in the text
  std::string_view val;
  int line;  // 1-based line of the item's start
};

// How an item appears in a parse error: "EOF", <keyword>, or quoted text.
std::string ItemString(const Item& item);

struct LexOptions {
  std::string_view left_delim = "{{";
  std::string_view right_delim = "}}";
  bool emit_comments = false;
};

struct LexResult {
  std::vector<Item> items;  // ends with kEOF, or with kError
  std::string error;        // the message of the kError item
};

LexResult Lex(std::string_view text, const LexOptions& options = {});

}  // namespace tmpl
