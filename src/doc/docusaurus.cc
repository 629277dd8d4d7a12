#include "doc/docusaurus.h"

#include "code/generator.h"
#include "code/output.h"
#include "doc/doc.h"
#include "stub/exec.h"
#include "stub/relations.h"
#include "utils/files.h"

namespace doc {

Docusaurus& CreateDocusaurus(bool verbose, bool force) {
  static Docusaurus docusaurus(verbose, force);
  return docusaurus;
}

base::Error Docusaurus::Create() const {
  if (base::Error err = utils::MkdirAll(dir, 0755)) return err;
  base::Result<model::ModelCollection> models = EntityModels();
  if (!models.ok()) return models.error();
  const code::LinkIndex links(*models);
  if (base::Error err = code::ForEachTableModel(*models, [&](const model::Model& m) { return create(m, links); })) {
    return err;
  }
  if (stub::ExUser(*models)) return userCreate(*models);
  return {};
}

base::Error Docusaurus::create(const model::Model& m, const code::LinkIndex& links) const {
  const std::string path = dir + "/" + m.SnakeName() + ".md";
  const stub::Data data(m);
  std::string text;
  base::Error err = modelDefinition(text, data);
  if (!err) err = writeRequests(text, data, links);
  // A template error leaves the file as it was.
  if (err) return err;
  return code::WriteGenerated(path, verbose, path, text);
}

base::Error Docusaurus::modelDefinition(std::string& out, const stub::Data& data) const {
  // The Typescript tab shows the interface as type.ts declares it.
  return stub::ExecFiles(out, {"next/type/defines.tmpl", "doc/docusaurus/common.tmpl", "doc/docusaurus/definition.tmpl"},
                         tmpl::Value::Ref(data));
}

// Appends an empty line and the section doc/docusaurus/NAME.tmpl, run with
// the shared definitions in front of it.
base::Error Docusaurus::section(std::string& out, std::string_view name, const tmpl::Value& data) const {
  out += '\n';
  const std::string path = "doc/docusaurus/" + std::string(name) + ".tmpl";
  return stub::ExecFiles(out, {"doc/docusaurus/common.tmpl", path}, data);
}

base::Error Docusaurus::userCreate(const model::ModelCollection& models) const {
  const std::string path = dir + "/user.md";
  if (base::Error err = code::WriteGenerated(path, verbose, path, "")) return err;
  userLinks(models);
  return {};
}

// The user's own records are not documented yet: the user page stays an
// empty placeholder.
void Docusaurus::userLinks(const model::ModelCollection&) const {}

}  // namespace doc
