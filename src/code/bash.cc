#include "code/bash.h"

#include "code/output.h"
#include "stub/exec.h"
#include "stub/relations.h"
#include "utils/files.h"

namespace code {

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
  if (!err) err = writeRequests(text, data, links);
  // What was written before a template error stays in the file.
  if (base::Error write_err = file->Write(text)) return write_err;
  return err;
}

base::Error Bash::modelDefinition(std::string& out, const model::Model& m) const {
  return stub::ExecFile(out, "code/bash/head.tmpl", tmpl::Value::Ref(m));
}

// Runs the section template code/bash/NAME.tmpl with the shared
// definitions of code/bash/common.tmpl in front of it.
base::Error Bash::section(std::string& out, std::string_view name, const tmpl::Value& data) const {
  const std::string path = "code/bash/" + std::string(name) + ".tmpl";
  return stub::ExecFiles(out, {"code/bash/common.tmpl", path}, data);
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
