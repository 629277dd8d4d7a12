/*
 * Sets up a temporary Go module, runs the generator inside it and offers checks on the result.
 * File access goes through path(), so relative names resolve against dir_, which may be a
 * subdirectory of the temporary root. The remaining helpers prepare Go's environment and normalize
 * generator output for comparison.
 */
#include "support/project.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

namespace testing_support {

Project::Project(const std::string& module, const std::string& subdir) {
  dir_ = subdir.empty() ? temp_.path() : temp_.path() + "/" + subdir;
  for (const char* d : {"model", "repository", "contract", "proxy", "validator", "controller", "route"}) {
    std::filesystem::create_directories(dir_ + "/" + d);
  }
  // Comes last because Write resolves its path through dir_.
  Write("go.mod", "module " + module + "\n\ngo 1.19\n");
}

void Project::Write(const std::string& relative, const std::string& text) const {
  WriteFileOrDie(path(relative), text);
}

std::string Project::Read(const std::string& relative) const { return ReadFileOrDie(path(relative)); }

bool Project::Exists(const std::string& relative) const {
  return std::filesystem::exists(path(relative));
}

ProcessResult Project::Fwkgen(const std::vector<std::string>& args) const {
  return FwkgenIn(dir_, args);
}

ProcessResult Project::FwkgenIn(const std::string& where, const std::vector<std::string>& args) const {
  ProcessOptions options;
  options.dir = where;
  return RunFwkgen(args, options);
}

std::string GofmtErrors(const std::string& dir) {
  if (::access("/usr/bin/gofmt", X_OK) != 0 && std::system("command -v gofmt >/dev/null 2>&1") != 0) {
    if (HasEnv("FWK_TEST_REQUIRE_MYSQL") || HasEnv("FWK_TEST_REQUIRE_GO")) {
      ADD_FAILURE() << "gofmt is not installed";
    }
    return "";
  }
  // Names of badly formatted files go to standard output and are not returned; just the parse
  // errors on standard error are, plus the exit status if it is not zero.
  ProcessResult r = RunProcess({"gofmt", "-l", "-e", dir});
  return r.status == 0 ? r.err : r.err + "(gofmt exit " + std::to_string(r.status) + ")";
}

std::vector<std::string> GoEnv(const TempDir& cache) {
  // The slash is TempDir's operator and binds tighter than +, so this reads GOCACHE=<cache
  // path>/build.
  return {"GOCACHE=" + cache / "build", "GOPATH=" + cache / "path", "GOPROXY=off",
          "GOFLAGS=-mod=mod", "GOWORK=off", "GOTOOLCHAIN=local"};
}

std::string HostTarget() {
  static const std::string target = [] {
    ProcessResult r = RunFwkgen({"version", "-v"});
    // The last word of the first line is taken, so a line ending in linux/amd64 gives linux-amd64.
    // The static runs the tool once per test binary.
    std::istringstream words(r.out.substr(0, r.out.find('\n')));
    std::string word, last;
    while (words >> word) last = word;
    for (char& c : last) {
      if (c == '/') c = '-';
    }
    return last;
  }();
  return target;
}

std::string WithoutFirstLine(const std::string& text) {
  size_t nl = text.find('\n');
  return nl == std::string::npos ? "" : text.substr(nl + 1);
}

}  // namespace testing_support
