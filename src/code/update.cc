// `update`: the skeleton files of each project rewritten from the skeleton
// this build carries, keeping what belongs to the project.

#include "base/log.h"
#include "code/app.h"
#include "code/code.h"
#include "code/output.h"
#include "code/tooling.h"
#include "gomod/modfile.h"
#include "stub/child.h"
#include "stub/framework.h"
#include "stub/modules.h"
#include "stub/project.h"
#include "utils/files.h"

namespace code {

namespace {

// Module paths earlier skeletons required that this one does not; their
// indirect requirements and go.sum lines go.
const std::vector<std::string> kRetiredRequirements = {"filippo.io/edwards25519"};

// An existing file that update leaves alone: the configuration (unless
// forced), the seeding code the developer writes into command/seed.go
// (unless forced), the project's data files and its documents, and the
// files the generators write over the skeleton's (the route index and the
// rights), which are theirs once written: the skeleton's text would take
// every model's routes and rights away.
bool KeepOnUpdate(const std::string& path, bool force) {
  if (path == "route/route.go" || path == "config/rbac.go") return true;
  if (!force && (path.starts_with("config/") || path == "command/seed.go")) return true;
  const std::string ext = Extension(path);
  return IsDataFile(path) || ext == ".md";
}

// go.mod and go.sum are merged into what the project has, not replaced.
base::Result<std::string> Merged(const std::string& path, const std::string& skeleton, const std::string& old) {
  if (path == "go.mod") return gomod::MergeGoMod(old, skeleton, kRetiredRequirements);
  std::vector<std::string> dropped;
  for (const stub::FrameworkModule& m : stub::FrameworkModules()) dropped.push_back(m.path);
  for (const std::string& retired : kRetiredRequirements) dropped.push_back(retired);
  // A retired module the project requires itself keeps its lines.
  base::Result<std::string> goMod = utils::ReadFile("go.mod");
  if (!goMod.ok()) return goMod.error();
  for (const gomod::Requirement& r : gomod::Requirements(*goMod)) {
    std::erase(dropped, r.path);
  }
  return gomod::MergeGoSum(old, skeleton, dropped);
}

base::Error UpdateProject(bool verbose, bool force) {
  base::Result<std::string> moduleName = stub::ParseModuleName();
  if (!moduleName.ok()) return moduleName.error();
  base::Result<std::string> key = stub::KeyOfModule(*moduleName);
  if (!key.ok()) return key.error();
  const stub::SkeletonData data = stub::NewSkeletonData(*key, *moduleName);
  const tmpl::Value value = stub::SkeletonValue(data);
  for (const stub::AppData& file : stub::NewAppFiles()) {
    const std::string& path = file.Key;
    const bool exists = PathExists(path);
    if (exists && KeepOnUpdate(path, force)) continue;
    const std::string ext = Extension(path);
    const std::string content =
        ext == ".go" || ext == ".mod" ? ReplaceSkeletonModule(file.Value, *moduleName) : file.Value;
    std::string text;
    // A template error leaves the file as it was.
    if (base::Error err = renderFile(content, path, &value, text)) return err;
    if (size_t slash = path.rfind('/'); slash != std::string::npos) {
      if (base::Error err = utils::MkdirAll(path.substr(0, slash), 0755)) return err;
    }
    if (path == "go.mod" || path == "go.sum") {
      // Merged by their own rules into what the project has.
      base::Result<std::string> old = exists ? utils::ReadFile(path) : base::Result<std::string>(std::string());
      if (!old.ok()) return old.error();
      base::Result<std::string> merged = Merged(path, text, *old);
      if (!merged.ok()) return merged.error();
      if (exists && *old == *merged) continue;
      if (base::Error err = utils::WriteFile(path, *merged, 0666)) return err;
      continue;
    }
    // The project's edits to skeleton files are merged into the new text
    // (regen/session.h); a file with no record is kept beside it as .orig.
    if (base::Error err = WriteGenerated(path, verbose, path, text)) return err;
  }
  return {};
}

}  // namespace

base::Error Code::Update() const {
  const bool haveGo = stub::LookPath("go").ok();
  base::Error walked = stub::Go([&](const std::string&) -> base::Error {
    if (base::Error err = UpdateProject(verbose, force)) return err;
    return haveGo ? stub::FetchFramework(".", verbose) : base::Error();
  });
  if (!haveGo) base::Log().Print(stub::NoGoNotice("again"));
  return walked;
}

}  // namespace code
