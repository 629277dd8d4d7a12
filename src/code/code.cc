#include "code/code.h"

#include "code/model_file.h"
#include "code/pool.h"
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

base::Error Code::GenerateApi(const std::string&, const std::string&, const model::ModelCollection&,
                              bool) const {
  return base::Error("code api: the back-end generators are not built yet");
}

base::Error Code::CreateModel(const std::string& ref, const std::vector<std::string>& names) const {
  base::Result<std::string> moduleName = stub::ParseModuleName();
  if (!moduleName.ok()) return moduleName.error();
  return Model(*moduleName, ref, verbose, force).Create(names);
}

}  // namespace code
