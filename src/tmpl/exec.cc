/*
 * Executes a parsed template tree against a data value and appends the resulting text to the
 * caller's output buffer. ExecuteTree builds one State per run, whose Walk handles statements and
 * hands their expressions to EvalPipeline, which feeds the value of each command to the next as
 * its last argument. Field access and function calls meet in EvalCall. Variables and call
 * arguments live on two shared stacks, vars_ and args_, which a scope or call cuts back to the
 * size it found. Errorf reports a failure by throwing ExecError through the whole walk, and
 * ExecuteTree turns that into a base::Error.
 */
#include "tmpl/exec.h"

#include <exception>
#include <vector>

#include <fmt/core.h>

#include "base/quote.h"
#include "tmpl/convert.h"
#include "tmpl/print.h"
#include "tmpl/stack.h"

namespace tmpl {

namespace {

// Nested {{template}} calls beyond this are refused (runaway recursion).
constexpr int kMaxTemplateDepth = 1000;
// Output is handed to a stream in pieces of about this size.
constexpr size_t kFlushSize = 32 * 1024;

// Not derived from std::exception, so the handler around func.Call in EvalCall cannot mistake it
// for an error raised by the called function.
struct ExecError {
  std::string message;
  // Set when a called function failed, so that ExecuteTree can wrap the original error; empty
  // otherwise.
  base::Error cause;
};

// How a statement ended. Break and continue travel as return values rather than exceptions, so the
// if and with scopes they pass through still cut vars_ back.
enum class Flow { kNormal, kBreak, kContinue };

using Args = std::span<Node* const>;

// Holds the state of a single execution. An error leaves vars_, args_, frame_ and depth_ as they
// were at the throw, so a State must not be reused after one.
class State {
 public:
  State(const TemplateSet& set, Output& out) : set_(set), out_(out), buf_(out.buffer) {}

  // "$" is pushed first, at index 0 where frame_ starts, so the root template finds its data under
  // that name.
  void Run(const Tree& tree, const Value& data) {
    tree_ = &tree;
    vars_.push_back(Variable{"$", data});
    Walk(data, tree.root);
  }

  void Flush() {
    // Without a flush callback the output simply stays in out.buffer for the caller to read.
    if (out_.flush && !buf_.empty()) out_.flush(buf_);
  }

 private:
  struct Variable {
    std::string_view name;
    Value value;
  };

  // --- Errors.

  [[noreturn]] void Errorf(std::string message, base::Error cause = {}) {
    // The position comes from node_, so code about to fail must first point node_ at the node to
    // blame. Before a node has been visited only the template name can be given.
    std::string full;
    if (!node_) {
      full = fmt::format("template: {}: {}", tree_->name, message);
    } else {
      full = fmt::format("template: {}: executing {} at <{}>: {}", Location(node_), base::Quote(tree_->name),
                         node_->String(), message);
    }
    throw ExecError{std::move(full), std::move(cause)};
  }

  // NAME:LINE:COL of a node, the column counted in bytes from 0.
  static std::string Location(const Node* node) {
    // For the text "ab\n{{x}}" and pos 5, the text before is "ab\n{{" with its last newline at 2,
    // so the column is 5 - 3 = 2 and the line is 2. On the first line there is no newline and the
    // column is pos itself.
    std::string_view text = node->source->text;
    // Clamped because substr throws when the start lies past the end, and to keep the column
    // within the text.
    size_t pos = std::min(node->pos, text.size());
    std::string_view before = text.substr(0, pos);
    size_t nl = before.rfind('\n');
    size_t col = nl == std::string_view::npos ? pos : pos - (nl + 1);
    size_t line = 1;
    for (char c : before)
      if (c == '\n') ++line;
    return fmt::format("{}:{}:{}", node->source->name, line, col);
  }

  // Recursion on input (templates calling templates, nesting) stops before
  // the stack runs out.
  void CheckStack() {
    if (stack_.Exhausted()) Errorf("exceeded maximum template depth: out of stack");
  }

  // --- Output.

  void Emit(std::string_view s) {
    buf_.append(s);
    // The check follows the append, so a piece can exceed kFlushSize by the length of the last
    // string.
    if (out_.flush && buf_.size() >= kFlushSize) Flush();
  }

