// Lexical tokens of the Go language.
#pragma once

#include <cstdint>
#include <string_view>

namespace goast {

enum class Tok : uint8_t {
  kIllegal,
  kEOF,
  kComment,

  // Literals.
  kIdent,
  kInt,
  kFloat,
  kImag,
  kChar,
  kString,

  // Operators and delimiters.
  kAdd,     // +
  kSub,     // -
  kMul,     // *
  kQuo,     // /
  kRem,     // %
  kAnd,     // &
  kOr,      // |
  kXor,     // ^
  kShl,     // <<
  kShr,     // >>
  kAndNot,  // &^

  kAddAssign,     // +=
  kSubAssign,     // -=
  kMulAssign,     // *=
  kQuoAssign,     // /=
  kRemAssign,     // %=
  kAndAssign,     // &=
  kOrAssign,      // |=
  kXorAssign,     // ^=
  kShlAssign,     // <<=
  kShrAssign,     // >>=
  kAndNotAssign,  // &^=

  kLAnd,   // &&
  kLOr,    // ||
  kArrow,  // <-
  kInc,    // ++
  kDec,    // --

  kEql,     // ==
  kLss,     // <
  kGtr,     // >
  kAssign,  // =
  kNot,     // !

  kNeq,       // !=
  kLeq,       // <=
  kGeq,       // >=
  kDefine,    // :=
  kEllipsis,  // ...

  kLParen,     // (
  kLBrack,     // [
  kLBrace,     // {
  kComma,      // ,
  kPeriod,     // .
  kRParen,     // )
  kRBrack,     // ]
  kRBrace,     // }
  kSemicolon,  // ;
  kColon,      // :
  kTilde,      // ~

  // Keywords.
  kBreak,
  kCase,
  kChan,
  kConst,
  kContinue,
  kDefault,
  kDefer,
  kElse,
  kFallthrough,
  kFor,
  kFunc,
  kGo,
  kGoto,
  kIf,
  kImport,
  kInterface,
  kMap,
  kPackage,
  kRange,
  kReturn,
  kSelect,
  kStruct,
  kSwitch,
  kType,
  kVar,
};

// The token's spelling ("+", "func") or its class name ("IDENT", "EOF").
std::string_view TokString(Tok t);

// Keyword for an identifier-shaped word, or kIdent.
Tok LookupKeyword(std::string_view word);

bool IsKeyword(Tok t);
bool IsLiteral(Tok t);
bool IsOperator(Tok t);

// Binary operator precedence (5 highest); 0 for non-binary tokens.
int Precedence(Tok t);

}  // namespace goast
