// The executor: walks a parsed tree against a data value, writing the
// output. Internal to the package; Template (template.h) is the interface.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/error.h"
#include "tmpl/node.h"
#include "tmpl/value.h"

namespace tmpl {

// One named template: its body and the source it was parsed from.
struct Tree {
  std::string name;
  ListNode* root = nullptr;
  std::shared_ptr<const Source> source;  // keeps the nodes alive
};

// What a map lookup of a missing key gives (Option "missingkey=...").
enum class MissingKey { kInvalid, kZero, kError };

// The templates that can call each other, and what they share.
struct TemplateSet {
  // Every template by name; a declared but not yet parsed one has no tree.
  std::map<std::string, std::shared_ptr<const Tree>, std::less<>> trees;
  FuncMap funcs;
  MissingKey missing_key = MissingKey::kInvalid;
  std::string left_delim = "{{";
  std::string right_delim = "}}";
};

// Where output goes: `buffer` collects it; when `flush` is set it is called
// with the buffer from time to time and at the end (also after an error),
// and empties it.
struct Output {
  std::string& buffer;
  std::function<void(std::string&)> flush;
};

// Runs `tree` with `data` as dot and $. Output written before an error
// stays written.
base::Error ExecuteTree(const TemplateSet& set, const Tree& tree, Output& out, const Value& data);

}  // namespace tmpl
