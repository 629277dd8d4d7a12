// Expressions. Types may appear wherever the grammar cannot tell them from
// expressions (operands of calls and conversions, index lists, parentheses);
// CheckExpr rejects them where only a value can stand.
#include "goast/parser.h"

namespace goast {
namespace {

// Strips all layers of parentheses, so ((T)) yields T. The argument is left as it was, and
// ParsePrimaryExpr compares it with the result to learn whether there were any.
Expr* Unparen(Expr* x) {
  while (x->kind == ExprKind::kParenExpr) x = x->x;
  return x;
}

}  // namespace

Expr* Parser::ParseIdent() {
  uint32_t at = pos();
  // Expect runs only on a mismatch, to raise the error. Called on a match it would consume the
  // identifier before its text is copied below.
  if (!Is(Tok::kIdent)) Expect(Tok::kIdent);
  Expr* id = NewExpr(ExprKind::kIdent, at);
  id->name = tok_.lit;
  Next();
  return id;
}

List<Expr*> Parser::ParseIdentList() {
  List<Expr*> list{ParseIdent()};
  while (Is(Tok::kComma)) {
    Next();
    list.push_back(ParseIdent());
  }
  return list;
}

// Starts at the lowest binary precedence, so it takes the longest expression. The result may be a
// type; ParseRhs is the variant for places where only a value can stand.
Expr* Parser::ParseExpr() { return ParseBinaryExpr(nullptr, 1); }

Expr* Parser::ParseRhs() { return CheckExpr(ParseExpr()); }

List<Expr*> Parser::ParseExprList() {
  List<Expr*> list{ParseRhs()};
  while (Is(Tok::kComma)) {
    Next();
    list.push_back(ParseRhs());
  }
  return list;
}

// Values only: a type, a key-value pair or "..." is an error here.
Expr* Parser::CheckExpr(Expr* x) {
  // The kind is judged beneath the parentheses, so ([]int) is rejected just like []int, but a
  // value is returned with its parentheses still on.
  switch (Unparen(x)->kind) {
    case ExprKind::kBad: case ExprKind::kIdent: case ExprKind::kBasicLit: case ExprKind::kFuncLit:
    case ExprKind::kCompositeLit: case ExprKind::kSelectorExpr: case ExprKind::kIndexExpr:
    case ExprKind::kIndexListExpr: case ExprKind::kSliceExpr: case ExprKind::kTypeAssertExpr:
    case ExprKind::kCallExpr: case ExprKind::kStarExpr: case ExprKind::kUnaryExpr: case ExprKind::kBinaryExpr:
      return x;
    default:
      ErrorExpected(x->pos, "expression");
  }
}

// Values or types, but not "[...]T" outside a composite literal.
Expr* Parser::CheckExprOrType(Expr* x) {
  Expr* t = Unparen(x);
  if (t->kind == ExprKind::kArrayType && t->x && t->x->kind == ExprKind::kEllipsis)
    ErrorAt(t->x->pos, "expected array length, found '...'");
  return x;
}

// Precedence climbing. In a + b*c, the right operand of + is read with a minimum one above the
// precedence of +, so it takes b*c whole. In a - b - c, the same raised minimum stops the right
// operand at b, and the loop then folds to (a - b) - c. A non-null x is a left operand that the
// caller has already read.
Expr* Parser::ParseBinaryExpr(Expr* x, int min_prec, bool check) {
  if (!x) x = ParseUnaryExpr();
  for (;;) {
    int prec = Precedence(tok_.tok);
    if (prec < min_prec) return x;
    Expr* bin = NewExpr(ExprKind::kBinaryExpr, x->pos);
    bin->op = tok_.tok;
    Next();
    Expr* y = ParseBinaryExpr(nullptr, prec + 1, check);
    // An operand may be a type until an operator follows it, so the check has to wait until here.
    bin->x = check ? CheckExpr(x) : x;
    bin->y = check ? CheckExpr(y) : y;
    x = bin;
  }
}

Expr* Parser::ParseUnaryExpr() {
  // Nested operands come back through this method, so guarding it bounds prefix chains,
  // parentheses and call arguments alike.
  DepthGuard guard(*this);
  uint32_t at = pos();
  switch (tok_.tok) {
    case Tok::kAdd: case Tok::kSub: case Tok::kNot: case Tok::kXor: case Tok::kAnd: case Tok::kTilde: {
      Expr* u = NewExpr(ExprKind::kUnaryExpr, at);
      u->op = tok_.tok;
      Next();
      // The operand is a unary expression, not a binary one: -a.b negates a.b, while -a * b
      // multiplies (-a) by b.
      u->x = CheckExpr(ParseUnaryExpr());
      return u;
    }
    // The arrow starts either a receive or a receive-only channel type. The operand is read first,
    // and its kind decides.
    case Tok::kArrow: {
      Next();
      Expr* x = ParseUnaryExpr();
      if (x->kind == ExprKind::kChanType) {
        // "<-chan T": the arrow belongs to the leftmost channel type, and
        // each send-only channel it meets passes the arrow on to its element.
        ChanDir dir = ChanDir::kSend;
        // For "<-chan<- chan T" the outer channel is send-only: it becomes receive-only and its
        // arrow moves on to the inner one, which also becomes receive-only and ends the loop. The
        // result is <-chan (<-chan T).
        for (Expr* t = x; t && t->kind == ExprKind::kChanType && dir == ChanDir::kSend; t = t->y) {
          if (t->dir == ChanDir::kRecv) ErrorExpected(t->pos, "'chan'");
          dir = t->dir;
          t->dir = ChanDir::kRecv;
        }
        // Still kSend means that the last arrow passed on found no channel to take it, as in
        // "<-chan<- int".
        if (dir == ChanDir::kSend) ErrorExpected(at, "channel type");
        x->pos = at;
        return x;
      }
      Expr* u = NewExpr(ExprKind::kUnaryExpr, at);
      u->op = Tok::kArrow;
      u->x = CheckExpr(x);
      return u;
    }
    // A dereference and a pointer type look the same here, so the operand may be a type, as in
    // *[]int.
    case Tok::kMul: {
      Next();
      Expr* star = NewExpr(ExprKind::kStarExpr, at);
      star->x = CheckExprOrType(ParseUnaryExpr());
      return star;
    }
    default:
      return ParsePrimaryExpr(nullptr);
  }
}

Expr* Parser::ParseOperand() {
  uint32_t at = pos();
  switch (tok_.tok) {
    case Tok::kIdent:
      return ParseIdent();
    case Tok::kInt: case Tok::kFloat: case Tok::kImag: case Tok::kChar: case Tok::kString: {
      Expr* lit = NewExpr(ExprKind::kBasicLit, at);
      lit->op = tok_.tok;
      lit->name = tok_.lit;
      Next();
      return lit;
    }
    case Tok::kLParen: {
      Next();
      // Inside parentheses a brace can't open the block of a control clause. Raising the level
      // from -1 to 0 is what allows "if x == (T{1}) {".
      ++expr_lev_;
      Expr* paren = NewExpr(ExprKind::kParenExpr, at);
      paren->x = ParseExpr();  // may be a type: (*T)(x)
      --expr_lev_;
      Expect(Tok::kRParen);
      return paren;
    }
    case Tok::kFunc:
      return ParseFuncTypeOrLit();
    default:
      if (Expr* type = TryIdentOrType()) return type;
      ErrorExpected(at, "operand");
  }
}

// Each turn wraps x in one more suffix, so a.b[i](c) grows from the inside out until a token that
// continues nothing is met. A non-null x is an operand already read by the caller.
Expr* Parser::ParsePrimaryExpr(Expr* x) {
  if (!x) x = ParseOperand();
  for (;;) {
    switch (tok_.tok) {
      case Tok::kPeriod: {
        Next();
        if (Is(Tok::kIdent)) {
          Expr* sel = NewExpr(ExprKind::kSelectorExpr, x->pos);
          sel->x = CheckExprOrType(x);
          sel->name = tok_.lit;
          Next();
          x = sel;
        } else if (Is(Tok::kLParen)) {
          x = ParseTypeAssertion(CheckExpr(x));
        } else {
          ErrorExpected(pos(), "selector or type assertion");
        }
        break;
      }
      case Tok::kLBrack:
        x = ParseIndexOrSlice(CheckExpr(x));
        break;
      case Tok::kLParen:
        x = ParseCall(CheckExprOrType(x));
        break;
      case Tok::kLBrace: {
        // A composite literal, unless the brace opens the block of an
        // if/for/switch whose header ends in a type name.
        Expr* t = Unparen(x);
        switch (t->kind) {
          case ExprKind::kBad: case ExprKind::kIdent: case ExprKind::kSelectorExpr:
          case ExprKind::kIndexExpr: case ExprKind::kIndexListExpr:
            // In "if x == T {" the brace opens the block. Array, struct and map types skip this
            // test, since a brace after them starts a literal even in a header: "for range
            // []int{1, 2} {".
            if (expr_lev_ < 0) return x;
            break;
          case ExprKind::kArrayType: case ExprKind::kStructType: case ExprKind::kMapType:
            break;
          default:
            return x;
        }
        // Must come after the switch: in "if (ok) {" the parenthesized name has already been
        // returned there, and only a real literal such as (T){1} gets this far.
        if (t != x) ErrorAt(t->pos, "cannot parenthesize type in composite literal");
        x = ParseLiteralValue(x);
        break;
      }
      default:
        return x;
    }
  }
}

Expr* Parser::ParseTypeAssertion(Expr* x) {
  Expect(Tok::kLParen);
  Expr* assert = NewExpr(ExprKind::kTypeAssertExpr, x->pos);
  assert->x = x;
  // y stays null for x.(type), and that is how IsTypeSwitchAssert recognizes a type switch guard.
  if (Is(Tok::kType)) {
    Next();  // x.(type) of a type switch
  } else {
    assert->y = ParseType();
  }
  Expect(Tok::kRParen);
  return assert;
}

Expr* Parser::ParseIndexOrSlice(Expr* x) {
  Expect(Tok::kLBrack);
  if (Is(Tok::kRBrack)) ErrorExpected(pos(), "operand");
  ++expr_lev_;
  // index[n] is the expression after the nth colon, null if left out: a[:j] gives {null, j, null}.
  Expr* index[3] = {};
  uint32_t colons[2] = {};
  int ncolons = 0;
  List<Expr*> args;
  if (!Is(Tok::kColon)) index[0] = ParseExpr();  // may be a type argument
  if (Is(Tok::kColon)) {
    // The first entry was read as a possible type argument. The colon settles that this is a
    // slice, so it must be a value.
    if (index[0]) CheckExpr(index[0]);
    while (Is(Tok::kColon) && ncolons < 2) {
      colons[ncolons++] = pos();
      Next();
      if (!Is(Tok::kColon) && !Is(Tok::kRBrack) && !Is(Tok::kEOF)) index[ncolons] = ParseRhs();
    }
  } else if (Is(Tok::kComma)) {
    // A comma means type arguments. One may trail, so f[A,] ends up as a kIndexListExpr with a
    // single entry, unlike f[A].
    args.push_back(index[0]);
    while (Is(Tok::kComma)) {
      Next();
      if (!Is(Tok::kRBrack) && !Is(Tok::kEOF)) args.push_back(ParseType());
    }
  }
  --expr_lev_;
  Expect(Tok::kRBrack);
  if (ncolons > 0) {
    // The first index may be missing but not the others: a[1::3] fails at its first colon and
    // a[1:2:] at its second. The bounds are not stored in the slice node.
    if (ncolons == 2) {
      if (!index[1]) ErrorAt(colons[0], "2nd index required in 3-index slice");
      if (!index[2]) ErrorAt(colons[1], "3rd index required in 3-index slice");
    }
    Expr* slice = NewExpr(ExprKind::kSliceExpr, x->pos);
    slice->x = x;
    return slice;
  }
  if (args.empty()) {
    Expr* ix = NewExpr(ExprKind::kIndexExpr, x->pos);
    ix->x = x;
    ix->y = index[0];
    return ix;
  }
  Expr* ix = NewExpr(ExprKind::kIndexListExpr, x->pos);
  ix->x = x;
  ix->list = Store(args);
  return ix;
}

Expr* Parser::ParseCall(Expr* fun) {
  Expect(Tok::kLParen);
  ++expr_lev_;
  Expr* call = NewExpr(ExprKind::kCallExpr, fun->pos);
  call->x = fun;
  List<Expr*> args;
  // call->op doubles as the mark for "...". Once it is set the loop ends, so f(xs...,) passes but
  // f(xs..., y) fails at the closing parenthesis.
  while (!Is(Tok::kRParen) && !Is(Tok::kEOF) && call->op != Tok::kEllipsis) {
    args.push_back(ParseExpr());  // make([]T, n) takes a type
    if (Is(Tok::kEllipsis)) {
      call->op = Tok::kEllipsis;
      Next();
    }
    if (!AtComma("argument list", Tok::kRParen)) break;
    Next();
  }
  --expr_lev_;
  ExpectClosing(Tok::kRParen, "argument list");
  call->list = Store(args);
  return call;
}

Expr* Parser::ParseLiteralValue(Expr* type) {
  // Nested braces such as {{{1}}} recurse through ParseValue without reaching ParseUnaryExpr, so
  // they need their own guard.
  DepthGuard guard(*this);
  // type is null for an inner literal with its type left out, as in [][]int{{1}}; the node then
  // starts at the brace.
  Expr* lit = NewExpr(ExprKind::kCompositeLit, type ? type->pos : pos());
  lit->x = type;
  Expect(Tok::kLBrace);
  List<Expr*> elts;
  ++expr_lev_;
  while (!Is(Tok::kRBrace) && !Is(Tok::kEOF)) {
    elts.push_back(ParseElement());
    if (!AtComma("composite literal", Tok::kRBrace)) break;
    Next();
  }
  --expr_lev_;
  ExpectClosing(Tok::kRBrace, "composite literal");
  lit->list = Store(elts);
  return lit;
}

// Both key and value may be bare brace lists, as in {{1, 2}: {3}}, hence ParseValue on both sides.
Expr* Parser::ParseElement() {
  Expr* x = ParseValue();
  if (Is(Tok::kColon)) {
    Next();
    Expr* kv = NewExpr(ExprKind::kKeyValueExpr, x->pos);
    kv->x = x;
    kv->y = ParseValue();
    return kv;
  }
  return x;
}

Expr* Parser::ParseValue() {
  if (Is(Tok::kLBrace)) return ParseLiteralValue(nullptr);
  return CheckExpr(ParseExpr());
}

Expr* Parser::ParseFuncTypeOrLit() {
  Expr* type = ParseFuncType();
  if (!Is(Tok::kLBrace)) return type;
  // The body may sit inside a control clause header, where the level is -1. Raising it lets
  // statements in the body use literals such as T{1}.
  ++expr_lev_;
  ParseBody();
  --expr_lev_;
  // The type node is turned into the literal in place, so it keeps its signature; the body is only
  // checked.
  type->kind = ExprKind::kFuncLit;
  return type;
}

}  // namespace goast
