#include "code/cfg.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "code/output.h"
#include "code/rights.h"
#include "stub/copyright.h"
#include "stub/exec.h"
#include "stub/relations.h"
#include "tmpl/type.h"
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

namespace {

// One line of an explicit constant block: the name, the spaces that align
// the column of types as gofmt does, and the bit.
struct RightConstant {
  std::string Name;
  std::string Pad;
  int Bit = 0;
};

// What the rights template reads: the models that get rights, and either
// the plain `1 << iota` layout or the recorded bits.
struct RbacData {
  model::ModelCollection Models;
  bool Sequential = true;
  std::vector<RightConstant> Constants;
};

void RegisterRbacTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    tmpl::Type<RightConstant>("code.RightConstant")
        .Field("Name", &RightConstant::Name)
        .Field("Pad", &RightConstant::Pad)
        .Field("Bit", &RightConstant::Bit);
    tmpl::Type<RbacData>("code.RbacData")
        .Field("Models", &RbacData::Models)
        .Field("Sequential", &RbacData::Sequential)
        .Field("Constants", &RbacData::Constants);
  });
}

std::vector<RightConstant> Constants(const RightsAssignment& rights, const model::ModelCollection& models) {
  std::vector<RightConstant> out = {{"Read", "", 0}, {"Write", "", 1}};
  for (const model::Model& m : models) {
    const ModelRights* r = rights.Of(m.ModelName);
    out.push_back({"Read" + m.ModelName, "", r->read});
    out.push_back({"Write" + m.ModelName, "", r->write});
  }
  std::sort(out.begin(), out.end(), [](const RightConstant& a, const RightConstant& b) { return a.Bit < b.Bit; });
  size_t width = 0;
  for (const RightConstant& c : out) width = std::max(width, c.Name.size());
  for (RightConstant& c : out) c.Pad.assign(width - c.Name.size(), ' ');
  return out;
}

}  // namespace

// What `code` writes refers to the rights config/rbac.go declares: a model
// without them there (added since `config` last ran) would not compile.
// Without a config/rbac.go, the models must fit in a fresh assignment.
base::Error CheckRights(const model::ModelCollection& models) {
  const model::ModelCollection rights = RightModels(models);
  const std::string rbac = "config/rbac.go";
  if (utils::FileExist(rbac)) {
    base::Result<std::string> text = utils::ReadFile(rbac);
    if (!text.ok()) return text.error();
    const RightsAssignment declared = RightsAssignment::FromRbac(*text);
    for (const model::Model& m : rights) {
      if (declared.Of(m.ModelName) == nullptr) {
        return base::Errorf("model {} has no rights in config/rbac.go yet: run `fwkgen config` first", m.ModelName);
      }
    }
    return {};
  }
  if (rights.Len() > kMaxRightModels) {
    return base::Errorf("config: rights of model {} do not fit in an int64 (at most {} models)",
                        rights[kMaxRightModels].ModelName, kMaxRightModels);
  }
  return {};
}

base::Error Cfg::createRbac(const model::ModelCollection& models) const {
  const model::ModelCollection rights = RightModels(models);
  base::Result<RightsAssignment> bits = RightsAssignment::Load();
  if (!bits.ok()) return bits.error();
  if (base::Error err = bits->Extend(rights)) return err;
  RegisterRbacTypes();
  RbacData data{rights, bits->Sequential(rights), {}};
  if (!data.Sequential) data.Constants = Constants(*bits, rights);
  const std::string path = dir + "/rbac.go";
  std::string text;
  stub::CopyRight(text);
  if (base::Error err = stub::ExecFile(text, "code/rbac.tmpl", tmpl::Value::Ref(data))) return err;
  if (base::Error err = WriteGenerated(path, verbose, path, text)) return err;
  return bits->Save();
}

}  // namespace code
