// `fwkgen update`: the skeleton files of existing projects rewritten, what
// belongs to the project kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "stub/framework.h"
#include "support/project.h"

namespace {

using testing_support::ProcessResult;
using testing_support::ReadFileOrDie;
using testing_support::RunFwkgen;
using testing_support::TempDir;
using testing_support::WriteFileOrDie;

ProcessResult FwkgenIn(const std::string& dir, const std::vector<std::string>& args) {
  testing_support::ProcessOptions options;
  options.dir = dir;
  return RunFwkgen(args, options);
}

// A project made by create, with these files then changed by its developer.
const std::vector<std::string> kChanged = {
    "main.go",        "LICENSE",         "go.mod",          "route/route.go", "config/app.go", "config/rbac.go",
    "command/seed.go", "README.md",      "model/data.go",   "contract/data.go"};

void Change(const std::string& root) {
  for (const std::string& f : kChanged) {
    std::string text = f == "go.mod" ? "module team/shop\n" : "mine\n";
    WriteFileOrDie(root + "/" + f, text);
  }
  std::filesystem::remove(root + "/middleware/utils.go");
  std::filesystem::remove(root + "/repository/data.go");
}

bool Mine(const std::string& root, const std::string& f) {
  const std::string text = ReadFileOrDie(root + "/" + f);
  return text == "mine\n" || text == "module team/shop\n";
}

TEST(Update, RewritesTheSkeletonAndKeepsWhatIsTheProjects) {
  TempDir dir;
  ASSERT_EQ(FwkgenIn(dir.path(), {"create", "shop"}).err, "");
  const std::string root = dir / "shop";
  Change(root);

  ProcessResult r = FwkgenIn(root, {"update", "-v"});
  EXPECT_EQ(r.err, "");
  // update announces only the copies it keeps of files whose text it
  // replaced: those changed by hand, and those importing the project's own
  // packages under the module path it had before.
  EXPECT_EQ(r.out,
            "keep LICENSE.orig\nkeep command/config.go.orig\nkeep command/serve.go.orig\n"
            "keep command/version.go.orig\nkeep main.go.orig\nkeep middleware/middleware.go.orig\n"
            "keep repository/repository.go.orig\nkeep route/route.go.orig\n");
  EXPECT_EQ(ReadFileOrDie(root + "/route/route.go.orig"), "mine\n");
  // Kept without force: the configuration, the seeding code, the documents
  // and the data files.
  for (const std::string& f : kChanged) {
    const bool kept = f.starts_with("config/") || f == "command/seed.go" || f == "README.md" ||
                      f.ends_with("data.go");
    EXPECT_EQ(Mine(root, f), kept) << f;
  }
  // Missing files come back, data files too; the module path is the one of
  // the project's go.mod, its last element the key.
  EXPECT_TRUE(std::filesystem::exists(root + "/middleware/utils.go"));
  EXPECT_NE(ReadFileOrDie(root + "/repository/data.go").find("\t\"team/shop/contract\"\n"), std::string::npos);
  EXPECT_TRUE(ReadFileOrDie(root + "/go.mod").starts_with("module team/shop\n\ngo 1.18\n"));
  EXPECT_NE(ReadFileOrDie(root + "/main.go").find("\t\"team/shop/command\"\n"), std::string::npos);
  EXPECT_NE(ReadFileOrDie(root + "/config/config.go").find("\t_key        = \"shop\"\n"), std::string::npos);

  // Forced: the configuration and the seeding code too; never the documents
  // and the data files.
  Change(root);
  r = FwkgenIn(root, {"update", "-f"});
  EXPECT_EQ(r.err, "");
  for (const std::string& f : kChanged) {
    EXPECT_EQ(Mine(root, f), f == "README.md" || f.ends_with("data.go")) << f;
  }
  EXPECT_NE(ReadFileOrDie(root + "/config/app.go").find("\t\tAppName:                    \"shop\",\n"),
            std::string::npos);
  // Neither .gitignore nor Makefile is update's business.
  std::filesystem::remove(root + "/Makefile");
  ASSERT_EQ(FwkgenIn(root, {"update"}).err, "");
  EXPECT_FALSE(std::filesystem::exists(root + "/Makefile"));
}

// A project from an earlier skeleton, with requirements, a replacement and an
// edit of its own.
TEST(Update, MergesGoModAndGoSumAndKeepsEditsBesideTheFiles) {
  TempDir dir;
  ASSERT_EQ(FwkgenIn(dir.path(), {"create", "shop"}).err, "");
  const std::string root = dir / "shop";
  WriteFileOrDie(root + "/go.mod",
                 "module github.com/fernwick/shop\n\ngo 1.19\n\nrequire (\n"
                 "\tgithub.com/fernwick/framework/cmd v0.1.5\n\tgithub.com/fernwick/framework/mysql v0.1.5\n"
                 "\tgithub.com/fernwick/framework/utils v0.1.5\n\tgithub.com/fernwick/framework/web v0.1.5\n"
                 "\texample.org/lib v1.2.3\n)\n\nrequire filippo.io/edwards25519 v1.1.0 // indirect\n\n"
                 "replace example.org/lib => ../lib\n");
  WriteFileOrDie(root + "/go.sum",
                 "example.org/other v1.0.0/go.mod h1:abc=\n"
                 "filippo.io/edwards25519 v1.1.0 h1:FNf4tywRC1HmFuKW5xopWpigGjJKiJSV0Cqo0cJWDaA=\n"
                 "filippo.io/edwards25519 v1.1.0/go.mod h1:BxyFTGdWcka3PhytdK4V28tE5sGfRvvvRV7EaN4VDT4=\n");
  const std::string fresh = ReadFileOrDie(root + "/main.go");
  WriteFileOrDie(root + "/main.go", fresh + "// mine\n");

  ProcessResult r = FwkgenIn(root, {"update", "-v"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "keep main.go.orig\n");
  EXPECT_EQ(ReadFileOrDie(root + "/main.go.orig"), fresh + "// mine\n");
  EXPECT_EQ(ReadFileOrDie(root + "/main.go"), fresh);
  const std::string& v = stub::FrameworkVersion();
  EXPECT_EQ(ReadFileOrDie(root + "/go.mod"),
            "module github.com/fernwick/shop\n\ngo 1.19\n\nrequire (\n"
            "\tgithub.com/fernwick/framework/cmd " + v + "\n\tgithub.com/fernwick/framework/mysql " + v + "\n"
            "\tgithub.com/fernwick/framework/utils " + v + "\n\tgithub.com/fernwick/framework/web " + v + "\n"
            "\texample.org/lib v1.2.3\n)\n\nreplace example.org/lib => ../lib\n");
  EXPECT_EQ(ReadFileOrDie(root + "/go.sum"), "example.org/other v1.0.0/go.mod h1:abc=\n" + stub::FrameworkSums());

  // Nothing changed since: nothing is written.
  std::filesystem::remove(root + "/main.go.orig");
  r = FwkgenIn(root, {"update", "-v"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(std::filesystem::exists(root + "/main.go.orig"));
}

TEST(Update, EveryProjectBelowAndTheirModuleNames) {
  TempDir dir;
  WriteFileOrDie(dir / "a/go.mod", "module example.com/one\n");
  WriteFileOrDie(dir / "b/go.mod", "module example.com/two\n");
  WriteFileOrDie(dir / "c/readme", "not a project\n");
  ASSERT_EQ(FwkgenIn(dir.path(), {"update"}).err, "");
  EXPECT_NE(ReadFileOrDie(dir / "a/config/config.go").find("\t_key        = \"one\"\n"), std::string::npos);
  EXPECT_NE(ReadFileOrDie(dir / "b/route/data.go").find("\t\"example.com/two/controller\"\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / "a/validator/validator.go"));
  EXPECT_FALSE(std::filesystem::exists(dir / "c/main.go"));

  TempDir bad;
  WriteFileOrDie(bad / "go.mod", "module shop\n");
  ProcessResult r = FwkgenIn(bad.path(), {"update"});
  EXPECT_EQ(r.err, "cmd(update): moduleName `shop` invalid\n");
  EXPECT_FALSE(std::filesystem::exists(bad / "main.go"));
}

}  // namespace
