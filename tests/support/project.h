// A throwaway Go project for generator tests: go.mod, model files, the
// skeleton's output directories, and checks on what the tool wrote.
#pragma once

#include <string>
#include <vector>

#include "support/process.h"

namespace testing_support {

class Project {
 public:
  // Makes go.mod with `module`, and the directories the skeleton provides
  // (repository, contract, proxy, validator, controller, route, model).
  explicit Project(const std::string& module = "example.com/shop", const std::string& subdir = "");

  const std::string& dir() const { return dir_; }
  std::string path(const std::string& relative) const { return dir_ + "/" + relative; }
  void Write(const std::string& relative, const std::string& text) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

  // Runs fwkgen with `args` in the project directory (or in `where`).
  ProcessResult Fwkgen(const std::vector<std::string>& args) const;
  ProcessResult FwkgenIn(const std::string& where, const std::vector<std::string>& args) const;

  const std::string& root() const { return temp_.path(); }

 private:
  TempDir temp_;
  std::string dir_;
};

// Everything gofmt says about the Go files under `dir` that do not parse
// (empty when all parse). Fails the calling test when gofmt is missing and
// FWK_TEST_REQUIRE_MYSQL or FWK_TEST_REQUIRE_GO asks for the full suite.
std::string GofmtErrors(const std::string& dir);

// Environment for running the Go toolchain offline with its caches under
// `cache` (CI machines may have no HOME, and never a module proxy).
std::vector<std::string> GoEnv(const TempDir& cache);

// "linux-amd64": the tool's own platform as it names binaries, read from
// `fwkgen version -v`.
std::string HostTarget();

// The text without its first line (the header line that carries the year).
std::string WithoutFirstLine(const std::string& text);

}  // namespace testing_support
