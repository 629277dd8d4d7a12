/*
 * Turns template text into parse trees: the main text and the bodies of its define and block
 * actions. Parse runs a Parser, which lexes the whole text first and then works by recursive
 * descent over the items. ParseTop and ItemList collect nodes, Action picks the control structure,
 * and Pipeline, Command, Operand and Term read what stands between the delimiters. Nodes live in
 * the Source's arena and view its text, so the Source has to outlive the trees. Errors are thrown
 * as ParseError from whatever depth and become a base::Error in Run.
 */
#include "tmpl/parser.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include <fmt/core.h>

#include "base/quote.h"
#include "tmpl/stack.h"

namespace tmpl {

namespace {

// Deeper nesting of parentheses or control structures than this is
// refused, so hostile input cannot exhaust the stack.
constexpr int kMaxDepth = 1000;

// Thrown by Errorf and caught in Run, so the parse methods need not pass failures on. State such
// as action_line_ is not restored on the way out, since the Parser is finished then.
struct ParseError {
  std::string message;
};

// Also serves the smaller bases: ParseInteger compares the result with its base, which refuses
// both -1 and a digit too large for it.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one character or escape of a quoted literal at s[i] (Go's
// strconv.UnquoteChar); appends it to `out`.
bool UnquoteChar(std::string_view s, size_t& i, char quote, std::string& out) {
  // The caller guarantees i < s.size(). On success i stands just past what was read.
  char c = s[i];
  if (c != '\\') {
    // A bare ' where the character should stand is refused. For strings, UnquoteString makes the
    // like test on a bare ".
    if (c == quote && quote == '\'') return false;
    out += c;
    ++i;
    return true;
  }
  if (++i >= s.size()) return false;
  c = s[i++];
  switch (c) {
    case 'a': out += '\a'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'v': out += '\v'; return true;
    case '\\': out += '\\'; return true;
    case '\'':
    case '"':
      // Only the quote in use may be escaped: \" is refused in a character constant and \' in a
      // string.
      if (c != quote) return false;
      out += c;
      return true;
    case 'x':
    case 'u':
    case 'U': {
      int n = c == 'x' ? 2 : c == 'u' ? 4 : 8;
      if (i + n > s.size()) return false;
      uint32_t v = 0;
      for (int k = 0; k < n; ++k) {
        int d = HexDigit(s[i + k]);
        if (d < 0) return false;
        v = v * 16 + d;
      }
      i += n;
      if (c == 'x') {
        // In a character constant \xe9 means code point 233, so it is stored as a rune for
        // MakeNumber to decode. In a string it is the single byte 0xE9, which need not form valid
        // UTF-8.
        if (quote == '\'') {
          base::AppendRune(out, v);
        } else {
          out += static_cast<char>(v);
        }
        return true;
      }
      // Surrogates are halves of UTF-16 pairs and code points end at 0x10FFFF, so neither range
      // names a character.
      if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
      base::AppendRune(out, v);
      return true;
    }
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
      if (i + 2 > s.size()) return false;
      uint32_t v = c - '0';
      for (int k = 0; k < 2; ++k) {
        char d = s[i + k];
        if (d < '0' || d > '7') return false;
        v = v * 8 + (d - '0');
      }
      // Three octal digits reach 511, but the escape stands for at most 255: \377 passes and \400,
      // which is 256, is refused.
      if (v > 255) return false;
      i += 2;
      if (quote == '\'') {
        base::AppendRune(out, v);
      } else {
        out += static_cast<char>(v);
      }
      return true;
    }
    default: return false;
  }
}

// Go's ParseInt/ParseUint with base 0: prefixes 0x 0o 0b and a leading 0
// for octal, underscores between digits or after a prefix.
bool ParseInteger(std::string_view text, bool& negative, uint64_t& magnitude) {
  // Returns false for malformed text and for a magnitude beyond uint64; the outputs then hold
  // partial values. The sign is kept apart so that the caller can test the int64 range.
  size_t i = 0, n = text.size();
  negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  bool prefixed = false, any = false;
  // A lone 0 skips this and stays decimal. In 0755 the 0 selects base 8 and the result is 493; in
  // 0x1F the prefix selects base 16 and the result is 31.
  if (i + 1 < n && text[i] == '0') {
    char p = static_cast<char>(text[i + 1] | 0x20);
    if (p == 'x' || p == 'o' || p == 'b') {
      base = p == 'x' ? 16 : p == 'o' ? 8 : 2;
      prefixed = true;
      i += 2;
    } else {
      base = 8;
      any = true;  // the leading 0 is a digit
      i += 1;
    }
  }
  magnitude = 0;
  bool last_underscore = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (c == '_') {
      // 0x_1F and 1_000 pass, while _1 and 1__0 are refused here. The final return refuses 1_ and
      // a bare 0x.
      if (last_underscore || (!any && !prefixed)) return false;
      last_underscore = true;
      continue;
    }
    int d = HexDigit(c);
    if (d < 0 || d >= base) return false;
    // Tested before multiplying, because the product would wrap silently. In base 10,
    // 1844674407370955161 may take the digit 5, which gives UINT64_MAX, but not 6.
    if (magnitude > (UINT64_MAX - d) / base) return false;  // overflow
    magnitude = magnitude * base + d;
    any = true;
    last_underscore = false;
  }
  return any && !last_underscore;
}

