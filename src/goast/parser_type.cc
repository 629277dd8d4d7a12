// Types, struct fields, interface elements and parameter lists.
#include "goast/parser.h"

namespace goast {

// Returns null, with nothing consumed and no error, when the current token cannot start a type.
// Callers rely on that to probe for an optional type, as ParseResult does for a missing result.
// ParseType is the variant for places where a type is required.
Expr* Parser::TryIdentOrType() {
  // Element, key and pointee types come back through here by way of ParseType, so one guard is
  // alive for each level of nesting.
  DepthGuard guard(*this);
  switch (tok_.tok) {
    case Tok::kIdent: {
      Expr* type = ParseTypeName(nullptr);
      if (Is(Tok::kLBrack)) type = ParseTypeInstance(type);
      return type;
    }
    case Tok::kLBrack: {
      uint32_t lbrack = Expect(Tok::kLBrack);
      return ParseArrayType(lbrack, nullptr);
    }
    case Tok::kStruct: return ParseStructType();
    case Tok::kMul: return ParsePointerType();
    case Tok::kFunc: return ParseFuncType();
    case Tok::kInterface: return ParseInterfaceType();
    case Tok::kMap: return ParseMapType();
    case Tok::kChan:
    case Tok::kArrow:
      return ParseChanType();
    case Tok::kLParen: {
      // Parentheses are kept as a node of their own, positioned at the "(", instead of being
      // dropped in favour of the inner type.
      Expr* paren = NewExpr(ExprKind::kParenExpr, pos());
      Next();
      paren->x = ParseType();
      Expect(Tok::kRParen);
      return paren;
    }
    default:
      return nullptr;
  }
}

// Still returns null after reporting the error, so a caller that stores the result may store null.
Expr* Parser::ParseType() {
  Expr* type = TryIdentOrType();
  if (!type) ErrorExpected(pos(), "type");
  return type;
}

// A name or a qualified name pkg.Name.
Expr* Parser::ParseTypeName(Expr* ident) {
  if (!ident) ident = ParseIdent();
  if (!Is(Tok::kPeriod)) return ident;
  Next();
  // The selector takes the position of its first identifier, so an error about pkg.Name points at
  // pkg and not at the period.
  Expr* sel = NewExpr(ExprKind::kSelectorExpr, ident->pos);
  sel->x = ident;
  sel->name = ParseIdent()->name;
  return sel;
}

Expr* Parser::ParseQualifiedIdent(Expr* ident) {
  Expr* type = ParseTypeName(ident);
  if (Is(Tok::kLBrack)) type = ParseTypeInstance(type);
  return type;
}

// Type arguments of a generic type: T[A, B].
Expr* Parser::ParseTypeInstance(Expr* type) {
  Expect(Tok::kLBrack);
  List<Expr*> args;
  // The test for "]" at the head of the loop lets a trailing comma through: after "A," in T[A,]
  // the loop ends normally with one argument.
  while (!Is(Tok::kRBrack) && !Is(Tok::kEOF)) {
    args.push_back(ParseType());
    if (!AtComma("type argument list", Tok::kRBrack)) break;
    Next();
  }
  uint32_t closing = ExpectClosing(Tok::kRBrack, "type argument list");
  if (args.empty()) ErrorExpected(closing, "type argument list");
  // One argument goes into y of an index node, several go into the list of an index-list node.
  // Thus T[A] and T[A, B] have different kinds, and a reader of the tree must handle both.
  Expr* ix = NewExpr(args.size() == 1 ? ExprKind::kIndexExpr : ExprKind::kIndexListExpr, type->pos);
  ix->x = type;
  if (args.size() == 1) {
    ix->y = args[0];
  } else {
    ix->list = Store(args);
  }
  return ix;
}

// "[" already read; `len` is the length when the caller has read it.
Expr* Parser::ParseArrayType(uint32_t lbrack, Expr* len) {
  // Three forms are told apart here: [...]E gets a bare ellipsis node as its length, [N]E gets an
  // expression, and []E leaves len null, which is what marks a slice.
  if (!len) {
    // The level is raised only while the length is read and must be back at its old value before
    // the element type is parsed.
    ++expr_lev_;
    if (Is(Tok::kEllipsis)) {
      len = NewExpr(ExprKind::kEllipsis, pos());
      Next();
    } else if (!Is(Tok::kRBrack)) {
      len = ParseRhs();
    }
    --expr_lev_;
  }
  if (Is(Tok::kComma)) ErrorAt(pos(), "unexpected comma; expecting ]");
  Expect(Tok::kRBrack);
  Expr* array = NewExpr(ExprKind::kArrayType, lbrack);
  // x holds the length, or null for a slice, and y holds the element type.
  // ParseArrayFieldOrTypeInstance builds the same layout.
  array->x = len;
  array->y = ParseType();
  return array;
}

// After a field or parameter name followed by "[": either the name of a
// field of array or slice type (x [N]E, x []E) or an embedded generic type
// (T[A, B]). `field_name` receives the name in the first case, else null.
Expr* Parser::ParseArrayFieldOrTypeInstance(Expr* name, Expr*& field_name) {
  uint32_t lbrack = Expect(Tok::kLBrack);
  List<Expr*> args;
  if (!Is(Tok::kRBrack)) {
    ++expr_lev_;
    // A length and a type argument look alike at this point, so both are read as expressions. What
    // follows the "]" decides later which one it was.
    args.push_back(ParseExpr());
    while (Is(Tok::kComma)) {
      Next();
      args.push_back(ParseExpr());
    }
    --expr_lev_;
  }
  Expect(Tok::kRBrack);
  if (args.size() <= 1) {
    // With empty brackets only a slice is possible, so a missing element type is an error. With
    // one argument the probe must stay silent: "a [4]int" finds int and becomes an array field,
    // while "T[int]" before a line end finds nothing and becomes an embedded instance.
    Expr* elem = args.empty() ? ParseType() : TryIdentOrType();
    if (elem) {
      field_name = name;
      Expr* array = NewExpr(ExprKind::kArrayType, lbrack);
      array->x = args.empty() ? nullptr : args[0];
      array->y = elem;
      return array;
    }
  }
  // Two or more arguments cannot be an array length, so control arrives here without looking for
  // an element type. The null name tells the caller that `name` was part of the type.
  field_name = nullptr;
  Expr* ix = NewExpr(args.size() == 1 ? ExprKind::kIndexExpr : ExprKind::kIndexListExpr, name->pos);
  ix->x = name;
  if (args.size() == 1) {
    ix->y = args[0];
  } else {
    ix->list = Store(args);
  }
  return ix;
}

// The field loop continues only on an identifier, "*" or "(", the tokens ParseFieldDecl can start
// with. Whatever else turns up ends the loop and is left to the check for "}".
Expr* Parser::ParseStructType() {
  Expr* st = NewExpr(ExprKind::kStructType, Expect(Tok::kStruct));
  Expect(Tok::kLBrace);
  List<Field*> fields;
  while (Is(Tok::kIdent) || Is(Tok::kMul) || Is(Tok::kLParen)) fields.push_back(ParseFieldDecl());
  Expect(Tok::kRBrace);
  st->fields = arena_.New<FieldList>();
  st->fields->list = arena_.Copy(fields);
  return st;
}

Field* Parser::ParseFieldDecl() {
  Field* field = arena_.New<Field>();
  // Taken before a token is consumed, while lead_comment_ still belongs to this field.
  field->doc = lead_comment_;
  List<Expr*> names;
  Expr* type = nullptr;
  // Reads *T, *pkg.T or *(T). It must be called with "*" as the current token, and it serves both
  // the plain and the parenthesised embedded forms.
  auto embedded_star = [&]() {
    Expr* star = NewExpr(ExprKind::kStarExpr, Expect(Tok::kMul));
    if (Is(Tok::kLParen)) {  // *(T)
      Expr* paren = NewExpr(ExprKind::kParenExpr, pos());
      Next();
      paren->x = ParseQualifiedIdent(nullptr);
      Expect(Tok::kRParen);
      star->x = paren;
    } else {
      star->x = ParseQualifiedIdent(nullptr);
    }
    return star;
  };
  switch (tok_.tok) {
    case Tok::kIdent: {
      Expr* name = ParseIdent();
      // One of these tokens after the first identifier means that there is no separate type, so
      // the identifier is itself the embedded type or the package part of it.
      if (Is(Tok::kPeriod) || Is(Tok::kString) || Is(Tok::kSemicolon) || Is(Tok::kRBrace)) {
        type = Is(Tok::kPeriod) ? ParseQualifiedIdent(name) : name;  // embedded
        break;
      }
      names.push_back(name);
      while (Is(Tok::kComma)) {
        Next();
        names.push_back(ParseIdent());
      }
      // Only a lone name is ambiguous before "[". In "a, b [4]int" the comma has already settled
      // that these are field names, so ParseType can read the array directly.
      if (names.size() == 1 && Is(Tok::kLBrack)) {
        Expr* field_name;
        type = ParseArrayFieldOrTypeInstance(name, field_name);
        // The name turned out to be the generic type of an embedded field. Embedded fields are
        // recognised by their empty name list, so it must not stay there.
        if (!field_name) names.clear();
      } else {
        type = ParseType();
      }
      break;
    }
    case Tok::kMul:
      type = embedded_star();
      break;
    default: {  // "(" : a parenthesised embedded type, (T) or (*T)
      Expr* paren = NewExpr(ExprKind::kParenExpr, pos());
      Next();
      paren->x = Is(Tok::kMul) ? embedded_star() : ParseQualifiedIdent(nullptr);
      Expect(Tok::kRParen);
      type = paren;
    }
  }
  if (Is(Tok::kString)) {
    field->tag = NewExpr(ExprKind::kBasicLit, pos());
    field->tag->op = Tok::kString;
    // The tag text is stored as scanned, with its quotes and escapes still in place.
    field->tag->name = tok_.lit;
    Next();
  }
  ExpectSemi();
  field->names = Store(names);
  field->type = type;
  // The scanner emits an automatic semicolon ahead of a comment that ends the line, so the
  // trailing comment can be picked up only after ExpectSemi.
  field->comment = line_comment_;
  return field;
}

Expr* Parser::ParseInterfaceType() {
  Expr* it = NewExpr(ExprKind::kInterfaceType, Expect(Tok::kInterface));
  Expect(Tok::kLBrace);
  List<Field*> elems;
  // An element is a method or a named type, a term starting with "~", or some other type such as
  // []int. The loop ends when the silent probe finds no type, normally at "}".
  for (;;) {
    Field* f = nullptr;
    if (Is(Tok::kIdent)) {
      f = ParseMethodSpec();
      // ParseMethodSpec fills names only for a method. An empty list means that a type was read,
      // which may be the first term of a union such as A | ~B.
      if (f->names.empty()) f->type = EmbeddedElem(f->type);
    } else if (Is(Tok::kTilde)) {
      f = arena_.New<Field>();
      f->doc = lead_comment_;
      f->type = EmbeddedElem(nullptr);
    } else {
      // Saved first because the probe below consumes tokens before it is known whether there is a
      // field to attach the comment to.
      const CommentGroup* doc = lead_comment_;
      Expr* t = TryIdentOrType();
      if (!t) break;
      f = arena_.New<Field>();
      f->doc = doc;
      f->type = EmbeddedElem(t);
    }
    ExpectSemi();
    f->comment = line_comment_;
    elems.push_back(f);
  }
  Expect(Tok::kRBrace);
  it->fields = arena_.New<FieldList>();
  it->fields->list = arena_.Copy(elems);
  return it;
}

// The token after the name decides the result: "(" makes a method with one name, "[" a generic
// instance, and otherwise the name is an embedded type. A qualified name cannot be a method name,
// so it returns early.
Field* Parser::ParseMethodSpec() {
  Field* f = arena_.New<Field>();
  f->doc = lead_comment_;
  Expr* x = ParseTypeName(nullptr);
  if (x->kind != ExprKind::kIdent) {
    f->type = Is(Tok::kLBrack) ? ParseTypeInstance(x) : x;  // embedded pkg.T or pkg.T[A]
    return f;
  }
  if (Is(Tok::kLBrack)) {
    uint32_t lbrack = pos();
    Next();
    ++expr_lev_;
    Expr* first = ParseExpr();
    --expr_lev_;
    // An identifier followed by neither "," nor "]" has the shape of a declaration, as in m[T
    // any](), where T is read and any is still waiting. This gives a specific message at the
    // bracket.
    if (first->kind == ExprKind::kIdent && !Is(Tok::kComma) && !Is(Tok::kRBrack)) {
      ErrorAt(lbrack, "interface method must have no type parameters");
    }
    // An embedded generic type T[A, ...].
    List<Expr*> args{first};
    if (AtComma("type argument list", Tok::kRBrack)) {
      ++expr_lev_;
      Next();
      // As in ParseTypeInstance, a "]" straight after a comma ends the list, so a trailing comma
      // is accepted.
      while (!Is(Tok::kRBrack) && !Is(Tok::kEOF)) {
        args.push_back(ParseType());
        if (!AtComma("type argument list", Tok::kRBrack)) break;
        Next();
      }
      --expr_lev_;
    }
    ExpectClosing(Tok::kRBrack, "type argument list");
    Expr* ix = NewExpr(args.size() == 1 ? ExprKind::kIndexExpr : ExprKind::kIndexListExpr, x->pos);
    ix->x = x;
    if (args.size() == 1) {
      ix->y = args[0];
    } else {
      ix->list = Store(args);
    }
    f->type = ix;
  } else if (Is(Tok::kLParen)) {
    Expr* method = NewExpr(ExprKind::kFuncType, x->pos);
    ParseParameters(false, nullptr, nullptr, &method->fields);
    ParseResult();
    // The identifier node is reused as the only entry of the name list, and that non-empty list is
    // what distinguishes a method from an embedded element.
    f->names = arena_.Copy(&x, 1);
    f->type = method;
  } else {
    f->type = x;
  }
  return f;
}

// A union of terms: T1 | ~T2 | ...; `x` is the first term when already read.
Expr* Parser::EmbeddedElem(Expr* x) {
  if (!x) x = EmbeddedTerm();
  while (Is(Tok::kOr)) {
    Expr* bin = NewExpr(ExprKind::kBinaryExpr, x->pos);
    bin->op = Tok::kOr;
    bin->x = x;
    Next();
    bin->y = EmbeddedTerm();
    x = bin;
  }
  return x;
}

// A "~" applies to the single type after it, so ~A | B is read as (~A) | B, with the "|" left for
// EmbeddedElem.
Expr* Parser::EmbeddedTerm() {
  if (Is(Tok::kTilde)) {
    Expr* u = NewExpr(ExprKind::kUnaryExpr, pos());
    u->op = Tok::kTilde;
    Next();
    u->x = ParseType();
    return u;
  }
  Expr* t = TryIdentOrType();
  if (!t) ErrorExpected(pos(), "~ term or type");
  return t;
}

Expr* Parser::ParseFuncType() {
  Expr* fn = NewExpr(ExprKind::kFuncType, Expect(Tok::kFunc));
  // Must start as null, because ParseParameters writes it only when it meets a "[".
  FieldList* type_params = nullptr;
  uint32_t type_params_pos = 0;
  // Type parameters are accepted here only so that they can be rejected with a precise message at
  // their opening bracket, rather than a complaint about a missing "(".
  ParseParameters(true, &type_params, &type_params_pos, &fn->fields);
  if (type_params) ErrorAt(type_params_pos, "function type must have no type parameters");
  ParseResult();
  return fn;
}

Expr* Parser::ParseChanType() {
  Expr* ch = NewExpr(ExprKind::kChanType, pos());
  if (Is(Tok::kChan)) {
    Next();
    // An arrow straight after chan belongs to that chan, so "chan<- chan int" is a send channel
    // whose element is chan int. Plain chan leaves dir as NewExpr set it.
    if (Is(Tok::kArrow)) {
      Next();
      ch->dir = ChanDir::kSend;
    }
  } else {
    Expect(Tok::kArrow);
    Expect(Tok::kChan);
    ch->dir = ChanDir::kRecv;
  }
  ch->y = ParseType();
  return ch;
}

Expr* Parser::ParseMapType() {
  Expr* m = NewExpr(ExprKind::kMapType, Expect(Tok::kMap));
  Expect(Tok::kLBrack);
  m->x = ParseType();
  Expect(Tok::kRBrack);
  // The key type is in x and the value type in y, matching the other composite types, which keep
  // their element in y.
  m->y = ParseType();
  return m;
}

Expr* Parser::ParsePointerType() {
  Expr* star = NewExpr(ExprKind::kStarExpr, Expect(Tok::kMul));
  star->x = ParseType();
  return star;
}

Expr* Parser::ParseDotsType() {
  Expr* dots = NewExpr(ExprKind::kEllipsis, Expect(Tok::kEllipsis));
  // The element type in y sets this ellipsis apart from the one ParseArrayType makes for [...]E,
  // which has no operand.
  dots->y = ParseType();
  return dots;
}

// When type_params_ok is set, type_params and type_params_pos must both be valid pointers, since
// they are written without a check once "[" is seen. Without a bracket they are left untouched.
void Parser::ParseParameters(bool type_params_ok, FieldList** type_params, uint32_t* type_params_pos,
                             FieldList** params) {
  if (type_params_ok && Is(Tok::kLBrack)) {
    uint32_t open = pos();
    Next();
    FieldList* list = ParseParameterList(nullptr, nullptr, Tok::kRBrack);
    uint32_t close = Expect(Tok::kRBrack);
    if (list->list.empty()) ErrorAt(close, "empty type parameter list");
    *type_params = list;
    *type_params_pos = open;
  }
  Expect(Tok::kLParen);
  // An empty "()" gives a list without fields, not null, so it differs from the null that
  // ParseResult returns when there is no result at all.
  FieldList* list = Is(Tok::kRParen) ? arena_.New<FieldList>() : ParseParameterList(nullptr, nullptr, Tok::kRParen);
  Expect(Tok::kRParen);
  if (params) *params = list;
}

// Works in three steps: collect the entries as written, settle which identifiers are names and
// which are types, then group them into fields. name0 and type0 carry a first entry that the
// caller has already read, and the closing token selects ordinary or type parameters.
FieldList* Parser::ParseParameterList(Expr* name0, Expr* type0, Tok closing) {
  const bool type_params = closing == Tok::kRBrack;
  const uint32_t start = name0 ? name0->pos : pos();
  // Either member may be null at first. A lone identifier is stored as a name until the whole list
  // has been seen.
  struct Param {
    Expr* name;
    Expr* type;
  };
  List<Param> params;
  size_t named = 0;
  // A pending name0 forces the first pass even if the current token is already the closing one.
  while (name0 || (!Is(closing) && !Is(Tok::kEOF))) {
    Param p{nullptr, nullptr};
    if (type0) {
      p = {name0, type_params ? EmbeddedElem(type0) : type0};
    } else {
      ParseParamDecl(name0, type_params, p.name, p.type);
    }
    // The entry read by the caller counts once. Left set, it would be added again on each pass and
    // keep the loop alive.
    name0 = type0 = nullptr;
    if (p.name || p.type) {
      params.push_back(p);
      if (p.name && p.type) ++named;
    }
    if (!AtComma("parameter list", closing)) break;
    Next();
  }

  auto* result = arena_.New<FieldList>();
  if (params.empty()) return result;
  if (named == 0) {
    // No parameter has both a name and a type: the names are types.
    for (Param& p : params) {
      // In func(int, string) both identifiers were collected as names, so they move over to the
      // type side. Entries such as []int already have only a type.
      if (p.name) std::swap(p.name, p.type);
    }
    if (type_params) ErrorAt(start, "all type parameters must be named");
  } else if (named != params.size()) {
    // Some are named, so all must be: "a, b int" shares the type to the right.
    Expr* type = nullptr;
    bool ok = true;
    uint32_t missing = start;
    // Walks from right to left so that a lone name can take the type after it. For "a, b int, c
    // string", c sets string, b sets int, and a then receives int.
    for (size_t i = params.size(); i-- > 0;) {
      Param& p = params[i];
      if (p.type) {
        type = p.type;
        if (!p.name) {
          ok = false;
          missing = p.type->pos;
        }
      } else if (type) {
        p.type = type;
      } else {
        // A lone name with no type to its right, like the last entry of "a int, b", has nothing to
        // share.
        ok = false;
        missing = p.name->pos;
      }
    }
    if (!ok) {
      if (type_params) ErrorAt(missing, "all type parameters must be named");
      ErrorAt(start, "mixed named and unnamed parameters");
    }
  }

  // Consecutive named parameters of one type form one field.
  List<Field*> fields;
  for (size_t i = 0; i < params.size();) {
    size_t j = i + 1;
    // Compares node pointers, not spelling. In "a, b int, c int" the first two share one type node
    // and form one field, while c has its own node and gets a second field. Unnamed entries are
    // not merged.
    if (params[i].name) {
      while (j < params.size() && params[j].type == params[i].type) ++j;
    }
    List<Expr*> names;
    for (size_t k = i; k < j; ++k)
      if (params[k].name) names.push_back(params[k].name);
    Field* f = arena_.New<Field>();
    f->names = Store(names);
    f->type = params[i].type;
    fields.push_back(f);
    i = j;
  }
  result->list = arena_.Copy(fields);
  return result;
}

// One parameter: "name Type", "Type", "name ...Type", or in a type
// parameter list a constraint union. `name` is the name already read.
void Parser::ParseParamDecl(Expr* name, bool type_sets_ok, Expr*& param_name, Expr*& param_type) {
  // Both outputs stay null when no parameter can be read, and ParseParameterList then skips the
  // entry.
  param_name = param_type = nullptr;
  if (!name && type_sets_ok && Is(Tok::kTilde)) {
    param_type = EmbeddedElem(nullptr);
    return;
  }
  if (name || Is(Tok::kIdent)) {
    param_name = name ? name : ParseIdent();
    // The token after the identifier shows its role. If it starts a type, the identifier was a
    // name; if it continues one, the identifier belongs to the type.
    switch (tok_.tok) {
      case Tok::kIdent: case Tok::kMul: case Tok::kArrow: case Tok::kFunc: case Tok::kChan:
      case Tok::kMap: case Tok::kStruct: case Tok::kInterface: case Tok::kLParen:
        param_type = ParseType();
        break;
      case Tok::kLBrack: {
        Expr* field_name;
        param_type = ParseArrayFieldOrTypeInstance(param_name, field_name);
        // Null for an instance such as T[A], which makes the entry type only; for "p []E" it is p
        // again.
        param_name = field_name;
        break;
      }
      case Tok::kEllipsis:
        param_type = ParseDotsType();
        return;
      case Tok::kPeriod:
        param_type = ParseQualifiedIdent(param_name);
        // The identifier was the package in pkg.T and is now inside the selector, so it must not
        // count as a parameter name as well.
        param_name = nullptr;
        break;
      case Tok::kTilde:
        if (type_sets_ok) {
          param_type = EmbeddedElem(nullptr);
          return;
        }
        break;
      case Tok::kOr:
        if (type_sets_ok) {
          // In a type parameter list "P | Q" has no name: the identifier just read is the first
          // term of the union.
          param_type = EmbeddedElem(param_name);
          param_name = nullptr;
          return;
        }
        break;
      // A lone identifier stays a name without a type, because only the rest of the list can show
      // which it is.
      default:
        break;
    }
  } else {
    switch (tok_.tok) {
      case Tok::kMul: case Tok::kArrow: case Tok::kFunc: case Tok::kLBrack: case Tok::kChan:
      case Tok::kMap: case Tok::kStruct: case Tok::kInterface: case Tok::kLParen:
        param_type = ParseType();
        break;
      case Tok::kEllipsis:
        param_type = ParseDotsType();
        return;
      default:
        ErrorExpected(pos(), "')'");
    }
  }
  // Picks up the rest of a constraint whose first term was read as an ordinary type, as in "P
  // []int | string". The branches that return early have either read their union already or hold a
  // "..." type.
  if (type_sets_ok && Is(Tok::kOr) && param_type) param_type = EmbeddedElem(param_type);
}

FieldList* Parser::ParseResult() {
  // Tested before the type probe, so "(" after a signature opens a result list and is not taken as
  // a parenthesised type. A bare result type becomes a list with one unnamed field.
  if (Is(Tok::kLParen)) {
    FieldList* results;
    ParseParameters(false, nullptr, nullptr, &results);
    return results;
  }
  Expr* type = TryIdentOrType();
  if (!type) return nullptr;
  auto* list = arena_.New<FieldList>();
  Field* f = arena_.New<Field>();
  f->type = type;
  list->list = arena_.Copy(&f, 1);
  return list;
}

}  // namespace goast
