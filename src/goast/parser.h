// The recursive-descent parser behind ParseFile. Internal to goast.
//
// It follows the Go grammar with the same tolerances as the reference
// toolchain's formatter (types where expressions may hold them, trailing
// commas), and the same extra checks (named type parameters, missing constant
// values, non-empty 3-index slices, ...), so that a file it accepts is a
// file the Go formatter accepts. The first error ends the parse: it is thrown
// as SyntaxError and turned into an error value by ParseFile.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "goast/ast.h"
#include "goast/scanner.h"

namespace goast {

// The lists gathered while parsing are short (arguments, names, elements):
// kept inline they cost no allocation, which used to be a tenth of the parse.
template <typename T>
using List = boost::container::small_vector<T, 8>;

struct SyntaxError {
  uint32_t offset;
  std::string message;
};

class Parser {
 public:
  explicit Parser(File& file);
  void ParseFile();

 private:
  friend class DepthGuard;

  // Tokens and comments (parser.cc).
  void Next();
  void NextToken();
  const CommentGroup* ConsumeCommentGroup(int max_gap, int& end_line);
  [[noreturn]] void ErrorAt(uint32_t offset, std::string message);
  [[noreturn]] void ErrorExpected(uint32_t offset, std::string_view what);
  uint32_t Expect(Tok tok);
  uint32_t ExpectClosing(Tok tok, std::string_view context);
  void ExpectSemi();
  bool AtComma(std::string_view context, Tok follow);
  bool Is(Tok tok) const { return tok_.tok == tok; }
  bool AtNewline() const { return tok_.tok == Tok::kSemicolon && tok_.lit == "\n"; }
  uint32_t pos() const { return tok_.offset; }

  Expr* NewExpr(ExprKind kind, uint32_t pos);
  Span<Expr*> Store(const List<Expr*>& list) { return arena_.Copy(list); }

  // Declarations (parser.cc).
  void ParseImportSpec();
  List<Expr*> ParseValueSpec(Tok keyword, int index);
  TypeSpec* ParseTypeSpec(const CommentGroup* doc);
  void ParseGenericType(TypeSpec* spec, Expr* name0, Expr* type0);
  Decl ParseGenDecl(Tok keyword);
  Decl ParseFuncDecl();
  Decl ParseDecl();

  // Expressions (parser_expr.cc).
  Expr* ParseIdent();
  List<Expr*> ParseIdentList();
  Expr* ParseExpr();
  Expr* ParseRhs();
  List<Expr*> ParseExprList();
  // `check` off leaves types as operands, for "type T[P *C|D]" headers.
  Expr* ParseBinaryExpr(Expr* x, int min_prec, bool check = true);
  Expr* ParseUnaryExpr();
  Expr* ParsePrimaryExpr(Expr* x);
  Expr* ParseOperand();
  Expr* ParseIndexOrSlice(Expr* x);
  Expr* ParseCall(Expr* fun);
  Expr* ParseTypeAssertion(Expr* x);
  Expr* ParseLiteralValue(Expr* type);
  Expr* ParseElement();
  Expr* ParseValue();
  Expr* ParseFuncTypeOrLit();
  Expr* CheckExpr(Expr* x);
  Expr* CheckExprOrType(Expr* x);

  // Types and parameters (parser_type.cc).
  Expr* TryIdentOrType();
  Expr* ParseType();
  Expr* ParseTypeName(Expr* ident);
  Expr* ParseQualifiedIdent(Expr* ident);
  Expr* ParseTypeInstance(Expr* type);
  Expr* ParseArrayType(uint32_t lbrack, Expr* len);
  Expr* ParseArrayFieldOrTypeInstance(Expr* name, Expr*& field_name);
  Expr* ParseStructType();
  Field* ParseFieldDecl();
  Expr* ParseInterfaceType();
  Field* ParseMethodSpec();
  Expr* EmbeddedElem(Expr* x);
  Expr* EmbeddedTerm();
  Expr* ParseFuncType();
  Expr* ParseChanType();
  Expr* ParseMapType();
  Expr* ParsePointerType();
  // Parses "[type params]" (when allowed and present) and "(params)".
  void ParseParameters(bool type_params_ok, FieldList** type_params, uint32_t* type_params_pos, FieldList** params);
  FieldList* ParseParameterList(Expr* name0, Expr* type0, Tok closing);
  void ParseParamDecl(Expr* name, bool type_sets_ok, Expr*& param_name, Expr*& param_type);
  FieldList* ParseResult();
  Expr* ParseDotsType();

  // Statements (parser_stmt.cc). Statements are checked, not kept; the few
  // facts the checks need travel in SimpleStmt.
  struct SimpleStmt {
    enum Kind { kNone, kExpr, kAssign, kDefine, kOther, kLabeled } kind = kNone;
    uint32_t pos = 0;
    Tok op = Tok::kIllegal;           // assignment operator
    uint32_t op_pos = 0;
    Expr* x = nullptr;                // kExpr: the expression
    List<Expr*> lhs, rhs;            // assignments
    bool is_range = false;
  };
  enum class StmtMode { kBasic, kLabelOk, kRangeOk };
  void ParseBody();
  void ParseBlockStmt();
  void ParseStmtList();
  void ParseStmt();
  SimpleStmt ParseSimpleStmt(StmtMode mode);
  void CheckDefine(const List<Expr*>& lhs);
  void CheckCondition(const SimpleStmt& s, std::string_view want);
  bool IsTypeSwitchGuard(const SimpleStmt& s);
  void ParseCallStmt(std::string_view keyword);
  void ParseIfStmt();
  void ParseSwitchStmt();
  void ParseCaseClause(bool type_switch);
  void ParseSelectStmt();
  void ParseCommClause();
  void ParseForStmt();

  File& file_;
  Arena& arena_;
  Scanner scanner_;
  Token tok_;
  uint32_t prev_end_ = 0;  // end of the last non-comment token consumed
  const CommentGroup* lead_comment_ = nullptr;
  const CommentGroup* line_comment_ = nullptr;
  int expr_lev_ = 0;  // < 0: in a control clause; >= 0: in an expression
  int depth_ = 0;
  std::vector<Comment> comment_scratch_;
};

// Bounds the recursion so that absurdly nested input fails cleanly.
class DepthGuard {
 public:
  static constexpr int kMaxDepth = 1000;

  explicit DepthGuard(Parser& p) : p_(p) {
    if (++p_.depth_ > kMaxDepth) p_.ErrorAt(p_.pos(), "exceeded max nesting depth");
  }
  ~DepthGuard() { --p_.depth_; }

 private:
  Parser& p_;
};

}  // namespace goast