// Holds the position in the items, the scope of the current tree, and the trees both finished and
// still open. Errorf does not return, so code after a failed-case check can rely on what was
// checked.
class Parser {
 public:
  Parser(Source& source, const ParseOptions& options, std::vector<ParsedTree>& trees)
      : src_(source), opt_(options), trees_(trees) {}

  // A lexer error is reported when the parser reaches its kError item, so a parse error earlier in
  // the text wins. On failure no tree is left, not even a finished definition.
  base::Error Run() {
    LexResult lexed = Lex(src_.text, opt_.lex);
    items_ = std::move(lexed.items);
    lex_error_ = std::move(lexed.error);
    try {
      // Takes place 0 for the main text before its definitions are appended. The null root marks
      // the tree as unfinished to AddTree.
      trees_.push_back(ParsedTree{src_.name, nullptr});
      trees_[0].root = ParseTop();
      AddTree(0);
    } catch (const ParseError& e) {
      trees_.clear();
      return base::Error(e.message);
    }
    return {};
  }

 private:
  // --- Items.

  const Item& Next() {
    const Item& item = items_[index_];
    // The last item is not passed: index_ stays on it and at_end_ records that it was taken.
    // Reading on yields the same kEOF or kError item again.
    if (index_ + 1 < items_.size()) ++index_;
    else at_end_ = true;
    line_ = item.line;
    return item;
  }
  void Backup() {
    // Undoes one Next. If that took the last item, index_ did not move, so just the flag is
    // cleared. line_ is not set back, so an error after a peek names the line of the item peeked
    // at.
    if (at_end_) at_end_ = false;
    else --index_;
  }
  const Item& Peek() {
    const Item& item = Next();
    Backup();
    return item;
  }
  const Item& NextNonSpace() {
    for (;;) {
      const Item& item = Next();
      if (item.type != ItemType::kSpace) return item;
    }
  }
  const Item& PeekNonSpace() {
    // Puts back the item but not the spaces before it, so a call also serves to skip spaces.
    const Item& item = NextNonSpace();
    Backup();
    return item;
  }

  // --- Errors.

  [[noreturn]] void Errorf(std::string message) {
    throw ParseError{fmt::format("template: {}:{}: {}", src_.name, line_, message)};
  }
  std::string Describe(const Item& item) {
    if (item.type == ItemType::kError) return lex_error_;
    return ItemString(item);
  }
  [[noreturn]] void Unexpected(const Item& item, std::string_view context) {
    if (item.type == ItemType::kError) {
      std::string extra;
      // Adds the opening line when the action began on another one. If the lexer's message already
      // ends in " action", the words " in action" are cut, leaving for example " started at
      // name:3".
      if (action_line_ != 0 && action_line_ != item.line) {
        extra = fmt::format(" in action started at {}:{}", src_.name, action_line_);
        if (lex_error_.ends_with(" action")) extra = extra.substr(std::string_view(" in action").size());
      }
      Errorf(lex_error_ + extra);
    }
    Errorf(fmt::format("unexpected {} in {}", Describe(item), context));
  }
  const Item& Expect(ItemType type, std::string_view context) {
    const Item& item = NextNonSpace();
    if (item.type != type) Unexpected(item, context);
    return item;
  }

