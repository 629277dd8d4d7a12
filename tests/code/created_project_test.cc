// A project made by `fwkgen create` builds with Go, alone and with the code
// fwkgen generates for its models, against stand-ins for the framework
// modules; the binary runs its own commands.
#include <gtest/gtest.h>

#include <filesystem>

#include "code/gostub.h"
#include "support/project.h"

namespace {

using testing_support::ProcessResult;
using testing_support::ReadFileOrDie;
using testing_support::RunFwkgen;
using testing_support::TempDir;
using testing_support::WithoutFirstLine;
using testing_support::WriteFileOrDie;

ProcessResult RunIn(const std::string& dir, const std::vector<std::string>& argv, const std::vector<std::string>& env = {}) {
  testing_support::ProcessOptions options;
  options.dir = dir;
  options.env = env;
  return argv[0] == "fwkgen" ? RunFwkgen(std::vector<std::string>(argv.begin() + 1, argv.end()), options)
                             : testing_support::RunProcess(argv, options);
}

// Each framework module (cmd, mysql, utils, web) from the stand-ins, as a
// module of its own under `dir`, and the project's go.mod pointed at them.
// Replaced modules need no go.sum lines.
void UseFrameworkStandIns(const std::string& project, const std::string& dir) {
  std::string replace;
  for (const char* pkg : {"cmd", "mysql", "utils", "web"}) {
    const std::string from = code_test::kApiData + "gostub/project/framework/" + pkg;
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
      WriteFileOrDie(dir + "/" + pkg + "/" + entry.path().filename().string(), ReadFileOrDie(entry.path().string()));
    }
    const std::string module = std::string("github.com/fernwick/framework/") + pkg;
    WriteFileOrDie(dir + "/" + pkg + "/go.mod", "module " + module + "\n\ngo 1.18\n");
    replace += "replace " + module + " => " + dir + "/" + pkg + "\n";
  }
  WriteFileOrDie(project + "/go.mod", ReadFileOrDie(project + "/go.mod") + "\n" + replace);
}

class CreatedProject : public ::testing::Test {
 protected:
  // One project and one build cache for the whole suite.
  static void SetUpTestSuite() {
    if (!code_test::HaveGo()) return;
    dir_ = new TempDir;
    cache_ = new TempDir;
    ASSERT_EQ(RunIn(dir_->path(), {"fwkgen", "create", "--prefix", "example.com", "shop"}).err, "");
    UseFrameworkStandIns(root(), *dir_ / "framework");
  }
  static void TearDownTestSuite() {
    delete dir_;
    delete cache_;
    dir_ = cache_ = nullptr;
  }
  void SetUp() override {
    if (dir_ == nullptr) GTEST_SKIP() << "go is not installed";
  }

  static std::string root() { return *dir_ / "shop"; }
  static ProcessResult Go(const std::vector<std::string>& argv) {
    return RunIn(root(), argv, testing_support::GoEnv(*cache_));
  }

  static TempDir* dir_;
  static TempDir* cache_;
};

TempDir* CreatedProject::dir_ = nullptr;
TempDir* CreatedProject::cache_ = nullptr;

