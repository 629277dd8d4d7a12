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

// A project made by create, with these files then changed by its developer:
// replaced whole, or with a line of their own added to the skeleton's text.
const std::vector<std::string> kReplaced = {"LICENSE",         "go.mod",    "route/route.go", "config/app.go",
                                            "config/rbac.go",  "command/seed.go", "README.md", "model/data.go",
                                            "contract/data.go"};
const std::string kOwnLine = "// mine\n";

void Change(const std::string& root) {
  for (const std::string& f : kReplaced) {
    WriteFileOrDie(root + "/" + f, f == "go.mod" ? "module team/shop\n" : "mine\n");
  }
  WriteFileOrDie(root + "/main.go", ReadFileOrDie(root + "/main.go") + kOwnLine);
  std::filesystem::remove(root + "/middleware/utils.go");
  std::filesystem::remove(root + "/repository/data.go");
}

bool Mine(const std::string& root, const std::string& f) {
  const std::string text = ReadFileOrDie(root + "/" + f);
  return text == "mine\n" || text == "module team/shop\n";
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Update, MergesTheSkeletonAndKeepsWhatIsTheProjects) {
  TempDir dir;
  ASSERT_EQ(FwkgenIn(dir.path(), {"create", "shop"}).err, "");
  const std::string root = dir / "shop";
  Change(root);

  // The module path changed: every file importing the project's own
  // packages changes with it, the edited main.go by a merge.
  ProcessResult r = FwkgenIn(root, {"update", "-v"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(Has(r.out, "merge main.go\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "create command/config.go\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "create middleware/utils.go\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "unchanged LICENSE\n")) << r.out;  // the edit is all there is to keep
  const std::string main = ReadFileOrDie(root + "/main.go");
  EXPECT_TRUE(Has(main, "\t\"team/shop/command\"\n") && main.ends_with(kOwnLine)) << main;
  EXPECT_FALSE(std::filesystem::exists(root + "/main.go.orig"));
  // Kept without force: the configuration, the seeding code, the documents,
  // the data files; and always the route index and the rights, which the
  // generators wrote over the skeleton's (they hold the models' routes).
  for (const std::string& f : kReplaced) {
    const bool kept = f.starts_with("config/") || f == "command/seed.go" || f == "README.md" ||
                      f.ends_with("data.go") || f == "route/route.go" || f == "LICENSE";
    EXPECT_EQ(Mine(root, f), kept) << f;
  }
  // Missing files come back, data files too; the module path is the one of
  // the project's go.mod, its last element the key.
  EXPECT_TRUE(std::filesystem::exists(root + "/middleware/utils.go"));
  EXPECT_NE(ReadFileOrDie(root + "/repository/data.go").find("\t\"team/shop/contract\"\n"), std::string::npos);
  EXPECT_TRUE(ReadFileOrDie(root + "/go.mod").starts_with("module team/shop\n\ngo 1.18\n"));
  EXPECT_NE(ReadFileOrDie(root + "/config/config.go").find("\t_key        = \"shop\"\n"), std::string::npos);

  // Forced: the configuration and the seeding code are overwritten too;
  // never the documents, the data files, the route index and the rights.
  Change(root);
  r = FwkgenIn(root, {"update", "-f"});
  EXPECT_EQ(r.err, "");
  for (const std::string& f : kReplaced) {
    EXPECT_EQ(Mine(root, f),
              f == "README.md" || f.ends_with("data.go") || f == "route/route.go" || f == "config/rbac.go")
        << f;
  }
  EXPECT_FALSE(ReadFileOrDie(root + "/main.go").ends_with(kOwnLine));
  EXPECT_NE(ReadFileOrDie(root + "/config/app.go").find("\t\tAppName:                    \"shop\",\n"),
            std::string::npos);
  // Neither .gitignore nor Makefile is update's business.
  std::filesystem::remove(root + "/Makefile");
  ASSERT_EQ(FwkgenIn(root, {"update"}).err, "");
  EXPECT_FALSE(std::filesystem::exists(root + "/Makefile"));
}

// A line the developer changed that the new skeleton changes too: both are
// kept between conflict markers and update fails, the rest written. A
// project with no record of what was generated (made before records were
// kept) gets its edited files kept beside the new ones.
TEST(Update, ConflictsAndProjectsWithoutRecords) {
  TempDir dir;
  ASSERT_EQ(FwkgenIn(dir.path(), {"create", "shop"}).err, "");
  const std::string root = dir / "shop";
  WriteFileOrDie(root + "/go.mod", "module team/shop\n");
  const std::string fresh = ReadFileOrDie(root + "/main.go");
  std::string edited = fresh;
  const std::string import = "\t\"github.com/fernwick/shop/command\"\n";
  ASSERT_TRUE(Has(edited, import)) << edited;
  edited.replace(edited.find(import), import.size(), "\tcmds \"github.com/fernwick/shop/command\"\n");
  WriteFileOrDie(root + "/main.go", edited);
  ProcessResult r = FwkgenIn(root, {"update"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Has(r.err, "conflict: main.go\n")) << r.err;
  const std::string main = ReadFileOrDie(root + "/main.go");
  EXPECT_TRUE(Has(main, "<<<<<<< yours\n\tcmds \"github.com/fernwick/shop/command\"\n=======\n"
                        "\t\"team/shop/command\"\n>>>>>>> generated\n"))
      << main;
  EXPECT_TRUE(Has(ReadFileOrDie(root + "/command/serve.go"), "\"team/shop/config\""));

  std::filesystem::remove_all(root + "/.config/generated");
  WriteFileOrDie(root + "/main.go", fresh + kOwnLine);
  r = FwkgenIn(root, {"update"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(r.err, "main.go.orig")) << r.err;
  EXPECT_EQ(ReadFileOrDie(root + "/main.go.orig"), fresh + kOwnLine);
  EXPECT_TRUE(Has(ReadFileOrDie(root + "/main.go"), "\t\"team/shop/command\"\n"));
}

// A project from an earlier skeleton, with requirements and a replacement
// of its own.
TEST(Update, MergesGoModAndGoSum) {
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

  ProcessResult r = FwkgenIn(root, {"update"});
  EXPECT_EQ(r.err, "");
  const std::string& v = stub::FrameworkVersion();
  EXPECT_EQ(ReadFileOrDie(root + "/go.mod"),
            "module github.com/fernwick/shop\n\ngo 1.19\n\nrequire (\n"
            "\tgithub.com/fernwick/framework/cmd " + v + "\n\tgithub.com/fernwick/framework/mysql " + v + "\n"
            "\tgithub.com/fernwick/framework/utils " + v + "\n\tgithub.com/fernwick/framework/web " + v + "\n"
            "\texample.org/lib v1.2.3\n)\n\nreplace example.org/lib => ../lib\n");
  EXPECT_EQ(ReadFileOrDie(root + "/go.sum"), "example.org/other v1.0.0/go.mod h1:abc=\n" + stub::FrameworkSums());

  // Nothing changed since: every file is unchanged.
  r = FwkgenIn(root, {"update", "-v"});
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(Has(r.out, "create ") || Has(r.out, "merge ")) << r.out;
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