  // Counts open levels of recursion. An if, range or with takes two, one in BranchControl and one
  // in ItemList; a parenthesis takes one in Pipeline. When the constructor throws, the destructor
  // does not run and depth_ stays raised, but the parse is over by then.
  struct DepthGuard {
    explicit DepthGuard(Parser& p) : parser(p) {
      if (++parser.depth_ > kMaxDepth || parser.stack_.Exhausted())
        parser.Errorf(fmt::format("exceeded maximum nesting depth ({})", kMaxDepth));
    }
    ~DepthGuard() { --parser.depth_; }
    Parser& parser;
  };

  // --- Trees.

  // Per-tree parse state: the variables in scope and range nesting.
  struct TreeState {
    // "$" is in scope from the start, so UseVariable accepts it without a declaration.
    std::vector<std::string_view> vars{"$"};
    int range_depth = 0;
  };

  // Settles the finished tree at index against another finished one of the same name. Two trees
  // with content are an error; otherwise a single entry remains.
  void AddTree(size_t index) {
    const ParsedTree& tree = trees_[index];
    for (size_t i = 0; i < trees_.size(); ++i) {
      // A null root belongs to a tree still being parsed, such as the define around a block of the
      // same name. That tree makes the comparison itself once it is finished.
      if (i == index || trees_[i].name != tree.name || !trees_[i].root) continue;
      if (IsEmptyTree(trees_[i].root)) {
        // The survivor keeps its place i. Trees still open sit at lower indexes than the one
        // finishing, so the erase does not shift them. It does invalidate the reference tree,
        // hence the return.
        trees_[i].root = tree.root;  // the new one replaces an empty one
        trees_.erase(trees_.begin() + index);
        return;
      }
      if (!IsEmptyTree(tree.root))
        Errorf(fmt::format("template: multiple definition of template {}", base::Quote(tree.name)));
      trees_.erase(trees_.begin() + index);  // an empty one never replaces
      return;
    }
  }

  ListNode* ParseTop() {
    ListNode* root = src_.Make<ListNode>(Peek().pos);
    while (Peek().type != ItemType::kEOF) {
      if (Peek().type == ItemType::kLeftDelim) {
        // Recognizing a define takes two items and the spaces between them, more than Backup can
        // undo, so the position is marked. Action has no case for define, so inside a body it is
        // refused.
        size_t mark = index_;
        const Item& delim = Next();
        if (NextNonSpace().type == ItemType::kDefine) {
          action_line_ = delim.line;
          ParseDefinition();
          action_line_ = 0;
          continue;
        }
        index_ = mark;
      }
      Node* n = TextOrAction();
      if (n->type == NodeType::kEnd || n->type == NodeType::kElse)
        Errorf(fmt::format("unexpected {}", n->String()));
      root->nodes.push_back(n);
    }
    return root;
  }

  // A {{define "name"}} body: a tree of its own, with fresh variables.
  void ParseDefinition() {
    constexpr std::string_view context = "define clause";
    const Item& name_item = NextNonSpace();
    if (name_item.type != ItemType::kString && name_item.type != ItemType::kRawString)
      Unexpected(name_item, context);
    std::string name = Unquote(name_item.val);
    Expect(ItemType::kRightDelim, context);
    ParseSeparateTree(std::move(name), context);
  }

