// `fwkgen create`: new projects from the skeleton, the files written around
// it, and the rules for files that already exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

#include "code/generated_header.h"
#include "stub/framework.h"
#include "stub/skeleton.h"
#include "support/project.h"
#include "support/require.h"

namespace {

using testing_support::ProcessResult;
using testing_support::ReadFileOrDie;
using testing_support::RunFwkgen;
using testing_support::TempDir;

// Runs fwkgen with `dir` as its working directory, so a name such as "web" in `args` becomes `dir
// / "web"`. Nothing is checked here; each test examines the status, output and errors itself.
ProcessResult FwkgenIn(const TempDir& dir, const std::vector<std::string>& args) {
  testing_support::ProcessOptions options;
  options.dir = dir.path();
  return RunFwkgen(args, options);
}

// The files of `project` relative to it, sorted.
// The files of a tree, sorted; those under `under` alone when given, with
// that prefix taken off, or else all but the record of generated texts.
std::vector<std::string> Files(const std::string& project, const std::string& under = "") {
  // The trailing slash limits the prefix match to entries inside that directory.
  const std::string record = ".config/generated/";
  std::vector<std::string> out;
  // The walk yields directories as well as files, and hidden entries too, so .gitignore and the
  // record under .config are both seen.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(project)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = std::filesystem::relative(entry.path(), project).string();
    if (under.empty() && !file.starts_with(record)) out.push_back(file);
    // With `under` set to ".config/generated/", the file ".config/generated/main.go" is listed as
    // "main.go", so the record can be compared directly with the project's own list.
    if (!under.empty() && file.starts_with(under)) out.push_back(file.substr(under.size()));
  }
  // The directory iterator promises no order. Callers compare whole vectors, so their expected
  // lists must be sorted the same way, by bytes: ".gitignore" comes before "LICENSE", and
  // "README.md" before "command/cmd.go".
  std::sort(out.begin(), out.end());
  return out;
}

// The header has to be the very first bytes of the text; finding it further down does not count.
bool StartsWithHeader(const std::string& text) { return text.starts_with(code_test::GeneratedHeader()); }

// The skeleton's files in the order `create` writes them.
const char* const kSkeletonFiles[] = {
    "LICENSE",
    "README.md",
    "command/cmd.go",
    "command/config.go",
    "command/seed.go",
    "command/serve.go",
    "command/version.go",
    "config/app.go",
    "config/auth.go",
    "config/config.go",
    "config/database.go",
    "config/rbac.go",
    "config/server.go",
    "config/version.go",
    "contract/data.go",
    "controller/controller.go",
    "controller/data.go",
    "doc.go",
    "go.mod",
    "go.sum",
    "helper/cache.go",
    "helper/crypto.go",
    "helper/rand.go",
    "main.go",
    "middleware/middleware.go",
    "middleware/utils.go",
    "model/data.go",
    "proxy/data.go",
    "repository/data.go",
    "repository/repository.go",
    "route/data.go",
    "route/route.go",
    "validator/validator.go",
};

