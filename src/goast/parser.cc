/*
 * Recursive-descent parsing of a Go file's top level: the package clause, imports, and const, var,
 * type and func declarations. The current token in tok_ drives it: a parse method inspects tok_,
 * consumes through Next or Expect, and leaves tok_ on the first token it did not use. Next also
 * replaces lead_comment_ and line_comment_, so a caller must pick these up before consuming more.
 * Errors are thrown as SyntaxError, so the first one ends the parse, while results go into the
 * File and its arena.
 */
#include "goast/parser.h"

#include <cstring>

#include <fmt/core.h>

#include "base/quote.h"
#include "goast/unicode.h"

namespace goast {
namespace {

// The value of a string literal as written in the source; false when it is
// not a well-formed literal (the scanner has already rejected those).
bool Unquote(std::string_view lit, std::string& out) {
  out.clear();
  if (lit.size() < 2) return false;
  // Raw literals have no escapes, but Go leaves carriage returns out of their value.
  if (lit[0] == '`') {
    for (char c : lit.substr(1, lit.size() - 2))
      if (c != '\r') out += c;
    return true;
  }
  std::string_view s = lit.substr(1, lit.size() - 2);
  for (size_t i = 0; i < s.size();) {
    if (s[i] != '\\') {
      out += s[i++];
      continue;
    }
    if (++i >= s.size()) return false;
    char c = s[i++];
    // Reads exactly n hex digits at i and moves i past them; OR with 0x20 folds A-F onto a-f. The
    // digits of \x41 give 4 * 16 + 1 = 65.
    auto hex = [&](int n, uint32_t& v) {
      v = 0;
      for (int k = 0; k < n; ++k, ++i) {
        if (i >= s.size()) return false;
        char d = s[i];
        int x = d >= '0' && d <= '9' ? d - '0' : (d | 0x20) >= 'a' && (d | 0x20) <= 'f' ? (d | 0x20) - 'a' + 10 : -1;
        if (x < 0) return false;
        v = v * 16 + x;
      }
      return true;
    };
    uint32_t v = 0;
    switch (c) {
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'v': out += '\v'; break;
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 'x':
        if (!hex(2, v)) return false;
        out += static_cast<char>(v);
        break;
      case 'u':
        if (!hex(4, v)) return false;
        base::AppendRune(out, v);
        break;
      case 'U':
        if (!hex(8, v)) return false;
        base::AppendRune(out, v);
        break;
      default:
        // Octal escape: c is already the first digit and exactly two more must follow, so \101
        // gives (1 * 8 + 0) * 8 + 1 = 65.
        if (c < '0' || c > '7') return false;
        v = c - '0';
        for (int k = 0; k < 2; ++k, ++i) {
          if (i >= s.size() || s[i] < '0' || s[i] > '7') return false;
          v = v * 8 + (s[i] - '0');
        }
        out += static_cast<char>(v);
    }
  }
  return true;
}

bool ValidImportPath(std::string_view lit) {
  std::string path;
  if (!Unquote(lit, path) || path.empty()) return false;
  static constexpr std::string_view kIllegal = "!\"#$%&'()*,:;<=>?[\\]^{|}`";
  for (size_t i = 0; i < path.size();) {
    size_t size;
    char32_t r = base::DecodeRune(path, i, size);
    // The r < 0x80 test must come before the cast to char: U+0122 would otherwise be cut to 0x22,
    // the double quote, and be refused.
    if (r == 0xFFFD || !IsGraphic(r) || IsSpace(r) || (r < 0x80 && kIllegal.find(static_cast<char>(r)) != kIllegal.npos))
      return false;
    i += size;
  }
  return true;
}

// Whether x is unmistakably a type element (a type literal, possibly under
// "~", "|" or parentheses), as opposed to an expression.
bool IsTypeElem(const Expr* x) {
  switch (x->kind) {
    case ExprKind::kArrayType: case ExprKind::kStructType: case ExprKind::kFuncType:
    case ExprKind::kInterfaceType: case ExprKind::kMapType: case ExprKind::kChanType:
      return true;
    // One operand is enough: in "A | []int" the slice type settles that the whole is a type
    // element, though A alone could be a value.
    case ExprKind::kBinaryExpr: return IsTypeElem(x->x) || IsTypeElem(x->y);
    case ExprKind::kUnaryExpr: return x->op == Tok::kTilde;
    case ExprKind::kParenExpr: return IsTypeElem(x->x);
    default: return false;
  }
}

}  // namespace

Parser::Parser(File& file) : file_(file), arena_(file.arena()), scanner_(file.source()) { tok_.line = 0; }

// ---- Tokens and comments ----------------------------------------------------

void Parser::NextToken() {
  scanner_.Scan(tok_);
  if (scanner_.failed()) throw SyntaxError{scanner_.error_offset(), scanner_.error_message()};
}

// Advances to the next token. Comments met on the way are grouped; a group
// that ends on the line before the next token is its lead (doc) comment, a
// group on the line of the previous token is that token's line comment.
void Parser::Next() {
  lead_comment_ = nullptr;
  line_comment_ = nullptr;
  uint32_t prev_line = tok_.line;
  // Must be computed before NextToken overwrites tok_. A semicolon standing for a newline counts
  // as having no length.
  prev_end_ = tok_.offset + (AtNewline() ? 0 : static_cast<uint32_t>(tok_.lit.size()));
  NextToken();
  if (!Is(Tok::kComment)) return;
  const CommentGroup* group = nullptr;
  int end_line = 0;
  if (tok_.line == prev_line) {
    group = ConsumeCommentGroup(0, end_line);
    if (static_cast<int>(tok_.line) != end_line || Is(Tok::kEOF)) line_comment_ = group;
  }
  end_line = -1;
  while (Is(Tok::kComment)) group = ConsumeCommentGroup(1, end_line);
  // Each pass of the loop replaces group, so only the last of several groups can become the doc
  // comment. With no group read, end_line is still -1 and the test fails.
  if (end_line + 1 == static_cast<int>(tok_.line)) lead_comment_ = group;
}

// Collects comments that start at most `max_gap` lines after the previous
// one ended; `end_line` receives the line where the group ends.
const CommentGroup* Parser::ConsumeCommentGroup(int max_gap, int& end_line) {
  comment_scratch_.clear();
  end_line = static_cast<int>(tok_.line);
  while (Is(Tok::kComment) && static_cast<int>(tok_.line) <= end_line + max_gap) {
    std::string_view text = tok_.lit;
    end_line = static_cast<int>(tok_.line);
    if (text[1] == '*') {
      for (char c : text) end_line += c == '\n';
    }
    // The text normally points into the source; only one with carriage returns is copied to the
    // arena, which lives as long as the File.
    if (text.find('\r') != text.npos) {
      char* buf = static_cast<char*>(arena_.Allocate(text.size(), 1));
      size_t n = 0;
      for (char c : text)
        if (c != '\r') buf[n++] = c;
      text = std::string_view(buf, n);
    }
    comment_scratch_.push_back(Comment{tok_.offset, text});
    NextToken();
  }
  auto* group = arena_.New<CommentGroup>();
  group->list = arena_.Copy(comment_scratch_.data(), comment_scratch_.size());
  file_.comments.push_back(group);
  return group;
}

void Parser::ErrorAt(uint32_t offset, std::string message) { throw SyntaxError{offset, std::move(message)}; }

void Parser::ErrorExpected(uint32_t offset, std::string_view what) {
  std::string message = fmt::format("expected {}", what);
  // The "found" part describes the current token, so it is added only when the error is located
  // there, as in "expected ';', found 'func'".
  if (offset == tok_.offset) {
    if (AtNewline()) {
      message += ", found newline";
    } else if (IsLiteral(tok_.tok)) {
      message += fmt::format(", found {}", tok_.lit);
    } else {
      message += fmt::format(", found '{}'", TokString(tok_.tok));
    }
  }
  ErrorAt(offset, std::move(message));
}

uint32_t Parser::Expect(Tok tok) {
  uint32_t at = pos();
  if (!Is(tok)) ErrorExpected(at, fmt::format("'{}'", TokString(tok)));
  Next();
  return at;
}

uint32_t Parser::ExpectClosing(Tok tok, std::string_view context) {
  // Lists spread over several lines need a comma after the last element, so a newline here is
  // reported as the missing comma and not as an unexpected token.
  if (!Is(tok) && AtNewline()) ErrorAt(pos(), fmt::format("missing ',' before newline in {}", context));
  return Expect(tok);
}

// A semicolon ends every declaration and statement; it may be left out
// before a closing ")" or "}".
void Parser::ExpectSemi() {
  // The bracket is left unconsumed for the enclosing construct to match.
  if (Is(Tok::kRParen) || Is(Tok::kRBrace)) return;
  if (!Is(Tok::kSemicolon)) ErrorExpected(pos(), "';'");
  Next();
}

bool Parser::AtComma(std::string_view context, Tok follow) {
  if (Is(Tok::kComma)) return true;
  // False is returned only at the closing token `follow`; anything else throws, so a caller may
  // treat false as the end of its list.
  if (!Is(follow)) {
    ErrorAt(pos(), fmt::format("missing ','{} in {}", AtNewline() ? " before newline" : "", context));
  }
  return false;
}

Expr* Parser::NewExpr(ExprKind kind, uint32_t at) {
  Expr* e = arena_.New<Expr>();
  e->kind = kind;
  e->pos = at;
  return e;
}

// ---- Declarations -------------------------------------------------------------

void Parser::ParseFile() {
  // Loads the first token, which the checks below rely on, and collects the comments ahead of the
  // package clause.
  Next();
  Expect(Tok::kPackage);
  file_.package_name = ParseIdent()->name;
  ExpectSemi();
  while (Is(Tok::kImport)) file_.decls.push_back(ParseGenDecl(Tok::kImport));
  while (!Is(Tok::kEOF)) file_.decls.push_back(ParseDecl());
}

Decl Parser::ParseDecl() {
  switch (tok_.tok) {
    case Tok::kConst:
    case Tok::kVar:
    case Tok::kType:
      return ParseGenDecl(tok_.tok);
    case Tok::kFunc:
      return ParseFuncDecl();
    default:
      // An import that follows another kind of declaration ends here too, because ParseFile
      // accepts imports only ahead of the rest.
      ErrorExpected(pos(), "declaration");
  }
}

Decl Parser::ParseGenDecl(Tok keyword) {
  Decl decl;
  decl.keyword = keyword;
  // Saved before Expect, whose call to Next replaces lead_comment_.
  decl.doc = lead_comment_;
  decl.pos = Expect(keyword);
  TypeDecl* type_decl = nullptr;
  if (keyword == Tok::kType) {
    // Registered before its specs so that nested declarations come after it.
    type_decl = arena_.New<TypeDecl>();
    type_decl->pos = decl.pos;
    type_decl->doc = decl.doc;
    file_.type_decls.push_back(type_decl);
    decl.type_decl = type_decl;
  }
  List<Expr*> names;
  List<TypeSpec*> specs;
  // Handles one spec. Imports go straight to file_.imports and add nothing to names; index is the
  // spec's place in its group, which decides whether a constant may omit its value.
  auto spec = [&](const CommentGroup* doc, int index) {
    switch (keyword) {
      case Tok::kImport:
        ParseImportSpec();
        break;
      case Tok::kType:
        specs.push_back(ParseTypeSpec(doc));
        names.push_back(specs.back()->name);
        break;
      default:
        for (Expr* name : ParseValueSpec(keyword, index)) names.push_back(name);
    }
  };
  if (Is(Tok::kLParen)) {
    Next();
    for (int index = 0; !Is(Tok::kRParen) && !Is(Tok::kEOF); ++index) spec(lead_comment_, index);
    Expect(Tok::kRParen);
    ExpectSemi();
  } else {
    // A lone spec gets no doc of its own: the comment above the keyword is already in decl.doc.
    spec(nullptr, 0);
  }
  // Fills in the node registered earlier; the specs are gathered in a scratch list first because
  // an arena span cannot grow.
  if (type_decl) type_decl->specs = arena_.Copy(specs);
  decl.names = Store(names);
  return decl;
}

void Parser::ParseImportSpec() {
  ImportSpec spec;
  if (Is(Tok::kIdent)) {
    spec.name = tok_.lit;
    Next();
  } else if (Is(Tok::kPeriod)) {
    spec.name = ".";
    Next();
  }
  if (Is(Tok::kString)) {
    if (!ValidImportPath(tok_.lit)) ErrorAt(pos(), fmt::format("invalid import path: {}", tok_.lit));
    spec.path = tok_.lit;
    Next();
  } else {
    // The current token is not a string, so this call throws, with the usual "expected" message.
    Expect(Tok::kString);
  }
  ExpectSemi();
  file_.imports.push_back(spec);
}

// Types and values are parsed only to check them and to move past them; just the names are
// returned.
List<Expr*> Parser::ParseValueSpec(Tok keyword, int index) {
  uint32_t at = pos();
  List<Expr*> names = ParseIdentList();
  Expr* type = nullptr;
  bool has_values = false;
  if (keyword == Tok::kConst) {
    if (!Is(Tok::kEOF) && !Is(Tok::kSemicolon) && !Is(Tok::kRParen)) {
      type = TryIdentOrType();
      if (Is(Tok::kAssign)) {
        Next();
        ParseExprList();
        has_values = true;
      }
    }
    // In "const ( A = iota; B )", B has index 1 and may repeat the previous expression. The first
    // spec cannot, and neither can one that names a type, such as "B int".
    if (!has_values && (index == 0 || type != nullptr)) ErrorAt(at, "missing constant value");
  } else {
    if (!Is(Tok::kAssign)) {
      if (Is(Tok::kSemicolon) || Is(Tok::kRParen) || Is(Tok::kEOF))
        ErrorAt(at, "missing variable type or initialization");
      type = ParseType();
    }
    if (Is(Tok::kAssign)) {
      Next();
      ParseExprList();
    }
  }
  ExpectSemi();
  return names;
}

// Splits an expression read after "type T[" into a type parameter name and
// its constraint when it can be read that way: "P", "P *C", "P *C|D",
// "P(C)". `force` is set when a comma follows, which settles the question.
static void ExtractName(Expr* x, bool force, Expr*& name, Expr*& type, Arena& arena) {
  name = type = nullptr;
  switch (x->kind) {
    case ExprKind::kIdent:
      name = x;
      return;
    case ExprKind::kBinaryExpr:
      if (x->op == Tok::kMul) {
        // "P *C" also reads as a product. Without a following comma it counts as a parameter only
        // if the right side is clearly a type, as in "P *[]int".
        if (x->x->kind == ExprKind::kIdent && (force || IsTypeElem(x->y))) {
          name = x->x;
          type = arena.New<Expr>();
          type->kind = ExprKind::kStarExpr;
          type->pos = x->pos;
          type->x = x->y;
        }
      } else if (x->op == Tok::kOr) {
        Expr *n, *lhs;
        // "P *C|D" is read as (P * C) | D, so the name sits at the far left and recursion peels it
        // off. The union node is copied before its left side becomes *C, which leaves the original
        // expression intact.
        ExtractName(x->x, force || IsTypeElem(x->y), n, lhs, arena);
        if (n && lhs) {
          Expr* op = arena.New<Expr>(*x);
          op->x = lhs;
          name = n;
          type = op;
        }
      }
      return;
    case ExprKind::kCallExpr:
      if (x->x->kind == ExprKind::kIdent && x->list.size == 1 && x->op != Tok::kEllipsis &&
          (force || IsTypeElem(x->list[0]))) {
        name = x->x;
        type = x->list[0];
      }
      return;
    default:
      return;
  }
}

TypeSpec* Parser::ParseTypeSpec(const CommentGroup* doc) {
  auto* spec = arena_.New<TypeSpec>();
  spec->doc = doc;
  spec->name = ParseIdent();
  if (Is(Tok::kLBrack)) {
    // "type T[" starts an array type or a type parameter list.
    uint32_t lbrack = pos();
    Next();
    if (Is(Tok::kIdent)) {
      Expr* x = ParseIdent();
      // A "[" after the name is taken as the start of a constraint, as in "T[P []int]". Parsing on
      // would read it as an index into P.
      if (!Is(Tok::kLBrack)) {
        ++expr_lev_;
        // The identifier is already consumed, so the expression is resumed from it and not parsed
        // afresh.
        x = ParseBinaryExpr(ParsePrimaryExpr(x), 1, false);
        --expr_lev_;
      }
      Expr *pname, *ptype;
      ExtractName(x, Is(Tok::kComma), pname, ptype, arena_);
      // In "T[P any]" a token other than "]" follows the name, so P is a type parameter. In
      // "T[N]int" the "]" comes at once and no constraint was found, so N is an array length.
      if (pname && (ptype || !Is(Tok::kRBrack))) {
        ParseGenericType(spec, pname, ptype);
      } else {
        spec->type = ParseArrayType(lbrack, x);
      }
    } else {
      spec->type = ParseArrayType(lbrack, nullptr);
    }
  } else {
    if (Is(Tok::kAssign)) {
      spec->alias = true;
      Next();
    }
    spec->type = ParseType();
  }
  ExpectSemi();
  // Read after ExpectSemi, because stepping over the semicolon is what collects a comment trailing
  // on the same line.
  spec->comment = line_comment_;
  return spec;
}

void Parser::ParseGenericType(TypeSpec* spec, Expr* name0, Expr* type0) {
  // The first parameter's name is already consumed, so it is handed over; type0 is null when its
  // constraint has still to be read.
  spec->type_params = ParseParameterList(name0, type0, Tok::kRBrack);
  Expect(Tok::kRBrack);
  if (Is(Tok::kAssign)) {
    spec->alias = true;
    Next();
  }
  spec->type = ParseType();
}

Decl Parser::ParseFuncDecl() {
  Decl decl;
  decl.keyword = Tok::kFunc;
  decl.doc = lead_comment_;
  decl.pos = Expect(Tok::kFunc);
  if (Is(Tok::kLParen)) ParseParameters(false, nullptr, nullptr, &decl.receiver);
  Expr* name = ParseIdent();
  decl.names = arena_.Copy(&name, 1);
  FieldList* type_params = nullptr;
  uint32_t type_params_pos = 0;
  ParseParameters(true, &type_params, &type_params_pos, nullptr);
  // Type parameters are parsed for methods too, so that they can be refused with a precise message
  // at their own position.
  if (decl.receiver && type_params) ErrorAt(type_params_pos, "method must have no type parameters");
  ParseResult();
  if (Is(Tok::kLBrace)) {
    ParseBody();
    ExpectSemi();
  } else if (Is(Tok::kSemicolon)) {
    Next();
    // A function may lack a body, but a "{" on the next line means the newline ended the
    // declaration too early; this says so where ParseDecl would only report "expected
    // declaration".
    if (Is(Tok::kLBrace)) ErrorAt(pos(), "unexpected semicolon or newline before {");
  } else {
    ExpectSemi();
  }
  return decl;
}

}  // namespace goast