  void ParseSeparateTree(std::string name, std::string_view context) {
    // The body sees neither the variables nor the loops around it. In {{range .L}}{{block "b"
    // .}}{{break}}{{end}}{{end}} range_depth is 0 inside the block, so the break is refused.
    TreeState saved = std::move(state_);
    state_ = TreeState{};
    // An index rather than a reference, since blocks nested in the body append to trees_ and may
    // move its elements.
    size_t index = trees_.size();
    trees_.push_back(ParsedTree{std::move(name), nullptr});
    auto [list, end] = ItemList();
    if (end->type != NodeType::kEnd) Errorf(fmt::format("unexpected {} in {}", end->String(), context));
    trees_[index].root = list;
    AddTree(index);
    state_ = std::move(saved);
  }

  // Nodes up to an {{end}} or {{else}}, which is returned too.
  std::pair<ListNode*, Node*> ItemList() {
    DepthGuard guard(*this);
    ListNode* list = src_.Make<ListNode>(PeekNonSpace().pos);
    // A kError item goes to TextOrAction, which throws. Falling out of the loop means the text
    // ended before the list was closed.
    while (PeekNonSpace().type != ItemType::kEOF) {
      Node* n = TextOrAction();
      if (n->type == NodeType::kEnd || n->type == NodeType::kElse) return {list, n};
      list->nodes.push_back(n);
    }
    Errorf("unexpected EOF");
  }

  Node* TextOrAction() {
    const Item& item = NextNonSpace();
    switch (item.type) {
      case ItemType::kText: return src_.Make<TextNode>(item.pos, item.val);
      case ItemType::kLeftDelim: {
        // Bodies are parsed inside Action, so these calls nest. Restoring the value makes errors
        // after an inner action refer to the enclosing one again.
        int saved = action_line_;
        action_line_ = item.line;
        Node* n = Action();
        action_line_ = saved;
        return n;
      }
      case ItemType::kComment: return src_.Make<CommentNode>(item.pos, item.val);
      default: Unexpected(item, "input");
    }
  }

  // Called just after a left delimiter. The methods chosen here consume the right delimiter too,
  // except for {{else if}}, and branches and blocks read on through their {{end}}.
  Node* Action() {
    const Item& item = NextNonSpace();
    switch (item.type) {
      case ItemType::kBlock: return BlockControl();
      case ItemType::kBreak: return BreakControl(item, true);
      case ItemType::kContinue: return BreakControl(item, false);
      case ItemType::kElse: return ElseControl();
      case ItemType::kEnd: return EndControl();
      case ItemType::kIf: return BranchControl(NodeType::kIf, true, "if");
      case ItemType::kRange: return BranchControl(NodeType::kRange, false, "range");
      case ItemType::kTemplate: return TemplateControl();
      case ItemType::kWith: return BranchControl(NodeType::kWith, false, "with");
      default: break;
    }
    Backup();
    const Item& start = Peek();
    // Variables declared here stay in scope until the enclosing {{end}}.
    PipeNode* pipe = Pipeline("command", ItemType::kRightDelim);
    return src_.Make<ActionNode>(start.pos, start.line, pipe);
  }

  Node* BreakControl(const Item& keyword, bool is_break) {
    const char* name = is_break ? "{{break}}" : "{{continue}}";
    const Item& item = NextNonSpace();
    if (item.type != ItemType::kRightDelim) Unexpected(item, name);
    // fmt prints doubled braces as single ones, so {{{{range}}}} comes out as {{range}}.
    if (state_.range_depth == 0) Errorf(fmt::format("{} outside {{{{range}}}}", name));
    if (is_break) return src_.Make<BreakNode>(keyword.pos, keyword.line);
    return src_.Make<ContinueNode>(keyword.pos, keyword.line);
  }

  Node* ElseControl() {
    // The peek also skips the spaces, so BranchControl finds the "if" with a plain Peek. A range
    // or with does not take it; it then reaches TextOrAction as unexpected input.
    const Item& peek = PeekNonSpace();
    if (peek.type == ItemType::kIf) {
      // {{else if ...}}: the "if" stays pending for the enclosing if.
      return src_.Make<MarkerNode>(NodeType::kElse, peek.pos);
    }
    const Item& item = Expect(ItemType::kRightDelim, "else");
    return src_.Make<MarkerNode>(NodeType::kElse, item.pos);
  }

