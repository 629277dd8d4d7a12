/*
 * Connects the generator commands to the generators. The project-wide operations pass stub::Go a
 * callback that receives a project's key; those that need models parse them from `model`, keep the
 * entities and hand them on with the module name. For the back end a single ViewIndex per project
 * serves both the checks and the generators. CheckApi has to pass before the first file is
 * written, so a bad model stops the run early.
 */
#include "code/code.h"

#include "code/bash.h"
#include "code/cfg.h"
#include "code/contract.h"
#include "code/controller.h"
#include "code/model_file.h"
#include "code/pool.h"
#include "code/proxy.h"
#include "code/repository.h"
#include "code/repository_views.h"
#include "code/route.h"
#include "code/validator.h"
#include "stub/parse_models.h"
#include "stub/project.h"
#include "stub/relations.h"

namespace code {

// The local static is built once, even when threads race for the first call. Callers share that
// one object, so a change to its public switches is visible to all of them.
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
    // The temporary ViewIndex lives until GenerateApi has returned, so the references taken from
    // it there stay valid. The checks are left to GenerateApi, as nothing is written before it.
    return GenerateApi(key, *moduleName, ViewIndex(stub::EntityFilter(*models)), withoutPool);
  });
}

base::Error Code::CreateAll(bool withoutPool) const {
  return stub::Go([&](const std::string& key) -> base::Error {
    base::Result<model::ModelCollection> models = stub::ParseModels("model");
    if (!models.ok()) return models.error();
    base::Result<std::string> moduleName = stub::ParseModuleName();
    if (!moduleName.ok()) return moduleName.error();
    const ViewIndex views(stub::EntityFilter(*models));
    // GenerateApi checks as well, but only after the pool file would have been written; checking
    // here keeps a failing model from leaving a new pool behind.
    if (base::Error err = CheckApi(views)) return err;
    if (base::Error err = Pool(verbose, force).Create(key, withoutPool)) return err;
    return GenerateApi(key, *moduleName, views, withoutPool);
  });
}

// What the generators would turn into code that cannot run or compile,
// for every model before the first file is written.
base::Error CheckApi(const model::ModelCollection& entities) { return CheckApi(ViewIndex(entities)); }

base::Error CheckApi(const ViewIndex& views) {
  const model::ModelCollection& entities = views.models();
  if (base::Error err = CheckRights(entities)) return err;
  if (base::Error err = CheckPathKeys(entities)) return err;
  return ForEachTableModel(entities, [&](const model::Model& m) -> base::Error {
    // An entry holds either the model's views or the error met in making them; such an error
    // surfaces here, before a generator needs the views.
    const base::Result<RepositoryViews>& v = views.Of(m);
    return v.ok() ? base::Error() : v.error();
  });
}

base::Error Code::GenerateApi(const std::string& key, const std::string& moduleName, const ViewIndex& views,
                              bool withoutPool) const {
  // CreateApi relies on this check; after CreateAll it runs a second time on the same views.
  if (base::Error err = CheckApi(views)) return err;
  const model::ModelCollection& entities = views.models();
  // The first error ends the chain. Route comes last because its index names the controllers, so
  // it is not rewritten when they fail. Only the repository and controller generators depend on
  // withoutPool.
  if (base::Error err = newRepository(moduleName, verbose, force, withoutPool).Create(key, views)) return err;
  if (base::Error err = newContract(moduleName, verbose, force).Create(key, views)) return err;
  if (base::Error err = newProxy(moduleName, verbose, force).Create(key, views)) return err;
  if (base::Error err = newValidator(moduleName, verbose, force).Create(key, entities)) return err;
  if (base::Error err = newController(moduleName, verbose, force, withoutPool).Create(key, entities)) return err;
  return newRoute(moduleName, verbose, force).Create(key, entities);
}

namespace {

// Runs `generate` in each project with its entity models and module name.
base::Error ForEachProject(
    const std::function<base::Error(const std::string& moduleName, const model::ModelCollection& entities)>&
        generate) {
  // The project key is ignored, since the generators run this way need only the module name and
  // the entities.
  return stub::Go([&](const std::string&) -> base::Error {
    base::Result<model::ModelCollection> models = stub::ParseModels("model");
    if (!models.ok()) return models.error();
    base::Result<std::string> moduleName = stub::ParseModuleName();
    if (!moduleName.ok()) return moduleName.error();
    return generate(*moduleName, stub::EntityFilter(*models));
  });
}

}  // namespace

base::Error Code::CreateBash() const {
  return ForEachProject([&](const std::string& moduleName, const model::ModelCollection& entities) {
    return newBash(moduleName, verbose, force).Create(entities);
  });
}

base::Error Code::CreateCfg() const {
  // CheckApi is deliberately not called: it fails for a model that config/rbac.go lacks, and this
  // is the step that adds the model there.
  return ForEachProject([&](const std::string& moduleName, const model::ModelCollection& entities) {
    return newCfg(moduleName, verbose, force).Create(entities);
  });
}

base::Error Code::CreateModel(const std::string& ref, const std::vector<std::string>& names) const {
  // Works outside stub::Go, so the module name is read once, for the current directory, and no
  // existing models are parsed.
  base::Result<std::string> moduleName = stub::ParseModuleName();
  if (!moduleName.ok()) return moduleName.error();
  return ModelFile(*moduleName, ref, verbose, force).Create(names);
}

}  // namespace code