TEST(Create, WritesTheSkeletonThenGitignoreAndMakefile) {
  TempDir dir;
  ProcessResult r = FwkgenIn(dir, {"create", "-v", "web"});
  EXPECT_EQ(r.err, "");
  std::string announced;
  std::vector<std::string> expected;
  // One pass builds two expectations: the announcements, which keep the array's order, and the
  // file list, which is sorted later. Reordering the array therefore breaks the output check but
  // not the tree check.
  for (const char* file : kSkeletonFiles) {
    announced += std::string("create web/") + file + "\n";
    expected.push_back(file);
  }
  announced += "create web/.gitignore\ncreate web/Makefile\n";
  EXPECT_EQ(r.out, announced);
  expected.push_back(".gitignore");
  expected.push_back("Makefile");
  // Files() returns a sorted list, so this one must be sorted too. The announcements are already
  // complete and keep their order.
  std::sort(expected.begin(), expected.end());
  // Whole lists are compared, so an unexpected extra file fails the test just as a missing one
  // does.
  EXPECT_EQ(Files(dir / "web"), expected);
  // Each file as written is recorded, for later runs to merge edits with.
  EXPECT_EQ(Files(dir / "web", ".config/generated/"), expected);
  // The list comparison above covers names only; this compares the recorded content of one file
  // with the file itself.
  EXPECT_EQ(ReadFileOrDie(dir / "web/.config/generated/main.go"), ReadFileOrDie(dir / "web/main.go"));

  const std::string root = dir / "web/";
  // Go sources open with the generated-file header, except the project's
  // data files; nothing else gets it.
  for (const std::string& file : expected) {
    const std::string text = ReadFileOrDie(root + file);
    const bool go = file.ends_with(".go");
    EXPECT_EQ(StartsWithHeader(text), go && !file.ends_with("data.go")) << file;
    if (go && !StartsWithHeader(text)) {
      EXPECT_TRUE(text.starts_with("package ")) << file;
    }
    // Every template field filled, every import of the skeleton's own
    // packages moved to the new module.
    EXPECT_EQ(text.find("{{"), std::string::npos) << file;
    // The whole text is searched, not just the import lines, so a leftover mention in a comment or
    // in the README fails as well.
    EXPECT_EQ(text.find("github.com/fernwick/app-stub"), std::string::npos) << file;
  }

  // No --prefix is given here, so this also pins the default module prefix.
  EXPECT_TRUE(ReadFileOrDie(root + "go.mod").starts_with("module github.com/fernwick/web\n\ngo 1.18\n"));
  EXPECT_NE(ReadFileOrDie(root + "main.go").find("\t\"github.com/fernwick/web/command\"\n"), std::string::npos);
  EXPECT_TRUE(ReadFileOrDie(root + "LICENSE").starts_with("                    GNU AFFERO GENERAL PUBLIC LICENSE\n"
                                                          "                       Version 3, 19 November 2007\n"));
  EXPECT_TRUE(ReadFileOrDie(root + "README.md").starts_with("# web\n"));
  const std::string config = ReadFileOrDie(root + "config/config.go");
  // The leading tab and the closing newline are part of each pattern, so indentation, column
  // alignment and the end of the line are checked too. The project name serves as key, database
  // name and database user.
  for (const char* line : {"\t_key        = \"web\"\n", "\t_databaseDriver    = \"mysql\"\n",
                           "\t_databaseHost      = \"127.0.0.1\"\n", "\t_databaseName      = \"web\"\n",
                           "\t_databaseUser      = \"web\"\n", "\t_databaseCharset   = \"utf8\"\n",
                           "\t_databaseCollation = \"utf8_general_ci\"\n"}) {
    EXPECT_NE(config.find(line), std::string::npos) << line;
  }
  EXPECT_NE(ReadFileOrDie(root + "config/app.go").find("\t\tAppName:                    \"web\",\n"),
            std::string::npos);
  const std::string version = ReadFileOrDie(root + "config/version.go");
  EXPECT_NE(version.find("\tStubVersion = \"v0.1.9\"\n"), std::string::npos);
  // The revision comes from the stub's constant and follows it, while the version above is a
  // literal that has to be edited here when it changes.
  EXPECT_NE(version.find("\tStubGitRev = \"" + std::string(stub::StubGitRev) + "\"\n"), std::string::npos);

  // The complete file is compared, including its leading blank line, so any new ignore rule needs
  // a change here.
  EXPECT_EQ(ReadFileOrDie(root + ".gitignore"),
            "\n.DS_Store\n\n/bin/\n/log/\n/vendor/\n/public/\n/storage/\n/.config/fwk/\n\n"
            "env.json\nconfig.json\n\ndev.bash\nmake.bash\nrelease.bash\n");
  const std::string makefile = ReadFileOrDie(root + "Makefile");
  EXPECT_NE(makefile.find("RELEASES := bin/web-darwin-amd64 bin/web-darwin-arm64 bin/web-windows-amd64.exe "
                          "bin/web-linux-amd64\n"),
            std::string::npos);
}

