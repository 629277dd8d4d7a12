// `update`: the skeleton files of each project rewritten from the skeleton
// this build carries, keeping what belongs to the project.
#include <fmt/format.h>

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
// (unless forced), the project's data files and its documents.
bool KeepOnUpdate(const std::string& path, bool force) {
  if (!force && (path.starts_with("config/") || path == "command/seed.go")) return true;
  const std::string ext = Extension(path);
  return IsDataFile(path) || ext == ".md";
}

// The text without a leading generated-file header's first line, whose year
// changes by itself.
std::string_view WithoutHeaderYear(std::string_view text) {
  if (!text.starts_with("// Copyright ")) return text;
  size_t nl = text.find('\n');
  return nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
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
    // On a template error what it wrote before failing is written, as by
    // create; the file it replaces is still kept beside it.
    const base::Error templateErr = renderFile(content, path, &value, text);
    base::Result<std::string> old = exists ? utils::ReadFile(path) : base::Result<std::string>(std::string());
    if (!old.ok()) return old.error();
    if (!templateErr && (path == "go.mod" || path == "go.sum")) {
      base::Result<std::string> merged = Merged(path, text, *old);
      if (!merged.ok()) return merged.error();
      text = std::move(*merged);
    } else if (exists && WithoutHeaderYear(*old) != WithoutHeaderYear(text)) {
      // Local changes (or an older skeleton's text) are kept beside the file.
      const std::string orig = path + ".orig";
      if (base::Error err = utils::WriteFile(orig, *old, 0666)) return err;
      if (verbose) Say(fmt::format("keep {}\n", orig));
    }
    if (!templateErr && exists && *old == text) continue;
    if (size_t slash = path.rfind('/'); slash != std::string::npos) {
      if (base::Error err = utils::MkdirAll(path.substr(0, slash), 0755)) return err;
    }
    if (base::Error err = WriteGenerated(path, false, path, text)) return err;
    if (templateErr) return templateErr;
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
