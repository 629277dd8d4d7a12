#include "code/code.h"

#include "code/contract.h"
#include "code/model_file.h"
#include "code/pool.h"
#include "code/proxy.h"
#include "code/repository.h"
#include "stub/parse_models.h"
#include "stub/project.h"
#include "stub/relations.h"

namespace code {

Code& CreateCode(bool verbose, bool force) {
  static Code code(verbose, force);
  return code;
}

base::Error Code::CreatePool(bool withoutPool) const {
  return stub::Go([&](const std::string& key) { return Pool(verbose, force).Create(key, withoutPool); });
}

base::Error Code::CreateApi(bool withoutPool) const {
  return stub::Go([&](const std::string& key) -> base::Error {
    base::Result<model::ModelCollection> models = stub::ParseModels("model");
    if (!models.ok()) return models.error();
    base::Result<std::string> moduleName = stub::ParseModuleName();
    if (!moduleName.ok()) return moduleName.error();
    return GenerateApi(key, *moduleName, stub::EntityFilter(*models), withoutPool);
  });
}

base::Error Code::GenerateApi(const std::string& key, const std::string& moduleName,
                              const model::ModelCollection& entities, bool withoutPool) const {
  if (base::Error err = newRepository(moduleName, verbose, force, withoutPool).Create(key, entities)) return err;
  if (base::Error err = newContract(moduleName, verbose, force).Create(key, entities)) return err;
  if (base::Error err = newProxy(moduleName, verbose, force).Create(key, entities)) return err;
  return base::Error("the validator, controller and route generators are not built yet");
}

base::Error Code::CreateModel(const std::string& ref, const std::vector<std::string>& names) const {
  base::Result<std::string> moduleName = stub::ParseModuleName();
  if (!moduleName.ok()) return moduleName.error();
  return Model(*moduleName, ref, verbose, force).Create(names);
}

}  // namespace code
