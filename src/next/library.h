// What the generators of the front-end library share: the template records,
// the identifier form of the project key, announcements relative to the
// base directory, and running a library template.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "model/records.h"
#include "tmpl/template.h"

namespace next {

// The project key and the identifier the front end names its address
// constant after (`<Var>Url`). They differ only for a key that is no
// JavaScript identifier (e.g. "my-shop" gives "my_shop").
struct Key {
  std::string Prefix;
  std::string Var;
  std::optional<model::Attribute> Attr;  // the key attribute of a key function
};

// The record of a file's opening template: the key and the models the file
// declares types for.
struct Definition {
  std::string Prefix;
  std::string Var;
  model::ModelCollection Models;
};

// `key` with every character that may not stand in a JavaScript identifier
// replaced by "_" (and "_" in front of a leading digit).
std::string KeyVar(std::string_view key);

Key MakeKey(const std::string& key);

// Makes Key and Definition reachable from templates (once per process).
void RegisterTemplateTypes();

// The path shown in an announcement: `path` without its first `cut`
// characters (the base directory and its "/") when it is longer.
std::string Shown(const std::string& path, size_t cut);

// Runs the embedded template `name` with `data`, appending to `out`.
base::Error Exec(std::string& out, std::string_view name, const tmpl::Value& data);

// Runs the embedded template `name` with the shared definitions of
// next/common.tmpl in front of it.
base::Error ExecSection(std::string& out, std::string_view name, const tmpl::Value& data);

// Models the library declares types for: those with a table, except
// "@Ignore" models without non-key columns.
model::ModelCollection DefinitionModels(const model::ModelCollection& models);

}  // namespace next

namespace code {
class LinkIndex;
}

namespace next {

// Appends the functions of one model to a library file.
using ModelFunctions =
    std::function<base::Error(std::string& out, const model::Model& m, const code::LinkIndex& links, const Key& key)>;

// Writes one library file (api.ts, hook.ts) at `path`: announces it, then
// writes the generated-file header, the opening template `definition` with
// the definition models, and the functions of each model that has a table
// and no "@Ignore". What was written before a template error stays.
base::Error WriteLibraryFile(const std::string& path, bool verbose, size_t cut, const std::string& key,
                             const model::ModelCollection& models, std::string_view definition,
                             const ModelFunctions& functions);

// Appends an empty line and the section template `name` run with `data`.
base::Error Section(std::string& out, std::string_view name, const tmpl::Value& data);

}  // namespace next