  Node* EndControl() {
    const Item& item = Expect(ItemType::kRightDelim, "end");
    return src_.Make<MarkerNode>(NodeType::kEnd, item.pos);
  }

  Node* BranchControl(NodeType type, bool allow_else_if, std::string_view context) {
    DepthGuard guard(*this);
    size_t vars = state_.vars.size();
    PipeNode* pipe = Pipeline(context, ItemType::kRightDelim);
    bool is_range = type == NodeType::kRange;
    // Covers the body alone: a {{break}} in the else part of a range belongs to an outer range, or
    // is refused if there is none.
    if (is_range) ++state_.range_depth;
    auto [list, next] = ItemList();
    if (is_range) --state_.range_depth;
    ListNode* else_list = nullptr;
    if (next->type == NodeType::kElse) {
      if (allow_else_if && Peek().type == ItemType::kIf) {
        // {{if a}}x{{else if b}}y{{end}} is {{if a}}x{{else}}{{if b}}y{{end}}{{end}}.
        Next();
        // The inner call reads through the one {{end}} that both share, so none is looked for
        // here. Each further else if nests one call deeper and counts towards kMaxDepth.
        else_list = src_.Make<ListNode>(next->pos);
        else_list->nodes.push_back(BranchControl(NodeType::kIf, true, "if"));
      } else {
        auto [elist, end] = ItemList();
        if (end->type != NodeType::kEnd) Errorf(fmt::format("expected end; found {}", end->String()));
        else_list = elist;
      }
    }
    // Ends the scope of variables declared in the pipeline, the body and the else part.
    state_.vars.resize(vars);
    auto* node = src_.Make<BranchNode>(type, pipe->pos, pipe->line);
    node->pipe = pipe;
    node->list = list;
    node->else_list = else_list;
    return node;
  }

  std::string TemplateName(const Item& item, std::string_view context) {
    if (item.type != ItemType::kString && item.type != ItemType::kRawString) Unexpected(item, context);
    return Unquote(item.val);
  }

  Node* TemplateControl() {
    constexpr std::string_view context = "template clause";
    const Item& name_item = NextNonSpace();
    std::string name = TemplateName(name_item, context);
    PipeNode* pipe = nullptr;
    // Without a pipeline this test itself consumes the right delimiter, and pipe stays null.
    if (NextNonSpace().type != ItemType::kRightDelim) {
      Backup();
      pipe = Pipeline(context, ItemType::kRightDelim);
    }
    auto* node = src_.Make<TemplateNode>(name_item.pos, name_item.line, std::move(name));
    node->pipe = pipe;
    return node;
  }

  // {{block "name" pipeline}}body{{end}}: defines "name" and calls it.
  Node* BlockControl() {
    constexpr std::string_view context = "block clause";
    const Item& name_item = NextNonSpace();
    std::string name = TemplateName(name_item, context);
    // Parsed before the body, while the surrounding scope is still in place: the pipeline may use
    // the variables around the block, the body may not.
    PipeNode* pipe = Pipeline(context, ItemType::kRightDelim);
    ParseSeparateTree(name, context);
    auto* node = src_.Make<TemplateNode>(name_item.pos, name_item.line, std::move(name));
    node->pipe = pipe;
    return node;
  }

  // Reads commands through the closing item. For .A | f 1 the first Command takes .A and the |,
  // and the second takes f 1 and leaves the closer for this loop. The wrong closer, such as a
  // stray ), is unexpected.
  PipeNode* Pipeline(std::string_view context, ItemType end) {
    DepthGuard guard(*this);
    const Item& start = PeekNonSpace();
    PipeNode* pipe = src_.Make<PipeNode>(start.pos, start.line);
    ParseDeclarations(pipe, context);
    for (;;) {
      const Item& item = NextNonSpace();
      if (item.type == end) {
        CheckPipeline(pipe, context);
        return pipe;
      }
      switch (item.type) {
        case ItemType::kBool:
        case ItemType::kCharConstant:
        case ItemType::kComplex:
        case ItemType::kDot:
        case ItemType::kField:
        case ItemType::kIdentifier:
        case ItemType::kNumber:
        case ItemType::kNil:
        case ItemType::kRawString:
        case ItemType::kString:
        case ItemType::kVariable:
        case ItemType::kLeftParen:
          Backup();
          pipe->cmds.push_back(Command());
          break;
        default: Unexpected(item, context);
      }
    }
  }