TEST_F(CreatedProject, BuildsAndRunsItsCommands) {
  // The skeleton's rights file and route index are what `config` and `code`
  // write for a project without models.
  const std::string rbac = ReadFileOrDie(root() + "/config/rbac.go");
  const std::string routes = ReadFileOrDie(root() + "/route/route.go");
  ASSERT_EQ(RunIn(root(), {"fwkgen", "config"}).err, "");
  ASSERT_EQ(RunIn(root(), {"fwkgen", "code"}).err, "");
  EXPECT_EQ(WithoutFirstLine(ReadFileOrDie(root() + "/config/rbac.go")), WithoutFirstLine(rbac));
  EXPECT_EQ(WithoutFirstLine(ReadFileOrDie(root() + "/route/route.go")), WithoutFirstLine(routes));

  ProcessResult r = Go({"go", "vet", "./..."});
  EXPECT_EQ(r.status, 0) << r.err;
  r = Go({"go", "build", "-ldflags", "-X main.osarch=linux/amd64 -X main.gitrev=abc", "-o", "bin/shop", "."});
  ASSERT_EQ(r.status, 0) << r.err;

  EXPECT_EQ(RunIn(root(), {"bin/shop", "version"}).out, "v0.0.1\n");
  const std::string version = RunIn(root(), {"bin/shop", "version", "-v"}).out;
  EXPECT_TRUE(version.starts_with("shop v0.0.1 abc linux/amd64\napp-stub v0.1.9 ")) << version;
  r = RunIn(root(), {"bin/shop", "config", "--tcp", "-v"});
  EXPECT_EQ(r.out, "create config.json\n");
  EXPECT_EQ(r.err, "");
  const std::string config = ReadFileOrDie(root() + "/config.json");
  for (const char* text : {"\"appName\": \"shop\"", "\"network\": \"tcp\"", "\"addr\": \"127.0.0.1:3000\"",
                           "\"database\": \"shop\"", "\"https://auth.example.com/authorize/shop/\"",
                           "\"privateKey\": \"\""}) {
    EXPECT_NE(config.find(text), std::string::npos) << text << " in " << config;
  }
  EXPECT_EQ(RunIn(root(), {"bin/shop", "config"}).err, "cmd(config): file already exists\n");
  EXPECT_EQ(RunIn(root(), {"bin/shop", "config", "x"}).err, "cmd(config): too many arguments given\n");
  // seed reads the file it wrote and opens the pools (no connection yet).
  EXPECT_EQ(RunIn(root(), {"bin/shop", "seed"}).err, "");
  WriteFileOrDie(root() + "/config.json", "{\"database\": {\"write\": {}, \"read\": []}}");
  EXPECT_EQ(RunIn(root(), {"bin/shop", "seed"}).err, "cmd(seed): config.Init: config.Database.Read len is 0\n");
  std::filesystem::remove(root() + "/config.json");
}

// The skeleton's configuration and middleware, by Go tests of their own.
TEST_F(CreatedProject, ConfigurationAndOriginChecks) {
  const std::string data = std::string(FWK_SOURCE_DIR) + "/tests/code/testdata/skeleton/";
  WriteFileOrDie(root() + "/config/config_test.go", ReadFileOrDie(data + "config_test.go.txt"));
  WriteFileOrDie(root() + "/middleware/middleware_test.go", ReadFileOrDie(data + "middleware_test.go.txt"));
  ProcessResult r = Go({"go", "test", "./config", "./middleware"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  std::filesystem::remove(root() + "/config/config_test.go");
  std::filesystem::remove(root() + "/middleware/middleware_test.go");
}

// Models, some named after Go keywords, and everything generated for them
// build with the skeleton; a pool that no longer parses is written anew.
TEST_F(CreatedProject, BuildsWithGeneratedCode) {
  ASSERT_EQ(RunIn(root(), {"fwkgen", "model", "Product", "Order", "Type", "Range"}).err, "");
  WriteFileOrDie(root() + "/model/model_pool.go", "package model\n\nfunc broken() {\n\ttype := 1\n}\n");
  ASSERT_EQ(RunIn(root(), {"fwkgen", "config"}).err, "");
  ASSERT_EQ(RunIn(root(), {"fwkgen", "code"}).err, "");
  const std::string index = ReadFileOrDie(root() + "/route/route.go");
  for (const char* call :
       {"\t\tdataRoute(app, _prefix)\n", "\t\torderRoute(app, _prefix)\n", "\t\tproductRoute(app, _prefix)\n",
        "\t\ttypeRoute(app, _prefix)\n"}) {
    EXPECT_NE(index.find(call), std::string::npos) << call;
  }
  ProcessResult r = Go({"go", "build", "./..."});
  EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