  void PrintValue(const Node* node, const Value& v) {
    switch (v.kind()) {
      case Kind::kString: Emit(v.AsString()); return;
      case Kind::kInvalid: Emit("<no value>"); return;
      case Kind::kFunc:
        // Errorf names node_, which evaluation may have left at some inner node, so it is set back
        // to the action being printed.
        node_ = node;
        Errorf(fmt::format("can't print {} of type {}", node->String(), v.TypeName()));
      default:
        // Formats straight into the buffer without a temporary string, which bypasses Emit and so
        // needs its own flush check.
        AppendValue(buf_, v);
        if (out_.flush && buf_.size() >= kFlushSize) Flush();
        return;
    }
  }

  // --- Variables.

  const Value& VarValue(std::string_view name) {
    // Searches from the newest variable down, so an inner declaration hides an outer one of the
    // same name. With 5 variables and frame_ 3 it looks at 4 and then 3; the caller's variables
    // below frame_ stay invisible to the called template.
    for (size_t i = vars_.size(); i-- > frame_;)
      if (vars_[i].name == name) return vars_[i].value;
    Errorf(fmt::format("undefined variable: {}", name));
  }

  // Changes the innermost variable of that name in place, so an assignment inside an if or range
  // body is still visible after the body ends.
  void SetVar(std::string_view name, const Value& value) {
    for (size_t i = vars_.size(); i-- > frame_;) {
      if (vars_[i].name == name) {
        vars_[i].value = value;
        return;
      }
    }
    Errorf(fmt::format("undefined variable: {}", name));
  }

  // --- Statements.

  Flow Walk(const Value& dot, const Node* node) {
    switch (node->type) {
      case NodeType::kText: Emit(static_cast<const TextNode*>(node)->text); return Flow::kNormal;
      case NodeType::kAction: {
        auto* action = static_cast<const ActionNode*>(node);
        Value v = EvalPipeline(dot, action->pipe);
        // A pipeline that declares or assigns variables prints nothing.
        if (action->pipe->decl.empty()) PrintValue(action, v);
        return Flow::kNormal;
      }
      case NodeType::kList:
        for (const Node* n : static_cast<const ListNode*>(node)->nodes) {
          Flow flow = Walk(dot, n);
          // Skips the rest of the list and passes the break or continue outward, until the pass of
          // an enclosing range receives it.
          if (flow != Flow::kNormal) return flow;
        }
        return Flow::kNormal;
      case NodeType::kIf:
      case NodeType::kWith: return WalkIfOrWith(dot, static_cast<const BranchNode*>(node));
      case NodeType::kRange: return WalkRange(dot, static_cast<const BranchNode*>(node));
      case NodeType::kTemplate: WalkTemplate(dot, static_cast<const TemplateNode*>(node)); return Flow::kNormal;
      case NodeType::kBreak: return Flow::kBreak;
      case NodeType::kContinue: return Flow::kContinue;
      case NodeType::kComment: return Flow::kNormal;
      default:
        node_ = node;
        Errorf(fmt::format("unknown node: {}", node->String()));
    }
  }

  Flow WalkIfOrWith(const Value& dot, const BranchNode* node) {
    CheckStack();
    // Taken before the pipeline runs, so a variable declared in the condition is visible in both
    // branches and gone after them.
    size_t mark = vars_.size();
    Value val = EvalPipeline(dot, node->pipe);
    Flow flow = Flow::kNormal;
    if (Truth(val)) {
      // Only the main branch of a with gets the new dot; its else branch, like both branches of an
      // if, keeps the outer one.
      flow = Walk(node->type == NodeType::kWith ? val : dot, node->list);
    } else if (node->else_list) {
      flow = Walk(dot, node->else_list);
    }
    vars_.resize(mark);
    return flow;
  }