  // "$x :=", "$x =", or in a range "$i, $e :=".
  void ParseDeclarations(PipeNode* pipe, std::string_view context) {
    for (;;) {
      // Whether a variable is declared or is an operand, as in $x | f, shows only at the item
      // after it. The mark lets both be read again.
      size_t mark = index_;
      bool mark_end = at_end_;
      const Item& v = PeekNonSpace();
      if (v.type != ItemType::kVariable) return;
      NextNonSpace();
      const Item& next = PeekNonSpace();
      if (next.type == ItemType::kAssign || next.type == ItemType::kDeclare) {
        pipe->is_assign = next.type == ItemType::kAssign;
        NextNonSpace();
        pipe->decl.push_back(MakeVariable(v.pos, v.val));
        state_.vars.push_back(v.val);
        return;
      }
      if (next.type == ItemType::kChar && next.val == ",") {
        NextNonSpace();
        pipe->decl.push_back(MakeVariable(v.pos, v.val));
        state_.vars.push_back(v.val);
        // $i, $e := .L goes round twice: $i leaves one entry in decl and the loop continues, then
        // $e meets the :=. A second comma finds two entries and is refused, as is the first comma
        // outside a range.
        if (context == "range" && pipe->decl.size() < 2) {
          switch (PeekNonSpace().type) {
            case ItemType::kVariable:
            case ItemType::kRightDelim:
            case ItemType::kRightParen: continue;  // the element variable
            default: Errorf("range can only initialize variables");
          }
        }
        Errorf(fmt::format("too many declarations in {}", context));
      }
      index_ = mark;  // not a declaration: read the variable again as an operand
      at_end_ = mark_end;
      return;
    }
  }

  void CheckPipeline(PipeNode* pipe, std::string_view context) {
    if (pipe->cmds.empty()) Errorf(fmt::format("missing value for {}", context));
    // The first stage may be a constant, but a later one may not start with one: 1 | 2 fails at i
    // = 1 and is reported as stage 2. Command refuses empty args, so args[0] exists.
    for (size_t i = 1; i < pipe->cmds.size(); ++i) {
      switch (pipe->cmds[i]->args[0]->type) {
        case NodeType::kBool:
        case NodeType::kDot:
        case NodeType::kNil:
        case NodeType::kNumber:
        case NodeType::kString:
          Errorf(fmt::format("non executable command in pipeline stage {}", i + 1));
        default: break;
      }
    }
  }

  CommandNode* Command() {
    CommandNode* cmd = src_.Make<CommandNode>(PeekNonSpace().pos);
    for (;;) {
      PeekNonSpace();
      // Null means that no term follows, as after the space in "f }}". That is no error in itself;
      // the item read next decides.
      if (Node* operand = Operand()) cmd->args.push_back(operand);
      const Item& item = Next();
      if (item.type == ItemType::kSpace) continue;
      // The closer goes back for Pipeline to check, while a | is consumed. Operands need a space
      // between them, so "a""b" ends up as unexpected.
      if (item.type == ItemType::kRightDelim || item.type == ItemType::kRightParen) {
        Backup();
      } else if (item.type != ItemType::kPipe) {
        Unexpected(item, "operand");
      }
      break;
    }
    if (cmd->args.empty()) Errorf("empty command");
    return cmd;
  }

