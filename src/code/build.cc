// build, release and fmt: the Go tool chain in each project, after the
// framework modules are in its module cache.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "code/code.h"
#include "code/output.h"
#include "code/platform.h"
#include "code/tooling.h"
#include "stub/child.h"
#include "stub/compress.h"
#include "stub/framework.h"
#include "stub/git.h"
#include "stub/project.h"
#include "utils/files.h"

namespace code {

namespace {

// Release targets, OS-ARCH, in the order they are built.
constexpr const char* kReleaseTargets[] = {"darwin-amd64", "darwin-arm64", "linux-amd64", "windows-amd64"};

// The linker flags that stamp main.osarch and, when known, main.gitrev.
std::string LinkerFlags(const std::string& os, const std::string& arch, const std::string& revision) {
  if (revision.empty()) return fmt::format("-X 'main.osarch={}/{}' -s -w", os, arch);
  return fmt::format("-X 'main.osarch={}/{}' -X 'main.gitrev={}' -s -w", os, arch, revision);
}

// GOOS, GOARCH and CGO_ENABLED=0 for this process and every child after.
void SetTarget(const std::string& os, const std::string& arch) {
  ::setenv("GOOS", os.c_str(), 1);
  ::setenv("GOARCH", arch.c_str(), 1);
  ::setenv("CGO_ENABLED", "0", 1);
}

// The revision of the directory the command started in, when that is a git
// work tree; empty otherwise.
base::Result<std::string> StartRevision() {
  if (!utils::DirExist(".git")) return std::string();
  return stub::GitRev(".");
}

// The project's own revision when it is a git work tree of its own, else
// the starting directory's.
base::Result<std::string> ProjectRevision(const std::string& start) {
  if (!utils::DirExist(".git")) return start;
  return stub::GitRev(".");
}

// Go's platform names are lower-case letters and digits; anything else
// would reach the binary's path and the linker flags.
base::Error CheckPlatformName(const char* what, const std::string& name) {
  bool ok = !name.empty();
  for (char c : name) ok = ok && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
  if (!ok) return base::Errorf("{} `{}` invalid", what, name);
  return {};
}

}  // namespace

base::Error Code::Build(const std::string& os_name, const std::string& arch_name) const {
  const std::string os = os_name.empty() ? HostOS() : os_name;
  const std::string arch = arch_name.empty() ? HostArch() : arch_name;
  if (base::Error err = CheckPlatformName("os", os)) return err;
  if (base::Error err = CheckPlatformName("arch", arch)) return err;
  SetTarget(os, arch);
  base::Result<std::string> start = StartRevision();
  if (!start.ok()) return start.error();
  return stub::Go([&](const std::string& key) -> base::Error {
    base::Result<std::string> revision = ProjectRevision(*start);
    if (!revision.ok()) return revision.error();
    if (base::Error err = stub::FetchFramework(".", verbose)) return err;
    const std::string output = BinaryPath(key, os, arch);
    if (base::Error err = stub::RunChild({"go", "build", "-ldflags", LinkerFlags(os, arch, *revision), "-trimpath",
                                          "-buildmode=exe", "-tags", "release", "-o", output},
                                         stub::ShowOutput(verbose))) {
      return err;
    }
    Announce(verbose, key + "/" + output);
    return {};
  });
}

// One release binary: where it is built, and under which name it is kept.
struct ReleaseBinary {
  std::string os, arch, building, output;
};

// Every target is built before any is packed, each under a name of its
// own, so that a target that fails leaves nothing half made: what this run
// built is removed and the binaries of an earlier release stay.
base::Error Code::Release() const {
  base::Result<std::string> start = StartRevision();
  if (!start.ok()) return start.error();
  return stub::Go([&](const std::string& key) -> base::Error {
    base::Result<std::string> revision = ProjectRevision(*start);
    if (!revision.ok()) return revision.error();
    if (force) {
      if (base::Error err = utils::RemoveAll("bin")) return err;
    }
    if (base::Error err = stub::FetchFramework(".", verbose)) return err;
    std::vector<ReleaseBinary> binaries;
    for (const std::string target : kReleaseTargets) {
      const std::string os = target.substr(0, target.find('-'));
      const std::string arch = target.substr(target.find('-') + 1);
      std::string output = BinaryPath(key, os, arch);
      if (os == "windows") output += ".exe";
      binaries.push_back({os, arch, output + ".building", output});
    }
    auto removeBuilt = [&] {
      for (const ReleaseBinary& b : binaries) std::remove(b.building.c_str());
    };
    for (const ReleaseBinary& b : binaries) {
      SetTarget(b.os, b.arch);
      // The compiler's messages say why a target failed: shown with -v as
      // it runs, otherwise once it has failed.
      std::string messages;
      stub::ChildOptions options = stub::ShowOutput(verbose);
      if (!verbose) options.errors = &messages;
      if (base::Error err = stub::RunChild({"go", "build", "-ldflags", LinkerFlags(b.os, b.arch, *revision),
                                            "-buildmode=exe", "-tags", "release", "-o", b.building},
                                           options)) {
        removeBuilt();
        std::fwrite(messages.data(), 1, messages.size(), stderr);
        return base::Wrapf(err, "release {}/{}: go build: {}; no target was packed", b.os, b.arch, err);
      }
    }
    for (const ReleaseBinary& b : binaries) {
      if (std::rename(b.building.c_str(), b.output.c_str()) != 0) {
        const int e = errno;
        removeBuilt();
        return base::Error(utils::PathErrorText("rename", b.building, e));
      }
    }
    for (const ReleaseBinary& b : binaries) {
      if ((b.os == "linux" || b.os == "windows") && stub::LookPath("upx").ok()) {
        if (base::Error err = stub::RunChild({"upx", "-9", b.output}, stub::ShowOutput(verbose))) return err;
      }
      base::Result<std::string> archive = stub::CompressFile(b.output);
      if (!archive.ok()) return archive.error();
      Announce(verbose, key + "/" + *archive);
    }
    return {};
  });
}

base::Error Code::Fmt() const {
  return stub::Go([&](const std::string&) -> base::Error {
    base::Result<std::string> module = stub::ParseModuleName();
    if (!module.ok()) return module.error();
    base::Result<std::string> key = stub::KeyOfModule(*module);
    if (!key.ok()) return key.error();
    if (base::Error err = stub::FetchFramework(".", verbose)) return err;
    if (base::Error err = stub::RunChild({"go", "fmt", "./..."}, stub::ShowOutput(verbose))) return err;
    if (verbose) Say(fmt::format("format `{}` done\n", *key));
    return {};
  });
}

}  // namespace code