  Flow WalkRange(const Value& dot, const BranchNode* node) {
    CheckStack();
    // Two marks are needed: mark drops the loop variables when the range is over, while body_mark
    // keeps them between passes and drops only what the body declared.
    size_t mark = vars_.size();
    Value val = EvalPipeline(dot, node->pipe);
    size_t body_mark = vars_.size();
    const PipeNode* pipe = node->pipe;

    // One pass of the body; false when {{break}} ends the loop.
    auto pass = [&](const Value& index, const Value& elem) -> bool {
      if (!pipe->decl.empty()) {
        if (pipe->is_assign) {
          if (pipe->decl.size() > 1) {
            SetVar(pipe->decl[0]->ident[0], index);
            SetVar(pipe->decl[1]->ident[0], elem);
          } else {
            SetVar(pipe->decl[0]->ident[0], elem);
          }
        } else {
          // EvalPipeline pushed the declared variables last, so they sit just below body_mark and
          // are overwritten on each pass. For "$i, $v :=" with one variable before it, mark is 1
          // and body_mark is 3: the index goes to slot 1 and the element to slot 2.
          vars_[body_mark - 1].value = elem;
          if (pipe->decl.size() > 1) vars_[body_mark - 2].value = index;
        }
      }
      Flow flow = Walk(elem, node->list);
      vars_.resize(body_mark);
      // A continue has already ended the body's list early, so here it counts as a normal pass.
      return flow != Flow::kBreak;
    };

    // Holds the size of the collection, not the number of passes made, so a loop left by a break
    // on its first element does not run the else branch.
    size_t count = 0;
    switch (val.kind()) {
      case Kind::kList: {
        const List& list = val.AsList();
        count = list.size();
        for (size_t i = 0; i < list.size(); ++i)
          if (!pass(Value(static_cast<int64_t>(i)), list[i])) break;
        break;
      }
      case Kind::kMap: {
        const Map& map = val.AsMap();
        count = map.size();
        for (const auto& [key, elem] : map)
          if (!pass(Value::Borrow(key, val.owner()), elem)) break;
        break;
      }
      case Kind::kRecord:
        // A record without an object counts as empty: count stays 0 and the else branch runs.
        if (!val.object()) break;
        if (val.type()->is_sequence()) {
          const TypeInfo& type = *val.type();
          count = type.seq_len(val.object());
          for (size_t i = 0; i < count; ++i)
            if (!pass(Value(static_cast<int64_t>(i)), type.seq_at(val, i))) break;
          break;
        }
        // A record that is not a sequence is refused in the same way as the scalars below.
        [[fallthrough]];
      case Kind::kBool:
      case Kind::kInt:
      case Kind::kUint:
      case Kind::kFloat:
      case Kind::kString:
      case Kind::kFunc:
      case Kind::kError: {
        std::string printed;
        AppendValue(printed, val);
        Errorf(fmt::format("range can't iterate over {}", printed));
      }
      // No value and nil are not errors here; they iterate zero times and lead to the else branch.
      case Kind::kInvalid:
      case Kind::kNil: break;
    }
    if (count == 0 && node->else_list) Walk(dot, node->else_list);
    vars_.resize(mark);
    return Flow::kNormal;
  }

  // Runs another template of the set in a new variable frame. The caller's tree, frame and
  // variables are put back afterwards.
  void WalkTemplate(const Value& dot, const TemplateNode* node) {
    node_ = node;
    auto it = set_.trees.find(node->name);
    if (it == set_.trees.end() || !it->second)
      Errorf(fmt::format("template {} not defined", base::Quote(node->name)));
    // depth_ is 0 in the root template, so 1000 nested calls are allowed and the next one is
    // refused.
    if (depth_ >= kMaxTemplateDepth)
      Errorf(fmt::format("exceeded maximum template depth ({})", kMaxTemplateDepth));
    CheckStack();
    // Evaluated before frame_ moves, because the argument is written in the caller and may use the
    // caller's variables. Without a pipeline the called template gets no value as its dot.
    Value new_dot = node->pipe ? EvalPipeline(dot, node->pipe) : Value();
    const Tree* saved_tree = tree_;
    size_t saved_frame = frame_;
    std::shared_ptr<const Tree> tree = it->second;  // held while it runs
    tree_ = tree.get();
    frame_ = vars_.size();
    vars_.push_back(Variable{"$", new_dot});
    ++depth_;
    Walk(new_dot, tree->root);
    --depth_;
    // Must come before frame_ is restored: at this point frame_ is still the size vars_ had before
    // the call.
    vars_.resize(frame_);
    frame_ = saved_frame;
    tree_ = saved_tree;
  }

