#include "code/bash.h"

#include "code/output.h"
#include "stub/exec.h"
#include "stub/relations.h"
#include "utils/files.h"

namespace code {

namespace {

// Runs the section template code/bash/NAME.tmpl with the shared
// definitions of code/bash/common.tmpl in front of it.
base::Error section(std::string& out, std::string_view name, const tmpl::Value& data) {
  const std::string path = "code/bash/" + std::string(name) + ".tmpl";
  return stub::ExecFiles(out, {"code/bash/common.tmpl", path}, data);
}

}  // namespace

Bash newBash(std::string moduleName, bool verbose, bool force) {
  Bash b;
  b.dir = "stub/bash";
  b.moduleName = std::move(moduleName);
  b.verbose = verbose;
  b.force = force;
  return b;
}

base::Error Bash::Create(const model::ModelCollection& models) const {
  if (base::Error err = utils::MkdirAll(dir, 0755)) return err;
  const LinkIndex links(models);
  if (base::Error err = ForEachTableModel(models, [&](const model::Model& m) { return create(m, links); })) {
    return err;
  }
  if (stub::ExUser(models)) return userCreate(models);
  return {};
}

base::Error Bash::create(const model::Model& m, const LinkIndex& links) const {
  const std::string path = dir + "/" + m.SnakeName() + ".bash";
  base::Result<OutputFile> file = OutputFile::Create(path);
  if (!file.ok()) return file.error();
  Announce(verbose, path);
  const stub::Data data(m);
  std::string text;
  base::Error err = modelDefinition(text, m);
  if (!err) err = modelIndex(text, data);
  if (!err) err = modelDetail(text, data);
  if (!err) err = modelCreateKey(text, m);
  if (!err) err = modelCreate(text, data);
  if (!err) err = modelUpdate(text, data);
  if (!err) err = modelPatch(text, data);
  if (!err && HasStatus(m)) err = modelUpdateStatus(text, data);
  if (!err) err = modelDestroy(text, data);
  if (!err) err = modelLinks(text, m, links);
  // What was written before a template error stays in the file.
  if (base::Error write_err = file->Write(text)) return write_err;
  return err;
}

base::Error Bash::modelDefinition(std::string& out, const model::Model& m) const {
  return stub::ExecFile(out, "code/bash/head.tmpl", tmpl::Value::Ref(m));
}

base::Error Bash::modelIndex(std::string& out, const stub::Data& data) const {
  return section(out, "index", tmpl::Value::Ref(data));
}

base::Error Bash::modelDetail(std::string& out, const stub::Data& data) const {
  return section(out, "detail", tmpl::Value::Ref(data));
}

base::Error Bash::modelCreateKey(std::string& out, const model::Model& m) const {
  for (const model::Attribute& key : stub::Keys(m)) {
    const stub::Data data(m, std::nullopt, std::nullopt, tmpl::Value::From(model::Attribute(key)));
    if (base::Error err = section(out, "create_key", tmpl::Value::Ref(data))) return err;
  }
  return {};
}

base::Error Bash::modelCreate(std::string& out, const stub::Data& data) const {
  return section(out, "create", tmpl::Value::Ref(data));
}

base::Error Bash::modelUpdate(std::string& out, const stub::Data& data) const {
  return section(out, "update", tmpl::Value::Ref(data));
}

base::Error Bash::modelPatch(std::string& out, const stub::Data& data) const {
  return section(out, "patch", tmpl::Value::Ref(data));
}

base::Error Bash::modelUpdateStatus(std::string& out, const stub::Data& data) const {
  return section(out, "update_status", tmpl::Value::Ref(data));
}

base::Error Bash::modelDestroy(std::string& out, const stub::Data& data) const {
  return section(out, "destroy", tmpl::Value::Ref(data));
}

base::Error Bash::modelLinks(std::string& out, const model::Model& m, const LinkIndex& links) const {
  for (const ServedLink& served : links.Served(m.ModelName)) {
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

base::Error Bash::linkGets(std::string& out, const stub::Data& data) const {
  return section(out, "link_gets", tmpl::Value::Ref(data));
}

base::Error Bash::linkCreate(std::string& out, const stub::Data& data) const {
  return section(out, "link_create", tmpl::Value::Ref(data));
}

base::Error Bash::linkDestroy(std::string& out, const stub::Data& data) const {
  return section(out, "link_destroy", tmpl::Value::Ref(data));
}

base::Error Bash::linkSubGet(std::string& out, const stub::Data& data) const {
  return section(out, "link_sub_get", tmpl::Value::Ref(data));
}

base::Error Bash::linkSubUpdate(std::string& out, const stub::Data& data) const {
  return section(out, "link_sub_update", tmpl::Value::Ref(data));
}

base::Error Bash::userCreate(const model::ModelCollection& models) const {
  base::Result<OutputFile> file = OutputFile::Create(dir + "/user.md");
  if (!file.ok()) return file.error();
  userLinks(models);
  return {};
}

// The user's own records get no request functions: the user file stays an
// empty placeholder.
void Bash::userLinks(const model::ModelCollection&) const {}

}  // namespace code
