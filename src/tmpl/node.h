// The parse tree. Nodes live in the arena of the Source they were parsed
// from and point at its text; a node's String() gives it back in template
// syntax, as error messages quote it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tmpl/value.h"

namespace tmpl {

struct Node;

// One parsed text: the text, the name it was parsed under (errors show
// it) and every node made from it.
struct Source {
  std::string name;
  std::string text;
  std::deque<std::unique_ptr<Node>> arena;

  template <typename N, typename... A>
  N* Make(A&&... args) {
    auto node = std::make_unique<N>(std::forward<A>(args)...);
    N* raw = node.get();
    raw->source = this;
    arena.push_back(std::move(node));
    return raw;
  }
};

enum class NodeType : uint8_t {
  kText,
  kAction,
  kBool,
  kBreak,
  kChain,
  kCommand,
  kContinue,
  kDot,
  kField,
  kIdentifier,
  kIf,
  kList,
  kNil,
  kNumber,
  kPipe,
  kRange,
  kString,
  kTemplate,
  kVariable,
  kWith,
  kComment,
  // Only while parsing: the {{else}} and {{end}} that close a list.
  kElse,
  kEnd,
};

struct Node {
  explicit Node(NodeType t, size_t p) : type(t), pos(p) {}
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  virtual void Write(std::string& out) const = 0;
  std::string String() const {
    std::string out;
    Write(out);
    return out;
  }

  NodeType type;
  size_t pos;  // byte offset in the source text
  const Source* source = nullptr;
};

struct ListNode : Node {
  explicit ListNode(size_t p) : Node(NodeType::kList, p) {}
  void Write(std::string& out) const override;
  std::vector<Node*> nodes;
};

struct TextNode : Node {
  TextNode(size_t p, std::string_view t) : Node(NodeType::kText, p), text(t) {}
  void Write(std::string& out) const override { out += text; }
  std::string_view text;
};

struct CommentNode : Node {
  CommentNode(size_t p, std::string_view t) : Node(NodeType::kComment, p), text(t) {}
  void Write(std::string& out) const override;
  std::string_view text;
};

struct CommandNode;
struct VariableNode;

// A pipeline with its declarations: $x := a | b c.
struct PipeNode : Node {
  PipeNode(size_t p, int l) : Node(NodeType::kPipe, p), line(l) {}
  void Write(std::string& out) const override;
  int line;
  bool is_assign = false;  // $x = ..., not $x := ...
  std::vector<VariableNode*> decl;
  std::vector<CommandNode*> cmds;
};

struct ActionNode : Node {
  ActionNode(size_t p, int l, PipeNode* pp) : Node(NodeType::kAction, p), line(l), pipe(pp) {}
  void Write(std::string& out) const override;
  int line;
  PipeNode* pipe;
};

// One stage of a pipeline: an operand followed by its arguments.
struct CommandNode : Node {
  explicit CommandNode(size_t p) : Node(NodeType::kCommand, p) {}
  void Write(std::string& out) const override;
  std::vector<Node*> args;
};

// A function name.
struct IdentifierNode : Node {
  IdentifierNode(size_t p, std::string_view i, const Func* f)
      : Node(NodeType::kIdentifier, p), ident(i), func(f) {}
  void Write(std::string& out) const override { out += ident; }
  std::string_view ident;
  const Func* func;  // the function the name stood for when parsed
};

// $x, $x.Field.Method; ident[0] is the variable name with its "$".
struct VariableNode : Node {
  explicit VariableNode(size_t p) : Node(NodeType::kVariable, p) {}
  void Write(std::string& out) const override;
  std::vector<std::string_view> ident;
};

struct DotNode : Node {
  explicit DotNode(size_t p) : Node(NodeType::kDot, p) {}
  void Write(std::string& out) const override { out += '.'; }
};

struct NilNode : Node {
  explicit NilNode(size_t p) : Node(NodeType::kNil, p) {}
  void Write(std::string& out) const override { out += "nil"; }
};

// .A.B.C, names without their dots.
struct FieldNode : Node {
  explicit FieldNode(size_t p) : Node(NodeType::kField, p) {}
  void Write(std::string& out) const override;
  std::vector<std::string_view> ident;
};

// Fields after a term that is not dot or a variable: (pipeline).A.B.
struct ChainNode : Node {
  ChainNode(size_t p, Node* n) : Node(NodeType::kChain, p), node(n) {}
  void Write(std::string& out) const override;
  Node* node;
  std::vector<std::string_view> field;
};

struct BoolNode : Node {
  BoolNode(size_t p, bool v) : Node(NodeType::kBool, p), value(v) {}
  void Write(std::string& out) const override { out += value.AsBool() ? "true" : "false"; }
  Value value;
};

// A number constant: an int, a float, or (not supported in execution) a
// complex number.
struct NumberNode : Node {
  NumberNode(size_t p, std::string_view t) : Node(NodeType::kNumber, p), text(t) {}
  void Write(std::string& out) const override { out += text; }
  std::string_view text;
  Value value;
  bool complex = false;    // a complex constant: not supported in execution
  bool overflows = false;  // an integer beyond int64
};

struct StringNode : Node {
  StringNode(size_t p, std::string_view q, std::string t)
      : Node(NodeType::kString, p), quoted(q), text(std::move(t)) {
    value = Value::Borrow(text);
  }
  void Write(std::string& out) const override { out += quoted; }
  std::string_view quoted;
  std::string text;
  Value value;
};

// if, range and with: pipeline, body and optional else.
struct BranchNode : Node {
  BranchNode(NodeType t, size_t p, int l) : Node(t, p), line(l) {}
  void Write(std::string& out) const override;
  int line;
  PipeNode* pipe = nullptr;
  ListNode* list = nullptr;
  ListNode* else_list = nullptr;
};

struct BreakNode : Node {
  BreakNode(size_t p, int l) : Node(NodeType::kBreak, p), line(l) {}
  void Write(std::string& out) const override { out += "{{break}}"; }
  int line;
};

struct ContinueNode : Node {
  ContinueNode(size_t p, int l) : Node(NodeType::kContinue, p), line(l) {}
  void Write(std::string& out) const override { out += "{{continue}}"; }
  int line;
};

// {{template "name" pipeline}}.
struct TemplateNode : Node {
  TemplateNode(size_t p, int l, std::string n) : Node(NodeType::kTemplate, p), line(l), name(std::move(n)) {}
  void Write(std::string& out) const override;
  int line;
  std::string name;
  PipeNode* pipe = nullptr;
};

// Parse-time markers for {{else}} and {{end}}.
struct MarkerNode : Node {
  MarkerNode(NodeType t, size_t p) : Node(t, p) {}
  void Write(std::string& out) const override {
    out += type == NodeType::kElse ? "{{else}}" : "{{end}}";
  }
};

// True when the tree holds nothing but space, comments and empty lists: a
// template so defined does not replace one that has content.
bool IsEmptyTree(const Node* node);

}  // namespace tmpl
