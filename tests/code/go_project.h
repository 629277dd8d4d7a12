// Building generated Go for real: projects made by `fwkgen create`, whose
// framework modules fwkgen itself puts into the module cache, and the Go
// toolchain run offline.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/project.h"

namespace code_test {

using testing_support::HostTarget;

// True when `go` can run; otherwise false, failing the test when the suite
// requires the toolchain.
inline bool HaveGo() {
  if (std::system("command -v go >/dev/null 2>&1") == 0) return true;
  if (testing_support::HasEnv("FWK_TEST_REQUIRE_GO") || testing_support::HasEnv("FWK_TEST_REQUIRE_MYSQL")) {
    ADD_FAILURE() << "go is not installed";
  }
  return false;
}

// Makes the project `p` (module example.com/shop, directory .../shop) a
// project of the skeleton, as `fwkgen create` writes it.
inline void CreateSkeleton(const testing_support::Project& p) {
  testing_support::ProcessResult r = p.FwkgenIn(p.root(), {"create", "-f", "--prefix", "example.com", "shop"});
  ASSERT_EQ(r.err, "");
  ASSERT_EQ(p.dir(), p.root() + "/shop");
}

// The environment of a new user whose home is `home`: Go's default module
// cache and fwkgen's default configuration directory under it, no module
// proxy and no checksum database. The build cache is the one all tests
// share: it holds no modules (the module cache starts empty), and compiling
// the standard library again in every test's process is slow.
inline std::vector<std::string> NewUserEnv(const testing_support::TempDir& home) {
  return {"HOME=" + home.path(), "XDG_CONFIG_HOME", "GOMODCACHE", "GOPATH", "GOFLAGS", "GOWORK",
          "GOPROXY=off", "GOSUMDB=off", "GOCACHE=" + testing_support::SharedGoBuildCache()};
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
