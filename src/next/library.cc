/*
 * Holds the steps shared by the library file generators: turning a project key into an identifier,
 * registering the template records, running templates and assembling a file. WriteLibraryFile
 * collects the text in one string, first the header and the definition template, then what the
 * caller's callback appends per model, and writes it at the end. Exec and ExecSection register the
 * record types before running a template, so their callers need no setup call.
 */
#include "next/library.h"

#include <mutex>

#include "code/facts.h"
#include "code/generator.h"
#include "code/output.h"
#include "stub/copyright.h"
#include "stub/exec.h"
#include "tmpl/template.h"

namespace next {

namespace {

// Spelled-out ASCII ranges keep the answer independent of the locale and refuse the bytes of
// non-ASCII letters.
bool IdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

void Register() {
  tmpl::Type<Key>("next.Key").Field("Prefix", &Key::Prefix).Field("Var", &Key::Var).Field("Attr", &Key::Attr);
  tmpl::Type<Definition>("next.Definition")
      .Field("Prefix", &Definition::Prefix)
      .Field("Var", &Definition::Var)
      .Field("Models", &Definition::Models);
}

}  // namespace

// Works byte by byte: "2nd-shop" gives "_2nd_shop", and a two-byte UTF-8 letter gives two
// underscores. An empty key stays empty.
std::string KeyVar(std::string_view key) {
  std::string out;
  if (!key.empty() && key[0] >= '0' && key[0] <= '9') out += '_';
  for (char c : key) out += IdentifierChar(c) ? c : '_';
  return out;
}

Key MakeKey(const std::string& key) { return Key{key, KeyVar(key), std::nullopt}; }

void RegisterTemplateTypes() {
  static std::once_flag once;
  std::call_once(once, Register);
}

// With base "/srv/shop" cut is 10, so "/srv/shop/web/app/lib/shop/api.ts" shows as
// "web/app/lib/shop/api.ts". The length test also keeps substr from throwing on a shorter path.
std::string Shown(const std::string& path, size_t cut) {
  return path.size() > cut ? path.substr(cut) : path;
}

base::Error Exec(std::string& out, std::string_view name, const tmpl::Value& data) {
  RegisterTemplateTypes();
  return stub::ExecFile(out, name, data);
}

base::Error ExecSection(std::string& out, std::string_view name, const tmpl::Value& data) {
  RegisterTemplateTypes();
  return stub::ExecFiles(out, {"next/type/defines.tmpl", "next/common.tmpl", name}, data);
}

model::ModelCollection DefinitionModels(const model::ModelCollection& models) {
  return models.Filter([](const model::Model& m) {
    return !m.TableName().empty() && (m.IgnoreTags().Len() == 0 || m.NonKeys().Len() > 0);
  });
}

}  // namespace next

namespace next {

base::Error WriteLibraryFile(const std::string& path, bool verbose, size_t cut, const std::string& key,
                             const model::ModelCollection& models, std::string_view definition,
                             const ModelFunctions& functions) {
  const Key k = MakeKey(key);
  const Definition def{k.Prefix, k.Var, DefinitionModels(models)};
  std::string text;
  stub::CopyRight(text);
  base::Error err = ExecSection(text, definition, tmpl::Value::Ref(def));
  if (!err) {
    const code::LinkIndex links(models);
    err = code::ForEachTableModel(models, [&](const model::Model& m) { return functions(text, m, links, k); });
  }
  // The text has not been handed to WriteGenerated yet, so an error from a template or callback
  // leaves an existing file at path as it was.
  if (err) return err;
  return code::WriteGenerated(path, verbose, Shown(path, cut), text);
}

base::Error Section(std::string& out, std::string_view name, const tmpl::Value& data) {
  out += '\n';
  return ExecSection(out, name, data);
}

}  // namespace next
