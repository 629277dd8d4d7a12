/*
 * Runs the Go parser over in-memory sources and small files on disk, checking the syntax tree it
 * builds and the exact text of its errors. Small helpers look a type up by name through the file's
 * flat list of type declarations and turn comment groups into strings, so that docs compare
 * against plain lists. The tests assert success before following the tree, because a failed parse
 * carries an error in place of a file. Later cases feed truncated, deeply nested and very large
 * sources, which have to end in a tree or a positioned error.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "goast/goast.h"

namespace {

using goast::ExprKind;

// A null group gives an empty list, so this cannot tell a missing comment from an empty one;
// checks for absence compare the group pointer with nullptr instead.
std::vector<std::string> Texts(const goast::CommentGroup* g) {
  std::vector<std::string> out;
  if (g)
    for (const goast::Comment& c : g->list) out.emplace_back(c.text);
  return out;
}

using V = std::vector<std::string>;

// Walks the declarations in source order and returns the first spec with that name, including
// types declared inside function bodies. Callers dereference the result directly, so a name the
// parser failed to record crashes the test rather than failing an expectation.
const goast::TypeSpec* Spec(const goast::File& f, std::string_view name) {
  for (const goast::TypeDecl* d : f.type_decls)
    for (const goast::TypeSpec* s : d->specs)
      if (s->name->name == name) return s;
  return nullptr;
}

// Returns the enclosing declaration rather than the spec. Inside a parenthesized group the names
// share one declaration: "A" and "B" below both lead to the one documented "// group doc".
const goast::TypeDecl* DeclOf(const goast::File& f, std::string_view name) {
  for (const goast::TypeDecl* d : f.type_decls)
    for (const goast::TypeSpec* s : d->specs)
      if (s->name->name == name) return d;
  return nullptr;
}

TEST(Parser, DocCommentsOfTypesAndFields) {
  // The layout of this source is part of the test: blank lines, and comments sharing a line with
  // code, decide which node a comment belongs to. Reformatting it changes the expected results.
  auto file = goast::ParseSource("m.go", R"(// Package model.
package model

import (
	"time"
	db "database/sql"
)

// User is a model.
// @Entity tableName="users"
type User struct { // after the brace
	// @PrimaryKey
	ID uint64 `json:"id"` // trailing

	// first
	/* second */
	Name, Alias string

	Skip int
	// floating, a blank line follows

	Email string
	Born  *time.Time
	*db.DB
}

// detached

type NoDoc struct{}

/* same line */ type Inline struct{}

// group doc
type (
	// spec doc
	A struct{}
	B int
)

