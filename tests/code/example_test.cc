// The example project of the README's demo: everything fwkgen writes for it
// builds with Go's compiler, and its request scripts are valid shell.
#include <gtest/gtest.h>

#include <filesystem>

#include "code/go_project.h"
#include "support/project.h"

namespace {

using testing_support::Project;

TEST(ExampleProject, GeneratedApplicationBuilds) {
  if (!code_test::HaveGo()) GTEST_SKIP() << "go is not installed";
  Project p("example.com/shop", "shop");
  code_test::CreateSkeleton(p);
  const std::string models = std::string(FWK_SOURCE_DIR) + "/examples/shop/model";
  for (const auto& entry : std::filesystem::directory_iterator(models)) {
    p.Write("model/" + entry.path().filename().string(), testing_support::ReadFileOrDie(entry.path().string()));
  }
  // The commands share one project directory, so the loop stops at the first that exits non-zero.
  // Messages on stderr are checked apart, since a command can print there and still exit with 0.
  for (std::vector<std::string> args : {std::vector<std::string>{"config"}, {"code"}, {"code", "bash"}}) {
    auto r = p.Fwkgen(args);
    ASSERT_EQ(r.status, 0) << args[0] << ": " << r.err;
    EXPECT_EQ(r.err, "");
  }
  EXPECT_EQ(testing_support::GofmtErrors(p.dir()), "");
  testing_support::TempDir cache;
  auto build = code_test::GoBuild(p, cache);
  EXPECT_EQ(build.status, 0) << build.err;

  for (const auto& entry : std::filesystem::directory_iterator(p.path("stub/bash"))) {
    // Only .bash files are handed to the shell; anything else in the directory is passed over.
    if (entry.path().extension() != ".bash") continue;
    // With -n bash parses the script without running it, so no request is sent and no server has
    // to be up.
    auto r = testing_support::RunProcess({"bash", "-n", entry.path().string()});
    EXPECT_EQ(r.status, 0) << entry.path() << ": " << r.err;
  }
}

}  // namespace
