// The syntax tree of a Go source file, as far as this tool needs it: every
// expression and type is kept (so that type expressions can be inspected),
// statements are only checked, and declarations of types are collected from
// every depth. Nodes live in the file's arena and point into its source text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "goast/arena.h"
#include "goast/token.h"

namespace goast {

struct Comment {
  uint32_t offset;
  std::string_view text;  // with its "//" or "/*" and "*/", carriage returns removed
};

// Comments with no blank line and no token between them.
struct CommentGroup {
  Span<Comment> list;
};

struct FieldList;

enum class ExprKind : uint8_t {
  kBad,
  kIdent,
  kEllipsis,
  kBasicLit,
  kFuncLit,
  kCompositeLit,
  kParenExpr,
  kSelectorExpr,
  kIndexExpr,
  kIndexListExpr,
  kSliceExpr,
  kTypeAssertExpr,
  kCallExpr,
  kStarExpr,
  kUnaryExpr,
  kBinaryExpr,
  kKeyValueExpr,
  kArrayType,
  kStructType,
  kFuncType,
  kInterfaceType,
  kMapType,
  kChanType,
};

// The kind's name as Go's own syntax tree calls its node type ("*ast.ArrayType").
std::string_view GoNodeName(ExprKind kind);

enum class ChanDir : uint8_t { kBoth, kSend, kRecv };

// One expression or type. Which members are used depends on the kind:
//   kIdent        name
//   kBasicLit     name (the literal's text), op (its token)
//   kSelectorExpr x, name (the selected identifier)
//   kStarExpr, kParenExpr, kUnaryExpr (op)   x
//   kBinaryExpr   x, op, y
//   kKeyValueExpr x (key), y (value)
//   kIndexExpr    x, y (index); kIndexListExpr x, list
//   kSliceExpr    x
//   kTypeAssertExpr x, y (the asserted type; null for x.(type))
//   kCallExpr     x (function), list (arguments)
//   kCompositeLit x (type; null when elided), list (elements)
//   kEllipsis     y (element type; null inside calls and literals)
//   kArrayType    x (length; null for a slice; kEllipsis for [...]T), y (element)
//   kMapType      x (key), y (value)
//   kChanType     dir, y (element)
//   kStructType, kInterfaceType  fields
//   kFuncType, kFuncLit  fields (parameters)
struct Expr {
  ExprKind kind = ExprKind::kBad;
  Tok op = Tok::kIllegal;
  ChanDir dir = ChanDir::kBoth;
  uint32_t pos = 0;  // offset of the first byte
  std::string_view name;
  Expr* x = nullptr;
  Expr* y = nullptr;
  Span<Expr*> list;
  FieldList* fields = nullptr;
};

struct Field {
  const CommentGroup* doc = nullptr;      // lines directly above the field
  Span<Expr*> names;                      // identifiers; empty for an embedded field
  Expr* type = nullptr;
  Expr* tag = nullptr;                    // string literal or null
  const CommentGroup* comment = nullptr;  // trailing comment on the same line
};

struct FieldList {
  Span<Field*> list;
};

struct TypeSpec {
  const CommentGroup* doc = nullptr;  // only inside a parenthesised group
  Expr* name = nullptr;
  FieldList* type_params = nullptr;
  bool alias = false;  // type A = B
  Expr* type = nullptr;
  const CommentGroup* comment = nullptr;
};

// A "type" declaration, single or grouped.
struct TypeDecl {
  uint32_t pos = 0;                   // offset of the "type" keyword
  const CommentGroup* doc = nullptr;  // the group directly above the keyword
  Span<TypeSpec*> specs;
};

struct ImportSpec {
  std::string_view name;  // empty, "." , "_" or a package name
  std::string_view path;  // the literal, quotes included
};

// A top-level declaration, reduced to what callers look at.
struct Decl {
  Tok keyword = Tok::kIllegal;        // kImport, kConst, kVar, kType or kFunc
  uint32_t pos = 0;
  const CommentGroup* doc = nullptr;
  Span<Expr*> names;                  // declared identifiers (the function's name for kFunc)
  FieldList* receiver = nullptr;      // methods only
  const TypeDecl* type_decl = nullptr;  // kType only
};

class File {
 public:
  File(std::string path, std::string source);
  File(File&&) = default;
  File& operator=(File&&) = default;

  const std::string& path() const { return *path_; }
  std::string_view source() const { return *source_; }

  std::string_view package_name;
  std::vector<ImportSpec> imports;
  std::vector<Decl> decls;
  // Every type declaration of the file, at any depth, in source order.
  std::vector<const TypeDecl*> type_decls;
  // Every comment group, in source order.
  std::vector<const CommentGroup*> comments;

  Arena& arena() { return *arena_; }
  // 1-based line and byte column of an offset.
  void Position(uint32_t offset, int& line, int& column) const;

 private:
  std::unique_ptr<std::string> path_;
  std::unique_ptr<std::string> source_;
  std::unique_ptr<Arena> arena_;
};

}  // namespace goast