func (u *User) Method() {
	// local doc
	type Local struct{ X int }
	_ = func() {
		// deeper
		type Deeper struct{}
	}
}
)");
  // The assertion has to stop the test here, since the next line dereferences the result.
  ASSERT_TRUE(file.ok()) << file.error().message();
  const goast::File& f = *file;
  EXPECT_EQ(f.package_name, "model");
  ASSERT_EQ(f.imports.size(), 2u);
  EXPECT_EQ(f.imports[1].name, "db");
  // An import path keeps its quotes, as written in the source.
  EXPECT_EQ(f.imports[1].path, "\"database/sql\"");

  // Every type declaration, at any depth, in source order.
  std::vector<std::string> order;
  // Takes the first spec of each declaration only, so "B", the second spec of the group with "A",
  // is not in the expected list.
  for (const goast::TypeDecl* d : f.type_decls) order.emplace_back(d->specs[0]->name->name);
  EXPECT_EQ(order, (V{"User", "NoDoc", "Inline", "A", "Local", "Deeper"}));

  EXPECT_EQ(Texts(DeclOf(f, "User")->doc), (V{"// User is a model.", "// @Entity tableName=\"users\""}));
  // The blank line after "// detached" cuts it off from the type.
  EXPECT_EQ(DeclOf(f, "NoDoc")->doc, nullptr);
  // A doc comment has to end on the line before the declaration; this one ends on the same line.
  EXPECT_EQ(DeclOf(f, "Inline")->doc, nullptr);
  // In a parenthesized group, the comment above the keyword belongs to the declaration and the one
  // inside belongs to the spec below it.
  EXPECT_EQ(Texts(DeclOf(f, "A")->doc), (V{"// group doc"}));
  EXPECT_EQ(Texts(Spec(f, "A")->doc), (V{"// spec doc"}));
  EXPECT_EQ(Spec(f, "B")->doc, nullptr);
  EXPECT_EQ(Texts(DeclOf(f, "Local")->doc), (V{"// local doc"}));
  EXPECT_EQ(Texts(DeclOf(f, "Deeper")->doc), (V{"// deeper"}));

  const goast::Expr* st = Spec(f, "User")->type;
  ASSERT_EQ(st->kind, ExprKind::kStructType);
  auto fields = st->fields->list;
  // Six entries for seven names and types: "Name, Alias string" is a single field with two names.
  ASSERT_EQ(fields.size, 6u);
  EXPECT_EQ(Texts(fields[0]->doc), (V{"// @PrimaryKey"}));
  // A comment after the field on its own line is stored apart from the doc. The one after the
  // opening brace of the struct must not turn up in either place.
  EXPECT_EQ(Texts(fields[0]->comment), (V{"// trailing"}));
  EXPECT_EQ(fields[0]->tag->name, "`json:\"id\"`");
  // Line and block comments on adjacent lines form one group, in source order.
  EXPECT_EQ(Texts(fields[1]->doc), (V{"// first", "/* second */"}));
  ASSERT_EQ(fields[1]->names.size, 2u);
  EXPECT_EQ(fields[1]->names[1]->name, "Alias");
  EXPECT_EQ(fields[2]->doc, nullptr);
  EXPECT_EQ(fields[3]->doc, nullptr);  // the floating comment is separated by a blank line
  // "*time.Time" is read from the outside in: a star whose operand is a selector, which holds
  // "Time" as its own name and "time" as its operand.
  EXPECT_EQ(fields[4]->type->kind, ExprKind::kStarExpr);
  EXPECT_EQ(fields[4]->type->x->kind, ExprKind::kSelectorExpr);
  EXPECT_EQ(fields[4]->type->x->x->name, "time");
  EXPECT_EQ(fields[4]->type->x->name, "Time");
  EXPECT_TRUE(fields[5]->names.empty());  // embedded

  // Only top-level declarations are listed here. Local and Deeper sit inside the method, so they
  // appear in type_decls but not in this count.
  ASSERT_EQ(f.decls.size(), 6u);  // imports, four type declarations, the method
  EXPECT_EQ(f.decls.back().keyword, goast::Tok::kFunc);
  EXPECT_EQ(f.decls.back().names[0]->name, "Method");
  ASSERT_NE(f.decls.back().receiver, nullptr);
  // The receiver is a field list like that of a struct, with the pointer kept in the type of its
  // one field.
  EXPECT_EQ(f.decls.back().receiver->list[0]->type->kind, ExprKind::kStarExpr);
}

TEST(Parser, CarriageReturnsLeaveComments) {
  // With "\r\n" line ends, a scanner that kept the carriage return would leave it at the end of
  // the comment text, and the comparison below would fail.
  auto file = goast::ParseSource("m.go", "package m\r\n\r\n// @Entity tableName=\"a\"\r\ntype A struct {\r\n\tID int\r\n}\r\n");
  ASSERT_TRUE(file.ok()) << file.error().message();
  EXPECT_EQ(Texts(file->type_decls[0]->doc), (V{"// @Entity tableName=\"a\""}));
}

