/*
 * Maps tokens to spellings and classes, and words to keyword tokens. The name table and the range
 * tests both lean on the declaration order of Tok, so a token added or moved there must keep its
 * group and get its name at the same position here. Keyword lookup compares against that same
 * table, which keeps each spelling in one place.
 */
#include "goast/token.h"

#include <array>
#include <initializer_list>

namespace goast {
namespace {

// Indexed by the numeric value of Tok. The size comes from kVar, so kVar has to stay the last
// enumerator; an extra name fails to compile, while a short list leaves empty names at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Tok::kVar) + 1> kNames = {
    "ILLEGAL", "EOF", "COMMENT", "IDENT", "INT", "FLOAT", "IMAG", "CHAR", "STRING",
    "+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>", "&^",
    "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", "&^=",
    "&&", "||", "<-", "++", "--",
    "==", "<", ">", "=", "!",
    "!=", "<=", ">=", ":=", "...",
    "(", "[", "{", ",", ".", ")", "]", "}", ";", ":", "~",
    "break", "case", "chan", "const", "continue", "default", "defer", "else",
    "fallthrough", "for", "func", "go", "goto", "if", "import", "interface", "map",
    "package", "range", "return", "select", "struct", "switch", "type", "var",
};

}  // namespace

// No bounds check: the value must be one of the declared enumerators.
std::string_view TokString(Tok t) { return kNames[static_cast<size_t>(t)]; }

Tok LookupKeyword(std::string_view w) {
  // Keywords are 2 to 11 lower-case bytes; candidates are picked by the first
  // byte so that ordinary identifiers cost one or two comparisons.
  if (w.size() < 2 || w.size() > 11) return Tok::kIdent;
  auto is = [&](Tok t) { return kNames[static_cast<size_t>(t)] == w; };
  auto pick = [&](std::initializer_list<Tok> candidates) {
    for (Tok t : candidates)
      if (is(t)) return t;
    return Tok::kIdent;
  };
  switch (w[0]) {
    case 'b': return pick({Tok::kBreak});
    case 'c': return pick({Tok::kCase, Tok::kChan, Tok::kConst, Tok::kContinue});
    case 'd': return pick({Tok::kDefault, Tok::kDefer});
    case 'e': return pick({Tok::kElse});
    case 'f': return pick({Tok::kFallthrough, Tok::kFor, Tok::kFunc});
    case 'g': return pick({Tok::kGo, Tok::kGoto});
    case 'i': return pick({Tok::kIf, Tok::kImport, Tok::kInterface});
    case 'm': return pick({Tok::kMap});
    case 'p': return pick({Tok::kPackage});
    case 'r': return pick({Tok::kRange, Tok::kReturn});
    case 's': return pick({Tok::kSelect, Tok::kStruct, Tok::kSwitch});
    case 't': return pick({Tok::kType});
    case 'v': return pick({Tok::kVar});
    default: return Tok::kIdent;
  }
}

// Has no upper bound, because the keywords close the enumeration.
bool IsKeyword(Tok t) { return t >= Tok::kBreak; }
bool IsLiteral(Tok t) { return t >= Tok::kIdent && t <= Tok::kString; }
bool IsOperator(Tok t) { return t >= Tok::kAdd && t <= Tok::kTilde; }

int Precedence(Tok t) {
  // A higher number binds tighter: in a + b * c the product (5) groups before the sum (4).
  switch (t) {
    case Tok::kLOr: return 1;
    case Tok::kLAnd: return 2;
    case Tok::kEql: case Tok::kNeq: case Tok::kLss: case Tok::kLeq: case Tok::kGtr: case Tok::kGeq:
      return 3;
    case Tok::kAdd: case Tok::kSub: case Tok::kOr: case Tok::kXor:
      return 4;
    case Tok::kMul: case Tok::kQuo: case Tok::kRem: case Tok::kShl: case Tok::kShr:
    case Tok::kAnd: case Tok::kAndNot:
      return 5;
    default:
      return 0;
  }
}

}  // namespace goast