  // --- Pipelines and commands.

  Value EvalPipeline(const Value& dot, const PipeNode* pipe) {
    node_ = pipe;
    CheckStack();
    Value value;
    bool have_final = false;
    for (const CommandNode* cmd : pipe->cmds) {
      // The command reads the previous value through a pointer to value, so its result goes into a
      // separate variable first. The first command gets null, which differs from a piped value
      // that happens to be empty.
      Value next = EvalCommand(dot, cmd, have_final ? &value : nullptr);
      value = std::move(next);
      have_final = true;
    }
    // Go unwraps an empty interface here: a nil from a map or list becomes
    // no value.
    if (value.kind() == Kind::kNil) value = Value();
    for (const VariableNode* var : pipe->decl) {
      if (pipe->is_assign) {
        SetVar(var->ident[0], value);
      } else {
        // Pushed only after the commands have run, so in "$x := $x" the right side still finds the
        // older variable.
        vars_.push_back(Variable{var->ident[0], value});
      }
    }
    return value;
  }

  // Evaluates one command, where args[0] is the command itself and the rest are its arguments. The
  // first switch takes the kinds that deal with arguments in their own way; what remains are plain
  // values, which refuse them before being returned.
  Value EvalCommand(const Value& dot, const CommandNode* cmd, const Value* final) {
    const Node* first = cmd->args[0];
    Args args(cmd->args);
    switch (first->type) {
      case NodeType::kField: return EvalFieldNode(dot, static_cast<const FieldNode*>(first), args, final);
      case NodeType::kChain: return EvalChainNode(dot, static_cast<const ChainNode*>(first), args, final);
      case NodeType::kIdentifier:
        return EvalFunction(dot, static_cast<const IdentifierNode*>(first), cmd, args, final);
      case NodeType::kPipe:
        NotAFunction(args, final);
        return EvalPipeline(dot, static_cast<const PipeNode*>(first));
      case NodeType::kVariable:
        return EvalVariableNode(dot, static_cast<const VariableNode*>(first), args, final);
      default: break;
    }
    node_ = first;
    NotAFunction(args, final);
    switch (first->type) {
      case NodeType::kBool: return static_cast<const BoolNode*>(first)->value;
      case NodeType::kDot: return dot;
      case NodeType::kNil: Errorf("nil is not a command");
      case NodeType::kNumber: return IdealConstant(static_cast<const NumberNode*>(first));
      case NodeType::kString: return static_cast<const StringNode*>(first)->value;
      default: Errorf(fmt::format("can't evaluate command {}", base::Quote(first->String())));
    }
  }

  void NotAFunction(Args args, const Value* final) {
    // args includes the command itself, so a size of 1 means that no argument was written.
    if (args.size() > 1 || final)
      Errorf(fmt::format("can't give argument to non-function {}", args[0]->String()));
  }

  Value IdealConstant(const NumberNode* number) {
    node_ = number;
    if (number->complex) Errorf(fmt::format("complex constant {} is not supported", number->text));
    if (number->overflows) Errorf(fmt::format("{} overflows int", number->text));
    return number->value;
  }

  // Evaluates a node in argument position. Unlike in a command, a literal nil is allowed here.
  Value EvalArg(const Value& dot, Node* const& n) {
    node_ = n;
    // A view holding just this node, so the shared evaluators see a command without arguments.
    Args self(&n, 1);
    switch (n->type) {
      case NodeType::kDot: return dot;
      case NodeType::kNil: return Value::Nil();
      case NodeType::kField: return EvalFieldNode(dot, static_cast<const FieldNode*>(n), self, nullptr);
      case NodeType::kVariable: return EvalVariableNode(dot, static_cast<const VariableNode*>(n), self, nullptr);
      case NodeType::kPipe: return EvalPipeline(dot, static_cast<const PipeNode*>(n));
      case NodeType::kIdentifier:
        return EvalFunction(dot, static_cast<const IdentifierNode*>(n), n, self, nullptr);
      case NodeType::kChain: return EvalChainNode(dot, static_cast<const ChainNode*>(n), self, nullptr);
      case NodeType::kBool: return static_cast<const BoolNode*>(n)->value;
      case NodeType::kString: return static_cast<const StringNode*>(n)->value;
      case NodeType::kNumber: return IdealConstant(static_cast<const NumberNode*>(n));
      default: Errorf(fmt::format("can't handle {} for arg of type interface {{}}", n->String()));
    }
  }

