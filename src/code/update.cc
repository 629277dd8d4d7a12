// `update`: the skeleton files of each project rewritten from the skeleton
// this build carries, keeping what belongs to the project.
#include "code/app.h"
#include "code/code.h"
#include "stub/project.h"

namespace code {

namespace {

// An existing file that update leaves alone: the configuration (unless
// forced), the seeding code the developer writes into command/seed.go
// (unless forced), the project's data files and its documents.
bool KeepOnUpdate(const std::string& path, bool force) {
  if (!force && (path.starts_with("config/") || path == "command/seed.go")) return true;
  const std::string ext = Extension(path);
  return IsDataFile(path) || ext == ".md";
}

base::Error UpdateProject(bool force) {
  base::Result<std::string> moduleName = stub::ParseModuleName();
  if (!moduleName.ok()) return moduleName.error();
  base::Result<std::string> key = stub::KeyOfModule(*moduleName);
  if (!key.ok()) return key.error();
  const stub::SkeletonData data = stub::NewSkeletonData(*key, *moduleName);
  const tmpl::Value value = stub::SkeletonValue(data);
  for (const stub::AppData& file : stub::NewAppFiles()) {
    const std::string& path = file.Key;
    if (PathExists(path) && KeepOnUpdate(path, force)) continue;
    const std::string ext = Extension(path);
    const std::string content =
        ext == ".go" || ext == ".mod" ? ReplaceSkeletonModule(file.Value, *moduleName) : file.Value;
    // Forced: whatever exists here is to be rewritten.
    if (base::Error err = createFile(content, path, &value, false, true)) return err;
  }
  return {};
}

}  // namespace

base::Error Code::Update() const {
  return stub::Go([&](const std::string&) { return UpdateProject(force); });
}

}  // namespace code
