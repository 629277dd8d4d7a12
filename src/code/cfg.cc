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

model::ModelCollection RightModels(const model::ModelCollection& models) {
  return stub::Sort(models).Filter(
      [](const model::Model& m) { return !m.TableName().empty() && m.IgnoreTags().Len() == 0; });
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
  std::string text;
  stub::CopyRight(text);
  if (base::Error err = stub::ExecFile(text, "code/rbac.tmpl", tmpl::Value::Ref(rights))) return err;
  return WriteGenerated(path, verbose, path, text);
}

}  // namespace code