  Value EvalFieldNode(const Value& dot, const FieldNode* field, Args args, const Value* final) {
    node_ = field;
    return EvalFieldChain(dot, dot, field, field->ident, args, final);
  }

  Value EvalChainNode(const Value& dot, const ChainNode* chain, Args args, const Value* final) {
    node_ = chain;
    if (chain->node->type == NodeType::kNil)
      Errorf(fmt::format("indirection through explicit nil in {}", chain->String()));
    // The part before the dot is evaluated on its own, without the arguments; those belong to the
    // last field of the chain.
    Value pipe = EvalArg(dot, chain->node);
    return EvalFieldChain(dot, pipe, chain, chain->field, args, final);
  }

  Value EvalVariableNode(const Value& dot, const VariableNode* var, Args args, const Value* final) {
    node_ = var;
    const Value& value = VarValue(var->ident[0]);
    if (var->ident.size() == 1) {
      NotAFunction(args, final);
      return value;
    }
    // ident[0] is the variable, the rest are fields: "$x.A.B" looks up $x and then walks A and B.
    return EvalFieldChain(dot, value, var, std::span(var->ident).subspan(1), args, final);
  }

  // .A.B.C: the last name gets the arguments.
  Value EvalFieldChain(const Value& dot, const Value& receiver, const Node* node,
                       std::span<const std::string_view> idents, Args args, const Value* final) {
    // Needs at least one name. For .A.B.C with argument 1, A is read from the receiver, B from
    // that result, and only C gets the 1 and any piped value.
    size_t n = idents.size();
    if (n == 1) return EvalField(dot, idents[0], node, args, final, receiver);
    Value current = EvalField(dot, idents[0], node, {}, nullptr, receiver);
    for (size_t i = 1; i + 1 < n; ++i) {
      // current is the receiver during this call, so it is replaced only once the call has
      // returned.
      Value next = EvalField(dot, idents[i], node, {}, nullptr, current);
      current = std::move(next);
    }
    return EvalField(dot, idents[n - 1], node, args, final, current);
  }

  Value EvalField(const Value& dot, std::string_view name, const Node* node, Args args, const Value* final,
                  const Value& receiver) {
    // args[0] is the field node itself; names in the middle of a chain come with an empty args.
    bool has_args = args.size() > 1 || final;
    switch (receiver.kind()) {
      case Kind::kInvalid:
        // The missing_key setting decides how a chain goes on after an absent map key. For .a.b
        // with a missing, kInvalid yields no value for a and again for b. With kZero, a is nil and
        // .b then fails in the kNil case below. With kError the lookup of a already fails.
        if (set_.missing_key == MissingKey::kError)
          Errorf(fmt::format("nil data; no entry for key {}", base::Quote(name)));
        return Value();
      case Kind::kNil: Errorf(fmt::format("nil pointer evaluating interface {{}}.{}", name));
      case Kind::kRecord: {
        const TypeInfo& type = *receiver.type();
        if (const Member* member = type.Find(name)) {
          if (!receiver.object()) Errorf(fmt::format("nil pointer evaluating {}.{}", type.name, name));
          return UseMember(dot, *member, name, node, args, final, receiver, has_args);
        }
        // The type's own members were tried first. Embedded records are then searched in order,
        // each to its full depth, and the first match wins; those without an object are skipped.
        if (receiver.object()) {
          for (const auto& embedded : type.embedded) {
            Value inner = embedded(receiver);
            if (inner.kind() != Kind::kRecord || !inner.object()) continue;
            if (const Member* member = FindDeep(*inner.type(), name, inner))
              return UseMember(dot, *member, name, node, args, final, inner, has_args);
          }
        }
        break;
      }
      case Kind::kMap: {
        if (has_args) Errorf(fmt::format("{} is not a method but has arguments", name));
        const Map& map = receiver.AsMap();
        auto it = map.find(name);
        if (it != map.end()) return it->second;
        switch (set_.missing_key) {
          case MissingKey::kInvalid: return Value();
          case MissingKey::kZero: return Value::Nil();
          case MissingKey::kError: Errorf(fmt::format("map has no entry for key {}", base::Quote(name)));
        }
        return Value();
      }
      default: break;
    }
    Errorf(fmt::format("can't evaluate field {} in type {}", name, receiver.TypeName()));
  }

