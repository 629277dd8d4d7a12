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
  const stub::Data data(m);
  std::string text;
  base::Error err = modelDefinition(text, m);
  if (!err) err = writeRequests(text, data, links);
  // A template error leaves the file as it was.
  if (err) return err;
  return WriteGenerated(path, verbose, path, text);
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
  const std::string path = dir + "/user.md";
  if (base::Error err = WriteGenerated(path, verbose, path, "")) return err;
  userLinks(models);
  return {};
}

// The user's own records get no request functions: the user file stays an
// empty placeholder.
void Bash::userLinks(const model::ModelCollection&) const {}

}  // namespace code
