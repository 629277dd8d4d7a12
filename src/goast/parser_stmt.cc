// Statements: checked for syntax, not kept. Declarations inside bodies go
// through ParseGenDecl, which records type declarations at any depth.
#include "goast/parser.h"

#include <fmt/core.h>

namespace goast {
namespace {

// A null y is what ParseTypeAssertion leaves for x.(type); x.(T) sets it.
bool IsTypeSwitchAssert(const Expr* x) { return x->kind == ExprKind::kTypeAssertExpr && x->y == nullptr; }

}  // namespace

void Parser::ParseBody() { ParseBlockStmt(); }

// Leaves whatever follows the brace to the caller, because that differs: a semicolon after a plain
// block, perhaps "else" after an if, or a call's parenthesis after a function literal.
void Parser::ParseBlockStmt() {
  DepthGuard guard(*this);
  Expect(Tok::kLBrace);
  ParseStmtList();
  Expect(Tok::kRBrace);
}

// Stops before the token that ends the list without consuming it. The caller then requires the one
// it needs, so a stray "case" in a plain block fails at the closing brace.
void Parser::ParseStmtList() {
  while (!Is(Tok::kCase) && !Is(Tok::kDefault) && !Is(Tok::kRBrace) && !Is(Tok::kEOF)) ParseStmt();
}

void Parser::ParseStmt() {
  // Blocks and labels nest through this method, so the guard also bounds a chain such as A: B: C:
  // x.
  DepthGuard guard(*this);
  switch (tok_.tok) {
    case Tok::kConst: case Tok::kType: case Tok::kVar:
      ParseGenDecl(tok_.tok);
      return;
    case Tok::kIdent: case Tok::kInt: case Tok::kFloat: case Tok::kImag: case Tok::kChar: case Tok::kString:
    case Tok::kFunc: case Tok::kLParen: case Tok::kLBrack: case Tok::kStruct: case Tok::kMap: case Tok::kChan:
    case Tok::kInterface: case Tok::kAdd: case Tok::kSub: case Tok::kMul: case Tok::kAnd: case Tok::kXor:
    case Tok::kArrow: case Tok::kNot: {
      SimpleStmt s = ParseSimpleStmt(StmtMode::kLabelOk);
      // For a label, the nested ParseStmt has already dealt with the terminator, and asking for a
      // second one would reject valid code.
      if (s.kind != SimpleStmt::kLabeled) ExpectSemi();
      return;
    }
    case Tok::kGo:
      ParseCallStmt("go");
      return;
    case Tok::kDefer:
      ParseCallStmt("defer");
      return;
    case Tok::kReturn:
      Next();
      // A bare return may end at a semicolon or directly at the brace, as in { return }.
      if (!Is(Tok::kSemicolon) && !Is(Tok::kRBrace)) ParseExprList();
      ExpectSemi();
      return;
    case Tok::kBreak: case Tok::kContinue: case Tok::kGoto: case Tok::kFallthrough: {
      Tok keyword = tok_.tok;
      Next();
      // The label is optional here. fallthrough takes none, so an identifier after it is left for
      // ExpectSemi.
      if (keyword != Tok::kFallthrough && Is(Tok::kIdent)) Next();
      ExpectSemi();
      return;
    }
    case Tok::kLBrace:
      ParseBlockStmt();
      ExpectSemi();
      return;
    case Tok::kIf:
      ParseIfStmt();
      return;
    case Tok::kSwitch:
      ParseSwitchStmt();
      return;
    case Tok::kSelect:
      ParseSelectStmt();
      return;
    case Tok::kFor:
      ParseForStmt();
      return;
    case Tok::kSemicolon:
      Next();
      return;
    // ParseStmtList stops before a brace, so this is reached through a label, as in "L: }". The
    // brace stays for the enclosing block.
    case Tok::kRBrace:
      return;  // the empty statement before a closing brace
    default:
      ErrorExpected(pos(), "statement");
  }
}

// Reads an expression list first and lets the next token decide what the statement is. The
// terminator is left unread, because bodies want a semicolon where headers may have a brace.
Parser::SimpleStmt Parser::ParseSimpleStmt(StmtMode mode) {
  SimpleStmt s;
  s.pos = pos();
  List<Expr*> x = ParseExprList();
  switch (tok_.tok) {
    case Tok::kDefine: case Tok::kAssign: case Tok::kAddAssign: case Tok::kSubAssign: case Tok::kMulAssign:
    case Tok::kQuoAssign: case Tok::kRemAssign: case Tok::kAndAssign: case Tok::kOrAssign: case Tok::kXorAssign:
    case Tok::kShlAssign: case Tok::kShrAssign: case Tok::kAndNotAssign: {
      s.kind = tok_.tok == Tok::kDefine ? SimpleStmt::kDefine : SimpleStmt::kAssign;
      s.op = tok_.tok;
      s.op_pos = pos();
      Next();
      // Checked before the right side is read, so that an error on the left is reported first.
      if (s.kind == SimpleStmt::kDefine) CheckDefine(x);
      // range may follow only = or :=, and only in a for header. Elsewhere the keyword reaches
      // ParseExprList, which finds no operand in it.
      if (mode == StmtMode::kRangeOk && Is(Tok::kRange) && (s.op == Tok::kDefine || s.op == Tok::kAssign)) {
        Next();
        s.rhs.push_back(ParseRhs());
        s.is_range = true;
      } else {
        s.rhs = ParseExprList();
      }
      s.lhs = std::move(x);
      return s;
    }
    default:
      break;
  }
  // Several expressions make sense only before an assignment operator, so "a, b" alone or "a, b++"
  // ends here.
  if (x.size() > 1) ErrorExpected(x[0]->pos, "1 expression");
  switch (tok_.tok) {
    case Tok::kColon: {
      uint32_t colon = pos();
      Next();
      // Only a plain identifier can be a label, and only in a statement list; headers pass another
      // mode and get the error.
      if (mode == StmtMode::kLabelOk && x[0]->kind == ExprKind::kIdent) {
        ParseStmt();
        s.kind = SimpleStmt::kLabeled;
        return s;
      }
      ErrorAt(colon, "illegal label declaration");
    }
    case Tok::kArrow:  // send
      Next();
      ParseRhs();
      s.kind = SimpleStmt::kOther;
      return s;
    case Tok::kInc:
    case Tok::kDec:
      Next();
      s.kind = SimpleStmt::kOther;
      return s;
    default:
      s.kind = SimpleStmt::kExpr;
      s.x = x[0];
      return s;
  }
}

// Stops at the first operand that is not a bare name, so a.b := 1 and (a) := 1 are both errors.
void Parser::CheckDefine(const List<Expr*>& lhs) {
  for (Expr* e : lhs)
    if (e->kind != ExprKind::kIdent) ErrorExpected(e->pos, "identifier on left side of :=");
}

// The condition of an if, for or switch header must be an expression.
void Parser::CheckCondition(const SimpleStmt& s, std::string_view want) {
  // An absent condition is fine for "switch {" and "for {". ParseIfStmt reports its own missing
  // condition before it would get here.
  if (s.kind == SimpleStmt::kNone) return;
  if (s.kind == SimpleStmt::kExpr) {
    CheckExpr(s.x);
    return;
  }
  // The hint about composite literals fits "if v := T{}; v.ok {". In a header the brace after T is
  // taken for the block, so "v := T" arrives here as the condition.
  bool assignment = s.kind == SimpleStmt::kAssign || s.kind == SimpleStmt::kDefine;
  ErrorAt(s.pos, fmt::format("expected {}, found {} (missing parentheses around composite literal?)", want,
                             assignment ? "assignment" : "simple statement"));
}

// go and defer take a call.
void Parser::ParseCallStmt(std::string_view keyword) {
  Next();
  Expr* x = ParseExpr();
  // The kind is tested without stripping parentheses, so "go (f())" is an error too. prev_end_
  // places the message just after the expression.
  if (x->kind != ExprKind::kCallExpr) ErrorAt(prev_end_, fmt::format("function must be invoked in {} statement", keyword));
  ExpectSemi();
}

// An if statement and its chain of "else if"s, read in a loop so that long
// chains do not nest.
void Parser::ParseIfStmt() {
  for (;;) {
    Expect(Tok::kIf);
    if (Is(Tok::kLBrace)) ErrorAt(pos(), "missing condition in if statement");
    // At -1 a brace after a name opens the block. The old level is put back before the body, since
    // this if may itself be inside a function literal in another expression.
    int outer = expr_lev_;
    expr_lev_ = -1;
    SimpleStmt init, cond;
    if (!Is(Tok::kSemicolon)) {
      if (Is(Tok::kVar)) {
        Next();
        ErrorAt(pos(), "var declaration not allowed in 'IF' initializer");
      }
      init = ParseSimpleStmt(StmtMode::kBasic);
    }
    bool semi = false, semi_newline = false;
    uint32_t semi_pos = 0;
    if (!Is(Tok::kLBrace)) {
      if (Is(Tok::kSemicolon)) {
        semi = true;
        // Must be read before Next, as AtNewline looks at the current token.
        semi_newline = AtNewline();
        semi_pos = pos();
        Next();
      } else {
        // The token is known not to be a semicolon, so this call only raises the error.
        Expect(Tok::kSemicolon);
      }
      if (!Is(Tok::kLBrace)) cond = ParseSimpleStmt(StmtMode::kBasic);
    } else {
      // No semicolon came, so what was read as the init statement is in fact the condition, as in
      // "if ok {".
      cond = std::move(init);
    }
    if (cond.kind != SimpleStmt::kNone) {
      CheckCondition(cond, "boolean expression");
    } else if (semi) {
      // A semicolon with nothing after it: either written out, as in "if x := f(); {", or inserted
      // at a line end because the brace is on the next line.
      ErrorAt(semi_pos, semi_newline ? "unexpected newline, expecting { after if clause" : "missing condition in if statement");
    }
    expr_lev_ = outer;
    ParseBlockStmt();
    // "else" must be on the line of the closing brace. A newline there inserts a semicolon, which
    // ends the statement here.
    if (!Is(Tok::kElse)) {
      ExpectSemi();
      return;
    }
    Next();
    if (Is(Tok::kIf)) continue;
    if (!Is(Tok::kLBrace)) ErrorExpected(pos(), "if statement or block");
    ParseBlockStmt();
    ExpectSemi();
    return;
  }
}

// Accepts x.(type) and v := x.(type). With = in place of := it raises an error at once; other
// operators give false and are then rejected by CheckCondition.
bool Parser::IsTypeSwitchGuard(const SimpleStmt& s) {
  if (s.kind == SimpleStmt::kExpr) return IsTypeSwitchAssert(s.x);
  if ((s.kind == SimpleStmt::kAssign || s.kind == SimpleStmt::kDefine) && s.lhs.size() == 1 && s.rhs.size() == 1 &&
      IsTypeSwitchAssert(s.rhs[0])) {
    if (s.op == Tok::kAssign) ErrorAt(s.op_pos, "expected ':=', found '='");
    return s.op == Tok::kDefine;
  }
  return false;
}

void Parser::ParseSwitchStmt() {
  Expect(Tok::kSwitch);
  SimpleStmt tag;
  if (!Is(Tok::kLBrace)) {
    int outer = expr_lev_;
    expr_lev_ = -1;
    if (!Is(Tok::kSemicolon)) tag = ParseSimpleStmt(StmtMode::kBasic);
    if (Is(Tok::kSemicolon)) {
      Next();
      // Resetting matters for "switch x := f(); {": the tag is then empty, which is allowed, and
      // the init is not mistaken for it.
      tag = SimpleStmt{};  // that was the init statement
      if (!Is(Tok::kLBrace)) tag = ParseSimpleStmt(StmtMode::kBasic);
    }
    expr_lev_ = outer;
  }
  // The guard test has to come first, because CheckCondition would reject v := x.(type) as an
  // assignment.
  bool type_switch = IsTypeSwitchGuard(tag);
  if (!type_switch) CheckCondition(tag, "switch expression");
  Expect(Tok::kLBrace);
  while (Is(Tok::kCase) || Is(Tok::kDefault)) ParseCaseClause(type_switch);
  Expect(Tok::kRBrace);
  ExpectSemi();
}

void Parser::ParseCaseClause(bool type_switch) {
  if (Is(Tok::kCase)) {
    Next();
    // Cases of a type switch list types, such as []int, which ParseExprList would refuse as
    // values.
    if (type_switch) {
      ParseType();
      while (Is(Tok::kComma)) {
        Next();
        ParseType();
      }
    } else {
      ParseExprList();
    }
  } else {
    Expect(Tok::kDefault);
  }
  Expect(Tok::kColon);
  ParseStmtList();
}

void Parser::ParseSelectStmt() {
  Expect(Tok::kSelect);
  Expect(Tok::kLBrace);
  while (Is(Tok::kCase) || Is(Tok::kDefault)) ParseCommClause();
  Expect(Tok::kRBrace);
  ExpectSemi();
}

void Parser::ParseCommClause() {
  if (Is(Tok::kCase)) {
    Next();
    // Reads the left side before it is known whether this is a send or a receive. A bare "<-ch" is
    // complete at this point, as a unary expression.
    List<Expr*> lhs = ParseExprList();
    if (Is(Tok::kArrow)) {  // send
      if (lhs.size() > 1) ErrorExpected(lhs[0]->pos, "1 expression");
      Next();
      ParseRhs();
    } else if (Is(Tok::kAssign) || Is(Tok::kDefine)) {  // receive with assignment
      // A receive yields a value and at most an ok flag, as in "v, ok := <-ch".
      if (lhs.size() > 2) ErrorExpected(lhs[0]->pos, "1 or 2 expressions");
      bool define = Is(Tok::kDefine);
      Next();
      if (define) CheckDefine(lhs);
      ParseRhs();
    } else if (lhs.size() > 1) {
      ErrorExpected(lhs[0]->pos, "1 expression");
    }
  } else {
    Expect(Tok::kDefault);
  }
  Expect(Tok::kColon);
  ParseStmtList();
}

void Parser::ParseForStmt() {
  Expect(Tok::kFor);
  SimpleStmt cond;
  bool is_range = false;
  if (!Is(Tok::kLBrace)) {
    int outer = expr_lev_;
    expr_lev_ = -1;
    if (!Is(Tok::kSemicolon)) {
      if (Is(Tok::kRange)) {  // for range x
        Next();
        ParseRhs();
        is_range = true;
      } else {
        // In "for i := 0; i < n; i++ {" this reads the init statement; in "for ok {" it is already
        // the condition, and in "for k, v := range m {" the whole clause.
        cond = ParseSimpleStmt(StmtMode::kRangeOk);
        is_range = cond.is_range;
      }
    }
    if (!is_range && Is(Tok::kSemicolon)) {
      Next();
      cond = SimpleStmt{};  // that was the init statement
      // Condition and post statement may each be missing, so "for ;; {" passes with an empty cond.
      // The post statement is parsed but not kept.
      if (!Is(Tok::kSemicolon)) cond = ParseSimpleStmt(StmtMode::kBasic);
      ExpectSemi();
      if (!Is(Tok::kLBrace)) ParseSimpleStmt(StmtMode::kBasic);
    }
    expr_lev_ = outer;
  }
  if (is_range) {
    // "for range x" leaves lhs empty and passes. With three names, the error points at the last
    // one.
    if (cond.lhs.size() > 2) ErrorExpected(cond.lhs.back()->pos, "at most 2 expressions");
  } else {
    CheckCondition(cond, "boolean or range expression");
  }
  ParseBlockStmt();
  ExpectSemi();
}

}  // namespace goast