TEST(Parser, FieldTypeKinds) {
  // Differs from the second source only in the last field, so the failure can come from nothing
  // but the "...".
  auto file = goast::ParseSource("m.go", R"(package m
type T struct {
	A [2]int
	B []string
	C map[string]int
	D func(int) error
	E chan<- int
	F struct{}
	G interface{ M() }
	H List[int]
	I Pair[int, string]
	J (int)
	K ...int
}
)");
  // "K ...int" is not valid in a struct.
  ASSERT_FALSE(file.ok());
  // The same fields with a valid last one, which also covers the receive-only channel beside the
  // send-only channel of E.
  file = goast::ParseSource("m.go", R"(package m
type T struct {
	A [2]int
	B []string
	C map[string]int
	D func(int) error
	E chan<- int
	F struct{}
	G interface{ M() }
	H List[int]
	I Pair[int, string]
	J (int)
	K <-chan int
}
)");
  ASSERT_TRUE(file.ok()) << file.error().message();
  std::vector<std::string> kinds;
  // Collects one name per field, in source order, so the expected list lines up with A to K.
  // Arrays and slices share a kind, one type argument gives IndexExpr and two give IndexListExpr,
  // and the parentheses around J stay in the tree as a node.
  for (const goast::Field* field : file->type_decls[0]->specs[0]->type->fields->list)
    kinds.emplace_back(goast::GoNodeName(field->type->kind));
  EXPECT_EQ(kinds, (V{"*ast.ArrayType", "*ast.ArrayType", "*ast.MapType", "*ast.FuncType", "*ast.ChanType",
                      "*ast.StructType", "*ast.InterfaceType", "*ast.IndexExpr", "*ast.IndexListExpr",
                      "*ast.ParenExpr", "*ast.ChanType"}));
}

// Constructs whose reading depends on context; all valid.
TEST(Parser, AcceptsTrickyValidGo) {
  // Several lines here turn on one character. "Arr [N * 2]int" is an array whose length is a
  // product, while the comma in "G[P *C,] int" makes the brackets a type parameter list. The
  // parentheses around the struct literal in the if statement keep its brace from being taken as
  // the start of the body.
  const char* src = R"(package p

import . "fmt"

type (
	Num interface{ ~int | ~float64 }
	Tree[T any] struct{ Left, Right *Tree[T] }
	Arr [N * 2]int
	G[P *C,] int
	H[P *struct{} | int] struct{}
	Ch <-chan <-chan int
)

const (
	A = iota
	B
	N = 4
)

var x, y = 1, 2

func Map[K comparable, V any](m map[K]V, f func(V) V) (out map[K]V) {
	for k, v := range m {
		out[k] = f(v)
	}
	return
}

func (t *Tree[T]) Walk(visit func(T) bool) {}

func f() (int, error) {
	if v := (struct{ a int }{1}); v.a > 0 {
	}
	for i := 0; i < 10; i++ {
		if x == (T{}) {
			continue
		}
	}
	for range []int{1} {
	}
	switch y := interface{}(x).(type) {
	case int, []string, nil:
		_ = y
	}
	select {
	case v, ok := <-ch:
		_, _ = v, ok
	case ch <- 1:
	default:
	}
outer:
	for {
		break outer
	}
	go func() {}()
	defer f()
	s := x[1:2:3]
	_ = s[:]
	var _ = [...]string{0: "a", 2: "c"}
	_ = map[string][]int{"a": {1, 2}}
	_ = (<-chan int)(nil)
	_ = 'x' + 0x1p-2 + 1i
	p := &Tree[int]{}
	*p = Tree[int]{}
	Println(x &^ y << 2)
	return 0, nil
}
)";
  // Only syntax is judged: "ch" is never declared and x, set to 1, is sliced, yet the source has
  // to be accepted.
  auto file = goast::ParseSource("p.go", src);
  EXPECT_TRUE(file.ok()) << file.error().message();
}