  Node* Operand() {
    Node* node = Term();
    // Uses Peek, not PeekNonSpace, because a space separates arguments: $x.A is one operand, $x .A
    // is two.
    if (!node || Peek().type != ItemType::kField) return node;
    size_t chain_pos = Peek().pos;
    std::vector<std::string_view> fields;
    while (Peek().type == ItemType::kField) fields.push_back(Next().val.substr(1));
    switch (node->type) {
      case NodeType::kField: {
        auto* f = static_cast<FieldNode*>(node);
        auto* merged = src_.Make<FieldNode>(chain_pos);
        merged->ident = f->ident;
        merged->ident.insert(merged->ident.end(), fields.begin(), fields.end());
        return merged;
      }
      case NodeType::kVariable: {
        auto* v = static_cast<VariableNode*>(node);
        auto* merged = src_.Make<VariableNode>(chain_pos);
        merged->ident = v->ident;
        merged->ident.insert(merged->ident.end(), fields.begin(), fields.end());
        return merged;
      }
      case NodeType::kBool:
      case NodeType::kString:
      case NodeType::kNumber:
      case NodeType::kNil:
      case NodeType::kDot:
        Errorf(fmt::format("unexpected . after term {}", base::Quote(node->String())));
      // Reached by function names and parenthesized pipelines, whose fields cannot be merged into
      // a list of names.
      default: {
        auto* chain = src_.Make<ChainNode>(chain_pos, node);
        chain->field = std::move(fields);
        return chain;
      }
    }
  }

  Node* Term() {
    const Item& item = NextNonSpace();
    switch (item.type) {
      case ItemType::kIdentifier: {
        // Names are resolved while parsing, so functions must be known by then; with no find_func
        // set, every name is refused. The node keeps the pointer.
        const Func* func = opt_.find_func ? opt_.find_func(item.val) : nullptr;
        if (!func) Errorf(fmt::format("function {} not defined", base::Quote(item.val)));
        return src_.Make<IdentifierNode>(item.pos, item.val, func);
      }
      case ItemType::kDot: return src_.Make<DotNode>(item.pos);
      case ItemType::kNil: return src_.Make<NilNode>(item.pos);
      case ItemType::kVariable: return UseVariable(item);
      case ItemType::kField: {
        auto* f = src_.Make<FieldNode>(item.pos);
        f->ident.push_back(item.val.substr(1));
        return f;
      }
      case ItemType::kBool: return src_.Make<BoolNode>(item.pos, item.val == "true");
      case ItemType::kCharConstant:
      case ItemType::kComplex:
      case ItemType::kNumber: return MakeNumber(item);
      case ItemType::kLeftParen: return Pipeline("parenthesized pipeline", ItemType::kRightParen);
      case ItemType::kString:
      case ItemType::kRawString: return src_.Make<StringNode>(item.pos, item.val, Unquote(item.val));
      default: Backup(); return nullptr;
    }
  }

  VariableNode* MakeVariable(size_t pos, std::string_view name) {
    auto* v = src_.Make<VariableNode>(pos);
    v->ident.push_back(name);
    return v;
  }

  Node* UseVariable(const Item& item) {
    // Checks only that the name is in scope. The node does not record which declaration it refers
    // to.
    for (std::string_view name : state_.vars)
      if (name == item.val) return MakeVariable(item.pos, item.val);
    Errorf(fmt::format("undefined variable {}", base::Quote(item.val)));
  }

  std::string Unquote(std::string_view quoted) {
    std::string out;
    if (!UnquoteString(quoted, out)) Errorf("invalid syntax");
    return out;
  }

