/*
 * Turns parse tree nodes back into template syntax and tells whether a tree has content. Each
 * Write appends to the caller's string and calls Write on its children in source order, so a whole
 * subtree ends up in one string. Delimiters come out as {{ and }} whatever LexOptions the text was
 * parsed with.
 */
#include "tmpl/node.h"

#include "base/quote.h"

namespace tmpl {

namespace {

// With leading_dot, A and B give ".A.B"; without it, "$x" and "A" give "$x.A".
void WriteIdents(std::string& out, const std::vector<std::string_view>& ident, bool leading_dot) {
  for (size_t i = 0; i < ident.size(); ++i) {
    if (i > 0 || leading_dot) out += '.';
    out += ident[i];
  }
}

}  // namespace

void ListNode::Write(std::string& out) const {
  for (const Node* n : nodes) n->Write(out);
}

void CommentNode::Write(std::string& out) const {
  out += "{{";
  out += text;
  out += "}}";
}

void PipeNode::Write(std::string& out) const {
  if (!decl.empty()) {
    for (size_t i = 0; i < decl.size(); ++i) {
      if (i > 0) out += ", ";
      decl[i]->Write(out);
    }
    out += is_assign ? " = " : " := ";
  }
  for (size_t i = 0; i < cmds.size(); ++i) {
    if (i > 0) out += " | ";
    cmds[i]->Write(out);
  }
}

void ActionNode::Write(std::string& out) const {
  out += "{{";
  pipe->Write(out);
  out += "}}";
}

void CommandNode::Write(std::string& out) const {
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ' ';
    // The tree does not record parentheses, so they are put back here: f (g 1) would otherwise
    // read as f g 1.
    if (args[i]->type == NodeType::kPipe) {
      out += '(';
      args[i]->Write(out);
      out += ')';
    } else {
      args[i]->Write(out);
    }
  }
}

void VariableNode::Write(std::string& out) const { WriteIdents(out, ident, false); }

void FieldNode::Write(std::string& out) const { WriteIdents(out, ident, true); }

void ChainNode::Write(std::string& out) const {
  if (node->type == NodeType::kPipe) {
    out += '(';
    node->Write(out);
    out += ')';
  } else {
    node->Write(out);
  }
  WriteIdents(out, field, true);
}

void BranchNode::Write(std::string& out) const {
  const char* name = type == NodeType::kIf ? "if" : type == NodeType::kRange ? "range" : "with";
  out += "{{";
  out += name;
  out += ' ';
  pipe->Write(out);
  out += "}}";
  list->Write(out);
  // An else-if comes back nested, as {{else}}{{if b}}y{{end}}{{end}}, because the parser stores it
  // as a branch inside else_list.
  if (else_list) {
    out += "{{else}}";
    else_list->Write(out);
  }
  out += "{{end}}";
}

void TemplateNode::Write(std::string& out) const {
  out += "{{template ";
  out += base::Quote(name);
  if (pipe) {
    out += ' ';
    pipe->Write(out);
  }
  out += "}}";
}

bool IsEmptyTree(const Node* node) {
  switch (node->type) {
    case NodeType::kComment: return true;
    case NodeType::kText:
      for (char c : static_cast<const TextNode*>(node)->text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
      return true;
    case NodeType::kList:
      for (const Node* n : static_cast<const ListNode*>(node)->nodes)
        if (!IsEmptyTree(n)) return false;
      return true;
    // Actions, branches and template calls count as content, even an {{if .A}}{{end}} with an
    // empty body.
    default: return false;
  }
}

}  // namespace tmpl
