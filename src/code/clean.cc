// clean: the binaries and the generated back-end files of each project.
#include <unistd.h>

#include <cerrno>

#include "code/code.h"
#include "code/generator.h"
#include "code/route.h"
#include "code/tooling.h"
#include "regen/session.h"
#include "stub/parse_models.h"
#include "stub/project.h"
#include "stub/relations.h"
#include "utils/files.h"
#include "utils/names.h"

namespace code {

namespace {

// The directories of the generated back end, in the order they are cleaned.
constexpr const char* kCodeDirs[] = {"repository", "contract", "proxy", "validator", "controller", "route"};

}  // namespace

base::Error Code::CleanBin() const {
  return stub::Go([](const std::string&) { return utils::RemoveAll("./bin"); });
}

base::Error Code::CleanCode() const {
  return stub::Go([&](const std::string& key) -> base::Error {
    base::Result<model::ModelCollection> models = stub::ParseModels("model");
    if (!models.ok()) return models.error();
    base::Error err = ForEachTableModel(stub::EntityFilter(*models), [&](const model::Model& m) -> base::Error {
      for (const char* dir : kCodeDirs) {
        const std::string path = std::string(dir) + "/" + utils::MakeSnake(m.ModelName) + ".go";
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
          return base::Error(utils::PathErrorText("remove", path, errno));
        }
        // Its record goes with it: written again later, the file is new.
        const std::string record = std::string(regen::kRecordDir) + "/" + path;
        if (::unlink(record.c_str()) != 0 && errno != ENOENT) {
          return base::Error(utils::PathErrorText("remove", record, errno));
        }
        if (verbose) Say("remove " + key + "/" + path + "\n");
      }
      return {};
    });
    if (err) return err;
    base::Result<std::string> moduleName = stub::ParseModuleName();
    if (!moduleName.ok()) return moduleName.error();
    // The route index must no longer name the removed controllers.
    return newRoute(*moduleName, verbose, force).Create(key, model::ModelCollection());
  });
}

}  // namespace code
