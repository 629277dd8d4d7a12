// The framework modules this build ships: their published checksums, and the
// go command's own verdict on the proxy, zips and go.sum lines we write.
#include "stub/framework.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "gomod/modfile.h"
#include "stub/modules.h"
#include "support/process.h"

namespace {

using testing_support::ProcessOptions;
using testing_support::ReadFileOrDie;
using testing_support::RunProcess;
using testing_support::TempDir;

const std::string kChecksums = std::string(FWK_SOURCE_DIR) + "/framework/checksums";

TEST(ShippedFramework, FourModulesRequiringEachOtherAtTheOneVersion) {
  const std::string& version = stub::FrameworkVersion();
  EXPECT_TRUE(version.starts_with("v") && std::count(version.begin(), version.end(), '.') == 2) << version;
  std::vector<std::string> paths;
  for (const stub::FrameworkModule& m : stub::FrameworkModules()) {
    paths.push_back(m.path);
    for (const gomod::File& f : m.files) {
      if (f.path != "go.mod") continue;
      for (const gomod::Requirement& r : gomod::Requirements(f.data)) {
        if (!r.path.starts_with(std::string(stub::frameworkModule) + "/")) continue;
        EXPECT_EQ(r.version, version) << m.path << " requires " << r.path << ": a project has only " << version;
      }
    }
  }
  const std::string prefix = std::string(stub::frameworkModule) + "/";
  EXPECT_EQ(paths, (std::vector<std::string>{prefix + "cmd", prefix + "mysql", prefix + "utils", prefix + "web"}));
}

// A published version never changes: framework/checksums holds the go.sum
// lines of the version in framework/VERSION.
TEST(ShippedFramework, FilesMatchThePublishedChecksums) {
  const std::string recorded = ReadFileOrDie(kChecksums);
  const std::string& version = stub::FrameworkVersion();
  if (recorded.find(" " + version + " ") == std::string::npos) {
    FAIL() << "framework/checksums does not record " << version
           << ": run framework/refresh-checksums after raising framework/VERSION";
  }
  EXPECT_EQ(stub::FrameworkSums(), recorded)
      << "a module changed after " << version
      << " was published: raise framework/VERSION, then run framework/refresh-checksums";
}

// Sets an environment variable of this process until destroyed.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The go command fetches the modules from the proxy we write, checking
// them against our go.sum lines, and reports the sums it computed itself.
TEST(ShippedFramework, GoAgreesWithOurChecksums) {
  if (std::system("command -v go >/dev/null 2>&1") != 0) {
    if (testing_support::HasEnv("FWK_TEST_REQUIRE_GO")) ADD_FAILURE() << "go is not installed";
    GTEST_SKIP() << "go is not installed";
  }
  TempDir project, cache;
  std::string goMod = "module example.com/probe\n\ngo 1.18\n\nrequire (\n";
  std::vector<std::string> args = {"go", "mod", "download", "-json"};
  for (const stub::FrameworkModule& m : stub::FrameworkModules()) {
    goMod += "\t" + m.path + " " + stub::FrameworkVersion() + "\n";
    args.push_back(m.path + "@" + stub::FrameworkVersion());
  }
  testing_support::WriteFileOrDie(project / "go.mod", goMod + ")\n");
  testing_support::WriteFileOrDie(project / "go.sum", stub::FrameworkSums());
  // An empty module cache of its own, so the go command unpacks every zip.
  std::optional<ScopedEnv> modCache(std::in_place, "GOMODCACHE", cache / "mod");
  base::Error err = stub::FetchFramework(project.path(), false);
  ASSERT_FALSE(err) << err.message();
  EXPECT_EQ(ReadFileOrDie(project / "go.sum"), stub::FrameworkSums());

  ProcessOptions options;
  options.dir = project.path();
  options.env = {"GOFLAGS=-mod=mod", "GOWORK=off"};
  testing_support::ProcessResult r = RunProcess(args, options);
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(stub::FrameworkSums());
  for (std::string line; std::getline(lines, line);) {
    const std::string sum = line.substr(line.rfind(' ') + 1);
    const char* key = line.find("/go.mod ") != std::string::npos ? "\"GoModSum\": \"" : "\"Sum\": \"";
    EXPECT_NE(r.out.find(key + sum + "\""), std::string::npos) << line << "\n" << r.out;
  }

  // A line that does not match what the proxy serves stops the download.
  TempDir other;
  modCache.emplace("GOMODCACHE", other / "mod");
  std::string wrong = stub::FrameworkSums();
  char& c = wrong[wrong.find(" h1:") + 4];
  c = c == 'A' ? 'B' : 'A';
  testing_support::WriteFileOrDie(project / "go.sum", wrong);
  err = stub::FetchFramework(project.path(), false);
  EXPECT_TRUE(err && err.message().starts_with("go mod download: verifying ") &&
              err.message().ends_with(": checksum mismatch"))
      << err.message();
}

}  // namespace
