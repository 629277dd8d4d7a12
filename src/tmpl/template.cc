/*
 * Template handles work on a shared TemplateSet, so what one handle parses or configures is seen
 * through the others. Parse takes the set's delimiters and functions as they stand at that moment,
 * turns text into named trees and stores them in the set. Execute and ExecuteTemplate end in Run,
 * which finds a tree by name and passes it to ExecuteTree with the caller's string or a local
 * buffer drained into a stream. A name maps to a null tree until a body is parsed for it.
 */
#include "tmpl/template.h"

#include <ostream>

#include "base/quote.h"
#include "tmpl/exec.h"
#include "tmpl/funcs.h"
#include "tmpl/parser.h"

namespace tmpl {

Template::Template(std::string name) : Template(std::make_shared<TemplateSet>(), std::move(name)) {}

Template::Template(std::shared_ptr<TemplateSet> set, std::string name)
    : set_(std::move(set)), name_(std::move(name)) {
  // try_emplace leaves an existing entry alone, so New with a name already defined gives a handle
  // to that definition.
  set_->trees.try_emplace(name_);  // known to Lookup even before it is parsed
}

Template Template::New(std::string name) const { return Template(set_, std::move(name)); }

Template& Template::Funcs(const FuncMap& funcs) {
  for (const auto& [name, func] : funcs) set_->funcs.insert_or_assign(name, func);
  return *this;
}

base::Error Template::Option(std::string_view option) {
  constexpr std::string_view prefix = "missingkey=";
  if (!option.starts_with(prefix)) return base::Errorf("unrecognized option: {}", option);
  // For "missingkey=zero" the 11-character prefix is cut off and "zero" is left to compare; an
  // unknown value leaves the earlier setting in place.
  std::string_view value = option.substr(prefix.size());
  if (value == "invalid" || value == "default") set_->missing_key = MissingKey::kInvalid;
  else if (value == "zero") set_->missing_key = MissingKey::kZero;
  else if (value == "error") set_->missing_key = MissingKey::kError;
  else return base::Errorf("unrecognized option: {}", option);
  return {};
}

Template& Template::Delims(std::string_view left, std::string_view right) {
  set_->left_delim = left.empty() ? "{{" : std::string(left);
  set_->right_delim = right.empty() ? "}}" : std::string(right);
  return *this;
}

base::Error Template::Parse(std::string_view text) {
  auto source = std::make_shared<Source>();
  source->name = name_;
  source->text = std::string(text);
  ParseOptions options;
  options.lex.left_delim = set_->left_delim;
  options.lex.right_delim = set_->right_delim;
  const TemplateSet* set = set_.get();
  options.find_func = [set](std::string_view name) -> const Func* {
    if (auto it = set->funcs.find(name); it != set->funcs.end()) return &it->second;
    const FuncMap& builtins = Builtins();
    if (auto it = builtins.find(name); it != builtins.end()) return &it->second;
    return nullptr;
  };
  std::vector<ParsedTree> parsed;
  // Results go to a local vector first, so a syntax error returns before the set's trees are
  // touched.
  if (base::Error err = tmpl::Parse(*source, options, parsed)) return err;
  for (const ParsedTree& p : parsed) {
    // operator[] makes a null slot for a new name, and a null slot takes even an empty body. Once
    // "x" is stored for a name, a later body of only spaces hits the continue and "x" stays.
    std::shared_ptr<const Tree>& slot = set_->trees[p.name];
    // An empty body does not replace a template that has one.
    if (slot && !IsEmptyTree(slot->root) && IsEmptyTree(p.root)) continue;
    auto tree = std::make_shared<Tree>();
    tree->name = p.name;
    tree->root = p.root;
    tree->source = source;
    slot = std::move(tree);
  }
  return {};
}

base::Error Template::Run(std::string& buffer, std::ostream* stream, std::string_view name,
                          const Value& data) const {
  auto it = set_->trees.find(name);
  if (it == set_->trees.end()) {
    return base::Errorf("template: no template {} associated with template {}", base::Quote(name),
                        base::Quote(name_));
  }
  if (!it->second) {
    return base::Errorf("template: {}: {} is an incomplete or empty template", name, base::Quote(name));
  }
  // This copy of the pointer keeps the tree alive until execution returns, whatever happens to the
  // slot in the set.
  std::shared_ptr<const Tree> tree = it->second;
  Output out{buffer, nullptr};
  if (stream) {
    // Each flush empties the buffer, so the next one writes only new output.
    out.flush = [stream](std::string& buf) {
      stream->write(buf.data(), static_cast<std::streamsize>(buf.size()));
      buf.clear();
    };
  }
  return ExecuteTree(*set_, *tree, out, data);
}

base::Error Template::Execute(std::string& out, const Value& data) const {
  return Run(out, nullptr, name_, data);
}

base::Error Template::Execute(std::ostream& out, const Value& data) const {
  std::string buffer;
  return Run(buffer, &out, name_, data);
}

base::Error Template::ExecuteTemplate(std::string& out, std::string_view name, const Value& data) const {
  return Run(out, nullptr, name, data);
}

base::Error Template::ExecuteTemplate(std::ostream& out, std::string_view name, const Value& data) const {
  std::string buffer;
  return Run(buffer, &out, name, data);
}

std::optional<Template> Template::Lookup(std::string_view name) const {
  auto it = set_->trees.find(name);
  if (it == set_->trees.end()) return std::nullopt;
  return Template(set_, it->first);
}

std::vector<Template> Template::Templates() const {
  std::vector<Template> all;
  // Names with no parsed body are included here, while DefinedTemplates leaves them out.
  for (const auto& [name, tree] : set_->trees) all.push_back(Template(set_, name));
  return all;
}

std::string Template::DefinedTemplates() const {
  std::string out;
  for (const auto& [name, tree] : set_->trees) {
    if (!tree) continue;
    out += out.empty() ? "; defined templates are: " : ", ";
    out += base::Quote(name);
  }
  return out;
}

}  // namespace tmpl
