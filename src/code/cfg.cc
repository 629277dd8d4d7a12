#include "code/cfg.h"

#include "code/output.h"
#include "stub/copyright.h"
#include "stub/exec.h"
#include "stub/relations.h"
#include "utils/files.h"

namespace code {

Cfg newCfg(std::string moduleName, bool verbose, bool force) {
  Cfg c;
  c.dir = "config";
  c.moduleName = std::move(moduleName);
  c.verbose = verbose;
  c.force = force;
  return c;
}

bool HasRights(const model::Model& m) { return !m.TableName().empty() && m.IgnoreTags().Len() == 0; }

model::ModelCollection RightModels(const model::ModelCollection& models) {
  return stub::Sort(models).Filter(HasRights);
}

base::Error Cfg::Create(const model::ModelCollection& models) const {
  if (base::Error err = utils::MkdirAll(dir, 0755)) return err;
  return createRbac(models);
}

// A constant past bit 62 would not compile: refuse before writing.
base::Error CheckRights(const model::ModelCollection& models) {
  const model::ModelCollection rights = RightModels(models);
  if (rights.Len() > kMaxRightModels) {
    return base::Errorf("config: rights of model {} do not fit in an int64 (at most {} models)",
                        rights[kMaxRightModels].ModelName, kMaxRightModels);
  }
  return {};
}

base::Error Cfg::createRbac(const model::ModelCollection& models) const {
  if (base::Error err = CheckRights(models)) return err;
  const model::ModelCollection rights = RightModels(models);
  const std::string path = dir + "/rbac.go";
  base::Result<OutputFile> file = OutputFile::Create(path);
  if (!file.ok()) return file.error();
  Announce(verbose, path);
  std::string text;
  stub::CopyRight(text);
  base::Error err = stub::ExecFile(text, "code/rbac.tmpl", tmpl::Value::Ref(rights));
  if (base::Error write_err = file->Write(text)) return write_err;
  return err;
}

}  // namespace code
