// Building generated Go for real: stand-ins for the application skeleton and
// the framework (the names generated code calls, without behaviour), and
// the Go toolchain run offline with its own caches.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/project.h"

namespace code_test {

inline const std::string kApiData = std::string(FWK_SOURCE_DIR) + "/tests/code/testdata/api/";

// True when `go` can run; otherwise false, failing the test when the suite
// requires the toolchain.
inline bool HaveGo() {
  if (std::system("command -v go >/dev/null 2>&1") == 0) return true;
  if (testing_support::HasEnv("FWK_TEST_REQUIRE_GO") || testing_support::HasEnv("FWK_TEST_REQUIRE_MYSQL")) {
    ADD_FAILURE() << "go is not installed";
  }
  return false;
}

// Writes the stand-in skeleton and framework into the project.
inline void WriteGoStubs(const testing_support::Project& p) {
  const std::string stubs = kApiData + "gostub/project";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(stubs)) {
    if (!entry.is_regular_file()) continue;
    std::string path = std::filesystem::relative(entry.path(), stubs).string();
    if (path.ends_with("go.mod.txt")) path.resize(path.size() - 4);
    p.Write(path, testing_support::ReadFileOrDie(entry.path().string()));
  }
}

// `go build ./...` in the project, offline, with caches under `cache`.
inline testing_support::ProcessResult GoBuild(const testing_support::Project& p,
                                             const testing_support::TempDir& cache) {
  testing_support::ProcessOptions go;
  go.dir = p.dir();
  go.env = testing_support::GoEnv(cache);
  return testing_support::RunProcess({"go", "build", "./..."}, go);
}

}  // namespace code_test