TEST(Parser, SyntaxErrorsNameFileLineAndColumn) {
  struct Case {
    const char* src;
    // The complete message, compared character for character, so a changed wording or a shifted
    // column fails the case.
    const char* want;
  } cases[] = {
      {"", "t.go:1:1: expected 'package', found 'EOF'"},
      {"package p\nfunc f() {", "t.go:2:11: expected '}', found 'EOF'"},
      {"package p\ntype T struct {\n\tA int", "t.go:3:7: expected '}', found 'EOF'"},
      {"package p\nvar s = \"abc", "t.go:2:9: string literal not terminated"},
      {"package p\n/* open", "t.go:2:1: comment not terminated"},
      {"package p\nfunc f[]() {}", "t.go:2:8: empty type parameter list"},
      {"package p\ntype T[P, Q] int", "t.go:2:8: all type parameters must be named"},
      {"package p\nfunc f(a int, string) {}", "t.go:2:8: mixed named and unnamed parameters"},
      {"package p\nconst c int", "t.go:2:7: missing constant value"},
      {"package p\nvar v", "t.go:2:5: missing variable type or initialization"},
      {"package p\nfunc f() { go f }", "t.go:2:16: function must be invoked in go statement"},
      {"package p\nfunc f() { _ = x[1:2:] }", "t.go:2:21: 3rd index required in 3-index slice"},
      {"package p\nimport \"a b\"", "t.go:2:8: invalid import path: \"a b\""},
      {"package p\nfunc f() { if x := 1 {} }",
       "t.go:2:15: expected boolean expression, found assignment (missing parentheses around composite literal?)"},
      {"package p\nfunc f() { for a, b, c := range x {} }", "t.go:2:22: expected at most 2 expressions"},
      {"package p\nfunc f() { switch x = y.(type) {} }", "t.go:2:21: expected ':=', found '='"},
      {"package p\nfunc f() { f(a\n) }", "t.go:2:15: missing ',' before newline in argument list"},
      {"package p\nfunc f() {}\nimport \"x\"", "t.go:3:1: expected declaration, found 'import'"},
      {"package p\nfunc (r T) m[P any]() {}", "t.go:2:13: method must have no type parameters"},
      {"package p\ntype I interface{ m[P any]() }", "t.go:2:20: interface method must have no type parameters"},
      {"package p\nvar x = [...]int", "t.go:2:9: expected expression"},
      {"package p\nfunc f() { 1: }", "t.go:2:13: illegal label declaration"},
      {"package p\nfunc f() { x.(type) := 1 }", "t.go:2:12: expected identifier on left side of :="},
      {"package p\nfunc f() { var x = (T){} }", "t.go:2:21: cannot parenthesize type in composite literal"},
      {"package p\nfunc f()\n{}", "t.go:3:1: unexpected semicolon or newline before {"},
      {"package p\nfunc f() { if x\n{} }", "t.go:2:16: unexpected newline, expecting { after if clause"},
      {"package p\nfunc f() { if T{} {} }", "t.go:2:19: expected ';', found '{'"},
      {"package p\ntype T struct{ a, }", "t.go:2:19: expected 'IDENT', found '}'"},
      {"package p\nvar x = 1 +", "t.go:2:12: expected operand, found 'EOF'"},
  };
  for (const auto& c : cases) {
    // Each source goes in under the same name, which is why the expected texts all begin with
    // "t.go".
    auto file = goast::ParseSource("t.go", c.src);
    ASSERT_FALSE(file.ok()) << c.src;
    EXPECT_EQ(file.error().message(), c.want) << c.src;
  }
}