// Without Go the project is written all the same, and one line says how to
// finish; `update` then fetches the framework modules into Go's module cache.
TEST(Create, WithoutGoSaysHowToFinish) {
  TempDir dir, noPrograms;
  testing_support::ProcessOptions options;
  options.dir = dir.path();
  // PATH names only a directory in which the test puts nothing, so looking up `go` through it
  // finds nothing.
  options.env = {"PATH=" + noPrograms.path()};
  ProcessResult r = RunFwkgen({"create", "shop", "blog"}, options);
  // A missing Go is not an error: the status stays 0, and the notice on stderr names the projects
  // in argument order.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, stub::NoGoNotice("in shop, blog"));
  EXPECT_EQ(ReadFileOrDie(dir / "shop/go.sum"), stub::FrameworkSums());
  EXPECT_NE(ReadFileOrDie(dir / "shop/go.mod").find("\tgithub.com/fernwick/framework/web " + stub::FrameworkVersion() + "\n"),
            std::string::npos);

  // This shell inherits the test's own environment, not `options.env`, so it asks whether the
  // machine really has Go. Without it the test ends here, with the checks above still counting.
  if (std::system("command -v go >/dev/null 2>&1") != 0) return;
  TempDir cache;
  // Go's module cache keeps each unpacked module in a directory named path@version.
  const std::string cached = cache / "github.com/fernwick/framework/web@" + stub::FrameworkVersion();
  options.dir = dir / "shop";
  // The assignment drops the PATH entry set above, so `go` can be found again. The cache directory
  // is new, so a module found in it afterwards was put there by this update.
  options.env = {"GOMODCACHE=" + cache.path()};
  r = RunFwkgen({"update"}, options);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(std::filesystem::exists(cached + "/go.mod"));
}

