// A project made by `fwkgen create`, as a new user on a machine without a
// network gets it: an empty module cache, no module proxy, no checksum
// database and a home of its own. The framework modules come from fwkgen
// alone; then plain `go build` and `go vet` work, `fwkgen build` writes the
// binary, and the binary runs its commands.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "code/go_project.h"
#include "stub/framework.h"
#include "support/project.h"

namespace {

using testing_support::ProcessResult;
using testing_support::ReadFileOrDie;
using testing_support::RunFwkgen;
using testing_support::TempDir;
using testing_support::WithoutFirstLine;
using testing_support::WriteFileOrDie;

class CreatedProject : public ::testing::Test {
 protected:
  // One project for the whole suite, made once.
  static void SetUpTestSuite() {
    if (!code_test::HaveGo()) return;
    home_ = new TempDir;
    env_ = code_test::NewUserEnv(*home_);
    const auto start = std::chrono::steady_clock::now();
    ProcessResult r = Run(home_->path(), {"fwkgen", "create", "--prefix", "example.com", "shop"});
    ASSERT_EQ(r.err, "");
    createSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  void SetUp() override {
    if (home_ == nullptr) GTEST_SKIP() << "go is not installed";
  }

  static std::string root() { return *home_ / "shop"; }
  static ProcessResult Run(const std::string& dir, const std::vector<std::string>& argv) {
    testing_support::ProcessOptions options;
    options.dir = dir;
    options.env = env_;
    return argv[0] == "fwkgen" ? RunFwkgen(std::vector<std::string>(argv.begin() + 1, argv.end()), options)
                               : testing_support::RunProcess(argv, options);
  }
  static ProcessResult Run(const std::vector<std::string>& argv) { return Run(root(), argv); }

  static TempDir* home_;
  static std::vector<std::string> env_;
  static double createSeconds_;
};

TempDir* CreatedProject::home_ = nullptr;
std::vector<std::string> CreatedProject::env_;
double CreatedProject::createSeconds_ = 0;

TEST_F(CreatedProject, BuildsOfflineAndRunsItsCommands) {
  const auto start = std::chrono::steady_clock::now();
  // What create left: the modules in the module proxy of the user's
  // configuration directory and in Go's default module cache.
  for (const char* module : {"cmd", "mysql", "utils", "web"}) {
    const std::string path = std::string("github.com/fernwick/framework/") + module;
    EXPECT_TRUE(std::filesystem::exists(*home_ / ".config/fwkgen/modules/" + path + "/@v/list")) << module;
    EXPECT_TRUE(std::filesystem::exists(*home_ / "go/pkg/mod/" + path + "@" + stub::FrameworkVersion() + "/go.mod"))
        << module;
  }
  // The skeleton's rights file and route index are what `config` and `code`
  // write for a project without models.
  const std::string rbac = ReadFileOrDie(root() + "/config/rbac.go");
  const std::string routes = ReadFileOrDie(root() + "/route/route.go");
  ASSERT_EQ(Run({"fwkgen", "config"}).err, "");
  ASSERT_EQ(Run({"fwkgen", "code"}).err, "");
  EXPECT_EQ(WithoutFirstLine(ReadFileOrDie(root() + "/config/rbac.go")), WithoutFirstLine(rbac));
  EXPECT_EQ(WithoutFirstLine(ReadFileOrDie(root() + "/route/route.go")), WithoutFirstLine(routes));
  for (const char* go : {"build", "vet"}) {
    ProcessResult r = Run({"go", go, "./..."});
    EXPECT_EQ(r.status, 0) << go << ": " << r.err;
  }
  ProcessResult r = Run({"fwkgen", "build", "-v"});
  EXPECT_EQ(r.err, "");
  const std::string binary = "bin/shop-" + code_test::HostTarget();
  ASSERT_EQ(r.out, "create shop/" + binary + "\n");
  std::cout << "create " << createSeconds_ << " s; config, code, go build, go vet, fwkgen build "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";

  EXPECT_EQ(Run({binary, "version"}).out, "v0.0.1\n");
  const std::string version = Run({binary, "version", "-v"}).out;
  EXPECT_TRUE(version.starts_with("shop v0.0.1 ")) << version;
  EXPECT_NE(version.find("\napp-stub v0.1.9 "), std::string::npos) << version;
  r = Run({binary, "config", "--tcp", "-v"});
  EXPECT_EQ(r.out, "create config.json\n");
  EXPECT_EQ(r.err, "");
  const std::string config = ReadFileOrDie(root() + "/config.json");
  for (const char* text : {"\"appName\": \"shop\"", "\"network\": \"tcp\"", "\"addr\": \"127.0.0.1:3000\"",
                           "\"database\": \"shop\"", "\"https://auth.example.com/authorize/shop/\"",
                           "\"privateKey\": \"\""}) {
    EXPECT_NE(config.find(text), std::string::npos) << text << " in " << config;
  }
  EXPECT_EQ(Run({binary, "config"}).err, "cmd(config): file already exists\n");
  EXPECT_EQ(Run({binary, "config", "x"}).err, "cmd(config): too many arguments given\n");
  // seed reads the file it wrote and opens the pools (no connection yet).
  EXPECT_EQ(Run({binary, "seed"}).err, "");
  WriteFileOrDie(root() + "/config.json", "{\"database\": {\"write\": {}, \"read\": []}}");
  EXPECT_EQ(Run({binary, "seed"}).err, "cmd(seed): config.Init: config.Database.Read len is 0\n");
  std::filesystem::remove(root() + "/config.json");
}

// The skeleton's configuration and middleware, by Go tests of their own.
TEST_F(CreatedProject, ConfigurationAndOriginChecks) {
  const std::string data = std::string(FWK_SOURCE_DIR) + "/tests/code/testdata/skeleton/";
  WriteFileOrDie(root() + "/config/config_test.go", ReadFileOrDie(data + "config_test.go.txt"));
  WriteFileOrDie(root() + "/middleware/middleware_test.go", ReadFileOrDie(data + "middleware_test.go.txt"));
  ProcessResult r = Run({"go", "test", "./config", "./middleware"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  std::filesystem::remove(root() + "/config/config_test.go");
  std::filesystem::remove(root() + "/middleware/middleware_test.go");
}

// Two models and everything generated for them build with the skeleton.
TEST_F(CreatedProject, BuildsWithModels) {
  ASSERT_EQ(Run({"fwkgen", "model", "Product", "Order"}).err, "");
  ASSERT_EQ(Run({"fwkgen", "config"}).err, "");
  ASSERT_EQ(Run({"fwkgen", "code"}).err, "");
  const std::string index = ReadFileOrDie(root() + "/route/route.go");
  for (const char* call :
       {"\t\tdataRoute(app, _prefix)\n", "\t\torderRoute(app, _prefix)\n", "\t\tproductRoute(app, _prefix)\n"}) {
    EXPECT_NE(index.find(call), std::string::npos) << call;
  }
  for (const char* go : {"build", "vet"}) {
    ProcessResult r = Run({"go", go, "./..."});
    EXPECT_EQ(r.status, 0) << go << ": " << r.err;
  }
  ProcessResult r = Run({"fwkgen", "build"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Run({"bin/shop-" + code_test::HostTarget(), "version"}).out, "v0.0.1\n");
}

}  // namespace