TEST(Parser, HostileInputFailsCleanly) {
  // Deep nesting of every recursive form ends in one error, not a crash.
  for (std::string_view open : {"(", "[]", "*", "-", "{", "func(){", "struct{a "}) {
    std::string src = "package p\nvar x = ";
    // 200000 levels are meant to be far more than the call stack could hold if every level took
    // further recursive calls.
    for (int i = 0; i < 200000; ++i) src.append(open);
    auto file = goast::ParseSource("deep.go", src);
    ASSERT_FALSE(file.ok()) << open;
    // Checks just the file and line, since the column reached depends on the width of the repeated
    // text.
    EXPECT_TRUE(file.error().message().starts_with("deep.go:2:")) << file.error().message();
  }
  // A long else-if chain is not nesting.
  std::string chain = "package p\nfunc f(x int) {\n\tif x == 0 {\n";
  // Adds 4999 branches to the first if. A parser that counted each else-if as one level deeper
  // would run into its nesting limit on this flat code.
  for (int i = 1; i < 5000; ++i) chain += "\t} else if x == " + std::to_string(i) + " {\n";
  chain += "\t}\n}\n";
  EXPECT_TRUE(goast::ParseSource("chain.go", chain).ok());

  // Every prefix of a valid file either parses or fails with a positioned error.
  const std::string good = "package p\n\n// T doc\ntype T struct {\n\tA []int `json:\"a\"`\n}\n\nfunc f() { _ = T{A: nil} }\n";
  // Runs from the empty string to the whole text, both included, and so cuts inside the comment,
  // the tag and the composite literal as well as between tokens.
  for (size_t n = 0; n <= good.size(); ++n) {
    auto file = goast::ParseSource("cut.go", good.substr(0, n));
    if (!file.ok()) {
      EXPECT_TRUE(file.error().message().starts_with("cut.go:")) << file.error().message();
    }
  }
}

TEST(Parser, LargeInput) {
  std::string big = "package p\n";
  // The same type name is repeated on purpose without harm: the parser does not reject duplicate
  // declarations.
  const std::string unit = "// doc\ntype T struct {\n\tA int\n\tB *string\n}\n";
  while (big.size() < 8u << 20) big += unit;
  // The 10 bytes are the length of "package p\n", so the division is exact. With a unit of 43
  // bytes, the loop stops at 8388622 bytes, which gives 195084 types. It has to be computed before
  // the string is moved into the parser.
  const size_t types = (big.size() - 10) / unit.size();
  auto file = goast::ParseSource("big.go", std::move(big));
  ASSERT_TRUE(file.ok()) << file.error().message();
  EXPECT_EQ(file->type_decls.size(), types);

  // 50 MB of bad input fail with one positioned line, without delay.
  const std::string filler(50u << 20, 'x');
  struct Case {
    std::string src, want;
  } cases[] = {
      {std::string(50u << 20, '\x01'), "noise.go:1:1: illegal character U+0001"},
      {"package p\n/*" + filler, "noise.go:2:1: comment not terminated"},
      {"package p\nvar s = `" + filler, "noise.go:2:9: raw string literal not terminated"},
      {"package p\nvar s = \"" + filler, "noise.go:2:9: string literal not terminated"},
      {"package p\nvar " + filler + " int\n}", "noise.go:3:1: expected declaration, found '}'"},
  };
  // Not const, so that the move below hands over the 50 MB string instead of copying it.
  for (auto& c : cases) {
    auto bad = goast::ParseSource("noise.go", std::move(c.src));
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().message(), c.want);
  }
}

TEST(Parser, FileErrorsNameTheFile) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("goast_test_" + std::to_string(::getpid()));
  fs::create_directories(dir / "dir.go");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before it is parsed.
  std::ofstream(dir / "ok.go") << "package p\n";
  EXPECT_TRUE(goast::ParseFile((dir / "ok.go").string()).ok());

  auto missing = goast::ParseFile((dir / "missing.go").string());
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message(), "open " + (dir / "missing.go").string() + ": no such file or directory");
  // A directory can be opened for reading on Linux and fails only at the read, so this message
  // starts with "read" where the missing file gives "open".
  auto directory = goast::ParseFile((dir / "dir.go").string());
  ASSERT_FALSE(directory.ok());
  EXPECT_EQ(directory.error().message(), "read " + (dir / "dir.go").string() + ": is a directory");
  fs::remove_all(dir);
}

}  // namespace