  Node* MakeNumber(const Item& item) {
    std::string_view text = item.val;
    auto* n = src_.Make<NumberNode>(item.pos, text);
    if (item.type == ItemType::kCharConstant) {
      std::string rune;
      size_t i = 1;
      if (text.size() < 3 || !UnquoteChar(text, i, '\'', rune)) Errorf("invalid syntax");
      // Just the closing quote may remain. '\' fails here: the escape takes the closing quote, so
      // i is 3 while text.size() - 1 is 2.
      if (i != text.size() - 1) Errorf(fmt::format("malformed character constant: {}", text));
      size_t size;
      n->value = Value(static_cast<int64_t>(base::DecodeRune(rune, 0, size)));
      return n;
    }
    if (item.type == ItemType::kComplex || text.ends_with('i')) {
      n->complex = true;  // parses, but cannot be executed
      return n;
    }
    bool negative;
    uint64_t magnitude;
    // Tried before floats, so 12 becomes an int. 1.5 and 1e3 fail on the point and the e, which
    // are not decimal digits, and go on to strtod.
    if (ParseInteger(text, negative, magnitude)) {
      // Below zero int64 reaches one further: -9223372036854775808 has magnitude 2^63. The
      // subtraction is unsigned, so it wraps to the same bits, which the cast turns into the
      // minimum.
      if (negative ? magnitude <= uint64_t{1} << 63 : magnitude <= INT64_MAX) {
        n->value = Value(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
        return n;
      }
      if (!negative) {
        n->overflows = true;  // fits uint64 only: refused when executed
        return n;
      }
      Errorf(fmt::format("integer overflow: {}", base::Quote(text)));
    }
    std::string digits;
    for (char c : text)
      if (c != '_') digits += c;
    bool hex = digits.find("0x") != std::string::npos || digits.find("0X") != std::string::npos;
    char* end = nullptr;
    double f = std::strtod(digits.c_str(), &end);
    // strtod must use up the whole text. It would also take a hex float without an exponent, so
    // 0x1.8 is refused here, while 0x1.8p1 gives 3.
    bool parsed = !digits.empty() && end == digits.c_str() + digits.size() &&
                  (!hex || digits.find_first_of("pP") != std::string::npos);
    if (!parsed) Errorf(fmt::format("illegal number syntax: {}", base::Quote(text)));
    // ParseInteger refuses 18446744073709551616 as beyond uint64, but strtod accepts it. Having
    // neither point nor exponent, it is reported as an overflow instead of being rounded to a
    // float.
    if (text.find_first_of(".eEpP") == std::string_view::npos || (hex && digits.find_first_of("pP") == std::string::npos))
      Errorf(fmt::format("integer overflow: {}", base::Quote(text)));
    n->value = Value(f);
    return n;
  }

  Source& src_;
  const ParseOptions& opt_;
  std::vector<ParsedTree>& trees_;
  // Not changed after Run fills it, so the Item references held by the parse methods stay valid
  // while they read on.
  std::vector<Item> items_;
  std::string lex_error_;
  size_t index_ = 0;
  bool at_end_ = false;
  int line_ = 1;
  // Line of the innermost open action's left delimiter, or 0 outside actions; Unexpected adds it
  // to lexer errors.
  int action_line_ = 0;
  int depth_ = 0;
  StackGuard stack_;
  TreeState state_;
};

}  // namespace

bool UnquoteString(std::string_view quoted, std::string& out) {
  out.clear();
  // A lone quote would otherwise match itself as both front and back.
  if (quoted.size() < 2) return false;
  char quote = quoted.front();
  if (quoted.back() != quote) return false;
  std::string_view body = quoted.substr(1, quoted.size() - 2);
  if (quote == '`') {
    // Raw strings have no escapes, so a backquote cannot occur inside one. Carriage returns are
    // dropped, which makes \r\n line ends read as \n.
    if (body.find('`') != std::string_view::npos) return false;
    for (char c : body)
      if (c != '\r') out += c;
    return true;
  }
  if (quote != '"') return false;
  for (size_t i = 0; i < body.size();) {
    // An escaped quote does not get here, since UnquoteChar steps over the backslash and the quote
    // together. A line break has to be written as \n.
    if (body[i] == '"' || body[i] == '\n') return false;
    if (!UnquoteChar(body, i, '"', out)) return false;
  }
  return true;
}

// On success trees holds the parsed trees, at most one per name; on failure it is empty, though
// nodes already made stay in the arena of source.
base::Error Parse(Source& source, const ParseOptions& options, std::vector<ParsedTree>& trees) {
  trees.clear();
  return Parser(source, options, trees).Run();
}

}  // namespace tmpl
