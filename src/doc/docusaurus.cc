#include "doc/docusaurus.h"

#include "code/generator.h"
#include "code/output.h"
#include "doc/doc.h"
#include "stub/exec.h"
#include "stub/relations.h"
#include "utils/files.h"

namespace doc {

namespace {

// Appends an empty line and the section doc/docusaurus/NAME.tmpl, run with
// the shared definitions in front of it.
base::Error section(std::string& out, std::string_view name, const tmpl::Value& data) {
  out += '\n';
  const std::string path = "doc/docusaurus/" + std::string(name) + ".tmpl";
  return stub::ExecFiles(out, {"doc/docusaurus/common.tmpl", path}, data);
}

}  // namespace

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
  base::Result<code::OutputFile> file = code::OutputFile::Create(path);
  if (!file.ok()) return file.error();
  code::Announce(verbose, path);
  const stub::Data data(m);
  std::string text;
  base::Error err = modelDefinition(text, data);
  if (!err) err = modelIndex(text, data);
  if (!err) err = modelDetail(text, data);
  if (!err) err = modelCreateKey(text, m);
  if (!err) err = modelCreate(text, data);
  if (!err) err = modelUpdate(text, data);
  if (!err) err = modelPatch(text, data);
  if (!err && code::HasStatus(m)) err = modelUpdateStatus(text, data);
  if (!err) err = modelDestroy(text, data);
  if (!err) err = modelLinks(text, m, links);
  // What was written before a template error stays in the file.
  if (base::Error write_err = file->Write(text)) return write_err;
  return err;
}

base::Error Docusaurus::modelDefinition(std::string& out, const stub::Data& data) const {
  // The Typescript tab shows the interface as type.ts declares it.
  return stub::ExecFiles(out, {"next/type/defines.tmpl", "doc/docusaurus/common.tmpl", "doc/docusaurus/definition.tmpl"},
                         tmpl::Value::Ref(data));
}

base::Error Docusaurus::modelIndex(std::string& out, const stub::Data& data) const {
  return section(out, "index", tmpl::Value::Ref(data));
}

base::Error Docusaurus::modelDetail(std::string& out, const stub::Data& data) const {
  return section(out, "detail", tmpl::Value::Ref(data));
}

base::Error Docusaurus::modelCreateKey(std::string& out, const model::Model& m) const {
  for (const model::Attribute& key : stub::Keys(m)) {
    const stub::Data data(m, std::nullopt, std::nullopt, tmpl::Value::From(model::Attribute(key)));
    if (base::Error err = section(out, "create_key", tmpl::Value::Ref(data))) return err;
  }
  return {};
}

base::Error Docusaurus::modelCreate(std::string& out, const stub::Data& data) const {
  return section(out, "create", tmpl::Value::Ref(data));
}

base::Error Docusaurus::modelUpdate(std::string& out, const stub::Data& data) const {
  return section(out, "update", tmpl::Value::Ref(data));
}

base::Error Docusaurus::modelPatch(std::string& out, const stub::Data& data) const {
  return section(out, "patch", tmpl::Value::Ref(data));
}

base::Error Docusaurus::modelUpdateStatus(std::string& out, const stub::Data& data) const {
  return section(out, "update_status", tmpl::Value::Ref(data));
}

base::Error Docusaurus::modelDestroy(std::string& out, const stub::Data& data) const {
  return section(out, "destroy", tmpl::Value::Ref(data));
}

base::Error Docusaurus::modelLinks(std::string& out, const model::Model& m, const code::LinkIndex& links) const {
  for (const code::ServedLink& served : links.Served(m.ModelName)) {
    const stub::Data data(m, served.link, served.join);
    if (!served.link.TableName().empty()) {
      if (base::Error err = linkGets(out, data)) return err;
    }
    if (base::Error err = linkCreate(out, data)) return err;
    if (base::Error err = linkDestroy(out, data)) return err;
    if (!served.join.NonKeys().empty()) {
      if (base::Error err = linkSubGet(out, data)) return err;
      if (base::Error err = linkSubUpdate(out, data)) return err;
    }
  }
  return {};
}

base::Error Docusaurus::linkGets(std::string& out, const stub::Data& data) const {
  return section(out, "link_gets", tmpl::Value::Ref(data));
}

base::Error Docusaurus::linkCreate(std::string& out, const stub::Data& data) const {
  return section(out, "link_create", tmpl::Value::Ref(data));
}

base::Error Docusaurus::linkDestroy(std::string& out, const stub::Data& data) const {
  return section(out, "link_destroy", tmpl::Value::Ref(data));
}

base::Error Docusaurus::linkSubGet(std::string& out, const stub::Data& data) const {
  return section(out, "link_sub_get", tmpl::Value::Ref(data));
}

base::Error Docusaurus::linkSubUpdate(std::string& out, const stub::Data& data) const {
  return section(out, "link_sub_update", tmpl::Value::Ref(data));
}

base::Error Docusaurus::userCreate(const model::ModelCollection& models) const {
  base::Result<code::OutputFile> file = code::OutputFile::Create(dir + "/user.md");
  if (!file.ok()) return file.error();
  userLinks(models);
  return {};
}

// The user's own records are not documented yet: the user page stays an
// empty placeholder.
void Docusaurus::userLinks(const model::ModelCollection&) const {}

}  // namespace doc