  // A member of `type` or of what it embeds; `receiver` becomes the record
  // that has it.
  const Member* FindDeep(const TypeInfo& type, std::string_view name, Value& receiver) {
    if (const Member* member = type.Find(name)) return member;
    for (const auto& embedded : type.embedded) {
      Value inner = embedded(receiver);
      if (inner.kind() != Kind::kRecord || !inner.object()) continue;
      if (const Member* member = FindDeep(*inner.type(), name, inner)) {
        // receiver is replaced only on success, so a failed search in one embedded record leaves
        // it intact for the next. In nested searches the innermost owner is handed up level by
        // level.
        receiver = std::move(inner);
        return member;
      }
    }
    return nullptr;
  }

  // A method goes through EvalCall with its receiver, while a plain field is read directly and
  // accepts no arguments.
  Value UseMember(const Value& dot, const Member& member, std::string_view name, const Node* node, Args args,
                  const Value* final, const Value& receiver, bool has_args) {
    if (member.is_method()) return EvalCall(dot, member.method, node, name, args, final, &receiver);
    if (has_args) Errorf(fmt::format("{} has arguments but cannot be invoked as function", name));
    return member.field(receiver);
  }

  Value EvalFunction(const Value& dot, const IdentifierNode* ident, const Node* cmd, Args args,
                     const Value* final) {
    node_ = ident;
    return EvalCall(dot, *ident->func, cmd, ident->ident, args, final, nullptr);
  }

  // Calls `func` with the template arguments args[1:] (and the pipeline's
  // value as the last one); a method gets its receiver first.
  Value EvalCall(const Value& dot, const Func& func, const Node* node, std::string_view name, Args args,
                 const Value* final, const Value* receiver) {
    size_t given = (args.empty() ? 0 : args.size() - 1);
    size_t num_args = given + (final ? 1 : 0);
    // A method's parameter count includes the receiver, which the template does not write. With 3
    // parameters, one written argument and one piped value, num_args is 2 and num_params is 3 - 1
    // = 2, so the call is accepted.
    int num_params = func.num_params() - (receiver ? 1 : 0);
    if (func.variadic()) {
      // The last parameter of a variadic function may receive nothing, so only those before it are
      // required: with 2 parameters, one argument is enough.
      if (static_cast<int>(num_args) < num_params - 1)
        Errorf(fmt::format("wrong number of args for {}: want at least {} got {}", name, num_params - 1, given));
    } else if (static_cast<int>(num_args) != num_params) {
      Errorf(fmt::format("wrong number of args for {}: want {} got {}", name, num_params, num_args));
    }

    // These evaluate their arguments one at a time and stop at the first that decides the result:
    // a true one for kOr, a false one otherwise. Later arguments are then never evaluated, so
    // their errors and side effects do not occur.
    if (func.special() != Func::Special::kNone) {
      bool is_or = func.special() == Func::Special::kOr;
      Value v;
      for (size_t i = 1; i < args.size(); ++i) {
        v = EvalArg(dot, args[i]);
        if (Truth(v) == is_or) return v;
      }
      // Nothing decided earlier, so the last operand is the result whatever its truth. The piped
      // value takes that place when there is one.
      if (final) v = *final;
      return v;
    }

    // An index rather than a pointer, because evaluating an argument can make further calls that
    // push onto args_ and move its storage. Each finished call cuts args_ back to its own base,
    // which leaves the arguments collected here in place.
    size_t base = args_.size();
    if (receiver) args_.push_back(*receiver);
    for (size_t i = 1; i < args.size(); ++i) {
      Value v = EvalArg(dot, args[i]);
      args_.push_back(std::move(v));
    }
    if (final) args_.push_back(*final);
    // node_ stays at the last argument evaluated, as Go's does after a call
    // that succeeds.
    std::span<const Value> values(args_.data() + base, args_.size() - base);
    if (Func::Check check = func.check()) {
      std::string expected;
      int bad = check(values, &expected);
      if (bad >= 0) {
        // check counts the receiver and args counts the command name. For a method with bad = 2, i
        // is 1 and the node to blame is args[2].
        size_t i = static_cast<size_t>(bad) - (receiver ? 1 : 0);
        // Copied before the resize below, which destroys the element that values refers to.
        Value v = values[static_cast<size_t>(bad)];
        args_.resize(base);
        // The pipeline's value has no node: Go points at the last argument.
        if (i + 1 >= args.size() && args.size() <= 1) node_ = node;
        BadArgument(i + 1 < args.size() ? args[i + 1] : nullptr, v, expected);
      }
    }

    Value result;
    base::Error err;
    try {
      err = func.Call(values, result);
    } catch (const std::exception& e) {
      // Turns an exception of the called function into an ordinary error, so both kinds of failure
      // get the same message and position.
      err = base::Error(e.what());
    }
    args_.resize(base);
    if (err) {
      // Evaluating the arguments moved node_, so it is set back for the error to name the call
      // itself.
      node_ = node;
      // An argument type error is reported in its own words, without the "error calling" prefix
      // and without a cause.
      if (err.Is(ArgTypeError())) Errorf(err.message());
      Errorf(fmt::format("error calling {}: {}", name, err.message()), err);
    }
    return result;
  }