TEST(Create, SeveralApplicationsUnderAPrefix) {
  TempDir dir;
  ProcessResult r = FwkgenIn(dir, {"create", "--prefix", "example.com/team", "shop", "blog"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  for (const char* name : {"shop", "blog"}) {
    const std::string root = dir / name;
    // The module is the prefix, a slash and the name, as in example.com/team/shop. Each
    // application must use its own in go.mod and in its imports, even though one command made
    // both.
    const std::string module = std::string("example.com/team/") + name;
    EXPECT_TRUE(ReadFileOrDie(root + "/go.mod").starts_with("module " + module + "\n")) << name;
    EXPECT_NE(ReadFileOrDie(root + "/repository/data.go").find("\t\"" + module + "/contract\"\n"), std::string::npos);
    EXPECT_NE(ReadFileOrDie(root + "/config/config.go").find(std::string("\t_key        = \"") + name + "\"\n"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(root + "/Makefile"));
  }
  // Passwords and keys are drawn when the configuration is made, never
  // written into the sources.
  EXPECT_NE(ReadFileOrDie(dir / "shop/config/database.go").find("\t\tPassword:     helper.RandString(16),\n"),
            std::string::npos);
}

// The three later runs share one tree and build on each other: the first restores the deleted
// file, the next finds nothing missing, and the last overwrites.
TEST(Create, ExistingFilesAreKeptWithoutForceAndDataFilesEvenWithIt) {
  TempDir dir;
  ASSERT_EQ(FwkgenIn(dir, {"create", "web"}).err, "");
  const std::vector<std::string> changed = {"main.go",         "LICENSE",          "Makefile",
                                            ".gitignore",      "model/data.go",    "contract/data.go",
                                            "route/data.go",   "config/config.go", "go.mod"};
  // The same short marker goes into every listed file, so comparing with it later tells whether a
  // file was kept.
  for (const std::string& f : changed) testing_support::WriteFileOrDie(dir / "web/" + f, "mine\n");
  // This is the single missing file that the message below counts and the only one announced.
  std::filesystem::remove(dir / "web/route/route.go");

  // Without force: only what is missing is written, and announced.
  ProcessResult r = FwkgenIn(dir, {"create", "-v", "web"});
  EXPECT_EQ(r.err, "web exists already: only its 1 missing skeleton files were written\n");
  EXPECT_EQ(r.out, "create web/route/route.go\n");
  // Nothing missing: nothing done, and the command fails saying so.
  r = FwkgenIn(dir, {"create", "web"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "cmd(create): web exists already: nothing written (`fwkgen update` in a project brings its skeleton "
            "files up to date; -f writes them over it)\n");
  for (const std::string& f : changed) EXPECT_EQ(ReadFileOrDie(dir / "web/" + f), "mine\n") << f;

  // With force: everything but the data files.
  r = FwkgenIn(dir, {"create", "-f", "web"});
  EXPECT_EQ(r.err, "");
  // The two booleans must agree: config/config.go must no longer hold the marker, while
  // model/data.go must still hold it.
  for (const std::string& f : changed) {
    EXPECT_EQ(ReadFileOrDie(dir / "web/" + f) == "mine\n", f.ends_with("data.go")) << f;
  }
}

TEST(Create, RefusesBadArgumentsBeforeWritingAnything) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // One bad name rejects the whole call: with "web" and "..", web is not created although it comes
  // first and is valid. "web2" fails because the pattern admits letters only, and next-app names
  // go through the same check.
  const Case cases[] = {
      {{"create"}, "cmd(create): applicationName required\n"},
      {{"create", "x-app"}, "cmd(create): applicationName required\n"},
      {{"create", "-c", "other", "web"}, "cmd(create): `other` not supported yet\n"},
      {{"create", "web2"}, "cmd(create): validate: 'web2' invalid, must match regex /^([a-zA-Z]+)$/\n"},
      {{"create", "web", ".."}, "cmd(create): validate: '..' invalid, must match regex /^([a-zA-Z]+)$/\n"},
      {{"create", "next-app", "../web"},
       "cmd(create): validate: '../web' invalid, must match regex /^([a-zA-Z]+)$/\n"},
      {{"create", "--prefix", "example.com/\"x", "web"}, "cmd(create): prefix `example.com/\"x` invalid\n"},
      {{"create", "--prefix", "example.com/../x", "web"}, "cmd(create): prefix `example.com/../x` invalid\n"},
      {{"create", "--prefix", "example.com/", "web"}, "cmd(create): prefix `example.com/` invalid\n"},
  };
  for (const Case& c : cases) {
    // Each case gets a new directory, so the emptiness check below sees only what that one call
    // left, hidden entries included.
    TempDir dir;
    ProcessResult r = FwkgenIn(dir, c.args);
    EXPECT_EQ(r.err, c.err) << c.args.back();
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << c.args.back();
  }
}

// `create next-app` still prints its line per name, and writes each name's
// Next.js application; `next` and `next view` fill it (tests/next builds it).
TEST(Create, NextAppWritesTheApplication) {
  TempDir dir;
  ProcessResult r = FwkgenIn(dir, {"create", "next-app", "web", "admin"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "key: web\nkey: admin\n");

  const std::string root = dir / "web/";
  // The list is read from the tree, and the loop below only requires certain names to be in it.
  // Extra files are allowed here, unlike in the skeleton test, but they still go through the
  // checks that follow.
  const std::vector<std::string> files = Files(root);
  // The modules the generated library and pages import, and what makes the
  // directory a Next.js application to `fwkgen next`.
  for (const char* file : {"package.json", "package-lock.json", "tsconfig.json", "next.config.mjs", ".gitignore",
                           "app/layout.tsx", "app/globals.css", "app/lib/data.ts", "app/utils/index.ts",
                           "app/utils/http.ts", "app/utils/error.ts", "app/utils/hook.ts", "app/ui/spinner.tsx",
                           "app/ui/error-msg.tsx", "app/ui/pagination.tsx", "app/ui/icons.tsx", "app/ui/view.tsx",
                           "app/ui/form.tsx", "app/ui/type.ts"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << file;
  }
  EXPECT_EQ(Files(root, ".config/generated/"), files);
  for (const std::string& file : files) {
    const std::string text = ReadFileOrDie(root + file);
    // No template suffix may remain in an output name.
    EXPECT_EQ(file.find(".tmpl"), std::string::npos) << file;
    EXPECT_EQ(text.find("{{"), std::string::npos) << file;
    // The rule of Go sources: TypeScript gets the header, the data file not.
    const bool ts = file.ends_with(".ts") || file.ends_with(".tsx");
    EXPECT_EQ(StartsWithHeader(text), ts && file != "app/lib/data.ts") << file;
  }
  EXPECT_NE(ReadFileOrDie(root + "package.json").find("\"name\": \"web\","), std::string::npos);
  EXPECT_TRUE(ReadFileOrDie(root + "package-lock.json").starts_with("{\n  \"name\": \"web\",\n"));
  // The second application must carry its own name, not that of the first.
  EXPECT_NE(ReadFileOrDie(dir / "admin/app/layout.tsx").find("title: \"admin\","), std::string::npos);

  // -c next-app is the same; a second run changes nothing.
  std::map<std::string, std::string> before;
  // The snapshot serves twice: to show that the second run changes nothing, and as the text that
  // force must restore.
  for (const std::string& file : files) before[file] = ReadFileOrDie(root + file);
  // Even with -v only the key line appears, as there is no file to announce. Unlike the Go
  // skeleton, a complete application is not reported as an error.
  r = FwkgenIn(dir, {"create", "-v", "-c", "next-app", "web"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "key: web\n");
  for (const auto& [file, text] : before) EXPECT_EQ(ReadFileOrDie(root + file), text) << file;

  // Force rewrites the application's files but not the navigation data
  // that `next view` wrote.
  testing_support::WriteFileOrDie(root + "app/ui/form.tsx", "mine\n");
  // Both files get the same marker, so the different outcomes below come from the rule for each
  // file alone.
  testing_support::WriteFileOrDie(root + "app/lib/data.ts", "mine\n");
  r = FwkgenIn(dir, {"create", "-f", "next-app", "web"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFileOrDie(root + "app/ui/form.tsx"), before["app/ui/form.tsx"]);
  EXPECT_EQ(ReadFileOrDie(root + "app/lib/data.ts"), "mine\n");
}

// The release targets build with GOOS and GOARCH from their names.
TEST(Create, MakefileBuildsEveryReleaseTarget) {
  FWK_REQUIRE_PROGRAM("MAKE", "make");
  TempDir dir;
  ASSERT_EQ(FwkgenIn(dir, {"create", "web"}).err, "");
  testing_support::ProcessOptions options;
  options.dir = dir / "web";
  // With -n make prints the recipes instead of running them, so nothing is compiled. No goal is
  // named, so the default one must cover all release targets. The variable on the command line
  // overrides the Makefile's value and gives the revision a fixed text to match.
  ProcessResult r = testing_support::RunProcess({"make", "-n", "GIT_COMMIT=abc"}, options);
  ASSERT_EQ(r.status, 0) << r.err;
  // Joins continued recipe lines by removing the backslash, the newline and the tabs after it.
  // Nothing is put in their place, so the space before the backslash is what separates the words.
  std::string commands = std::regex_replace(r.out, std::regex("\\\\\n\t*"), "");
  // `bin` is spelled out because the Windows name ends in .exe and so does not follow from `os`
  // and `arch` alone.
  struct Target {
    const char* os;
    const char* arch;
    const char* bin;
  };
  for (const Target& t : {Target{"darwin", "amd64", "web-darwin-amd64"}, Target{"darwin", "arm64", "web-darwin-arm64"},
                          Target{"windows", "amd64", "web-windows-amd64.exe"},
                          Target{"linux", "amd64", "web-linux-amd64"}}) {
    const std::string platform = std::string(t.os) + "/" + t.arch;
    // For darwin and arm64 the stamped platform is "darwin/arm64" with a slash, while the output
    // file is bin/web-darwin-arm64 with hyphens.
    const std::string line = std::string("CGO_ENABLED=0 GOOS=") + t.os + " GOARCH=" + t.arch +
                             " go build -ldflags \"-X main.osarch=" + platform +
                             " -X main.gitrev=abc -s -w\" -buildmode=exe -tags release -o bin/" + t.bin + " .\n";
    // The command is searched for anywhere in the output, so the order in which make lists the
    // targets does not matter.
    EXPECT_NE(commands.find(line), std::string::npos) << line << "in\n" << commands;
  }
  // Also a dry run: nothing is deleted, and the exact match means that clean consists of this one
  // command.
  r = testing_support::RunProcess({"make", "-n", "clean"}, options);
  EXPECT_EQ(r.out, "rm -rf bin\n");
}

}  // namespace