  // An argument that does not fit its parameter, worded as Go does for
  // literals ("expected integer; found \"x\"") and for computed values.
  [[noreturn]] void BadArgument(const Node* arg, const Value& v, const std::string& expected) {
    // arg is null when no written argument matches the value; node_ then stays as EvalCall left
    // it.
    if (arg) node_ = arg;
    if (arg && (arg->type == NodeType::kBool || arg->type == NodeType::kString || arg->type == NodeType::kNumber)) {
      std::string_view kind = expected;
      if (expected == "int" || expected == "uint") kind = "integer";
      else if (expected == "float64") kind = "float";
      else if (expected != "string" && expected != "bool")
        Errorf(fmt::format("can't handle {} for arg of type {}", arg->String(), expected));
      Errorf(fmt::format("expected {}; found {}", kind, arg->String()));
    }
    if (arg && arg->type == NodeType::kNil) Errorf(fmt::format("cannot assign nil to {}", expected));
    if (!v.IsValid()) Errorf(fmt::format("invalid value; expected {}", expected));
    Errorf(fmt::format("wrong type for value; expected {}; got {}", expected, v.TypeName()));
  }

  // set_, out_ and buf_ are references, so what they refer to must outlive the State.
  const TemplateSet& set_;
  Output& out_;
  std::string& buf_;
  const Tree* tree_ = nullptr;  // the template being executed
  const Node* node_ = nullptr;  // the node being evaluated, for errors
  // One stack for the nested scopes of all active templates; the slot at frame_ holds the current
  // template's "$".
  std::vector<Variable> vars_;
  size_t frame_ = 0;         // vars_ from here on belong to the current template
  std::vector<Value> args_;  // arguments of calls being made
  // Counts active {{template}} calls, not nested blocks.
  int depth_ = 0;
  StackGuard stack_;
};

}  // namespace

// Runs tree and returns an empty error on success. Only ExecError is caught here; other exceptions
// pass through to the caller.
base::Error ExecuteTree(const TemplateSet& set, const Tree& tree, Output& out, const Value& data) {
  State state(set, out);
  base::Error result;
  try {
    // Nil data is no data, as Go's reflect.ValueOf(nil) is.
    state.Run(tree, data.kind() == Kind::kNil ? Value() : data);
  } catch (ExecError& e) {
    // The cause is wrapped along with the message, so a caller can still examine the error that
    // the function returned.
    result = e.cause ? base::Error(std::move(e.message), e.cause) : base::Error(std::move(e.message));
  }
  // Also runs after an error, so the text produced before the failure still reaches the stream.
  state.Flush();
  return result;
}

}  // namespace tmpl
