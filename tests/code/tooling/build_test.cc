// `fwkgen build` and `fwkgen release` with the real Go tool chain on a tiny
// program that prints the platform and revision the linker stamped into it.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/project.h"
#include "tooling.h"

namespace {

using testing_support::ProcessOptions;
using testing_support::ProcessResult;
using testing_support::Project;
using testing_support::RunProcess;
using testing_support::TempDir;
using tooling_test::Git;
using tooling_test::HostTarget;

// Without imports: the runtime alone is compiled for each target.
const char kMain[] = R"(package main

var osarch, gitrev string

func main() { println(osarch + "|" + gitrev) }
)";

void WriteProgram(const std::string& dir, const std::string& module) {
  testing_support::WriteFileOrDie(dir + "/go.mod", "module " + module + "\n\ngo 1.19\n");
  testing_support::WriteFileOrDie(dir + "/main.go", kMain);
}

// A git work tree at `dir` with everything committed; returns HEAD.
std::string Commit(const std::string& dir) {
  Git(dir, {"init", "-q"});
  Git(dir, {"add", "-A"});
  Git(dir, {"commit", "-q", "-m", "init"});
  return Git(dir, {"rev-parse", "HEAD"});
}

// What the program printed (println writes to standard error).
std::string Output(const std::string& binary) { return RunProcess({binary}).err; }

// What `go version -m` reads back of how a binary was built.
std::string BuildInfo(const std::string& binary, const TempDir& go) {
  return RunProcess({"go", "version", "-m", binary}, tooling_test::In("", tooling_test::GoEnv(go))).out;
}

class BuildTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!tooling_test::HaveGo()) GTEST_SKIP() << "go is not installed";
  }
  ProcessResult Fwkgen(const std::string& dir, const std::vector<std::string>& args,
                       std::vector<std::string> env = {}) const {
    std::vector<std::string> all = tooling_test::GoEnv(go_);
    all.insert(all.end(), env.begin(), env.end());
    return testing_support::RunFwkgen(args, tooling_test::In(dir, all));
  }
  TempDir go_;
};

TEST_F(BuildTest, BuildsForThisPlatformWithTheReleaseSettings) {
  Project p;
  WriteProgram(p.dir(), "example.com/shop");
  const std::string binary = "bin/shop-" + HostTarget();
  ProcessResult r = Fwkgen(p.dir(), {"build", "-v"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "create shop/" + binary + "\n");
  std::string platform = HostTarget();
  platform[platform.find('-')] = '/';
  // Outside a git work tree only the platform is stamped.
  EXPECT_EQ(Output(p.path(binary)), platform + "|\n");
  const std::string info = BuildInfo(p.path(binary), go_);
  // (With -trimpath go records no linker flags; the output above shows them.)
  for (const char* setting : {"-tags=release", "-trimpath=true", "CGO_ENABLED=0"}) {
    EXPECT_NE(info.find(std::string("build\t") + setting + "\n"), std::string::npos) << setting << "\n" << info;
  }

  const std::string rev = Commit(p.dir());
  r = Fwkgen(p.dir(), {"build"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Output(p.path(binary)), platform + "|" + rev + "\n");
}

TEST_F(BuildTest, EachProjectTakesItsOwnRevisionOrTheWorkspaces) {
  TempDir root;
  WriteProgram(root / "alpha", "example.com/alpha");
  WriteProgram(root / "beta", "example.com/beta");
  const std::string alpha = Commit(root / "alpha");
  testing_support::WriteFileOrDie(root / "README", "workspace\n");
  Git(root.path(), {"init", "-q"});
  Git(root.path(), {"add", "README"});
  Git(root.path(), {"commit", "-q", "-m", "workspace"});
  const std::string workspace = Git(root.path(), {"rev-parse", "HEAD"});

  ProcessResult r = Fwkgen(root.path(), {"build"});
  EXPECT_EQ(r.err, "");
  std::string platform = HostTarget();
  platform[platform.find('-')] = '/';
  // Whatever order the projects are visited in.
  EXPECT_EQ(Output(root / "alpha/bin/alpha-" + HostTarget()), platform + "|" + alpha + "\n");
  EXPECT_EQ(Output(root / "beta/bin/beta-" + HostTarget()), platform + "|" + workspace + "\n");
}

TEST_F(BuildTest, TargetFlagsReachGoAsTheyAre) {
  // A stand-in go that records its arguments and environment.
  TempDir tools;
  tooling_test::LinkPrograms(tools.path(), {"git"});
  tooling_test::WriteScript(tools / "go",
                            "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > go.log\n"
                            "echo \" $GOOS $GOARCH $CGO_ENABLED\" >> go.log\n");
  Project p;
  ProcessResult r = Fwkgen(p.dir(), {"build", "-v", "-os", "windows", "-arch", "arm64"}, {"PATH=" + tools.path()});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "create shop/bin/shop-windows-arm64\n");
  EXPECT_EQ(p.Read("go.log"),
            "[build][-ldflags][-X 'main.osarch=windows/arm64' -s -w][-trimpath][-buildmode=exe][-tags][release]"
            "[-o][bin/shop-windows-arm64] windows arm64 0\n");

  // Names that are no Go platform never reach a path or the linker flags.
  for (std::vector<std::string> bad : {std::vector<std::string>{"-os", "../../x"},
                                       std::vector<std::string>{"-arch", "amd64' -X 'main.gitrev=x"}}) {
    std::vector<std::string> args = {"build"};
    args.insert(args.end(), bad.begin(), bad.end());
    r = Fwkgen(p.dir(), args, {"PATH=" + tools.path()});
    EXPECT_EQ(r.err, "cmd(build): " + bad[0].substr(1) + " `" + bad[1] + "` invalid\n");
  }
}

TEST_F(BuildTest, BuildFailuresAreReported) {
  Project p;
  p.Write("main.go", "package main\n\nfunc main() { undefined() }\n");
  ProcessResult r = Fwkgen(p.dir(), {"build"});
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("cmd(build): exit status ", 0), 0u) << r.err;
  EXPECT_FALSE(p.Exists("bin"));

  // The tool chain is looked up in absolute PATH entries only: a "go" in
  // the project visited is never taken for it.
  tooling_test::WriteScript(p.path("go"), "#!/bin/sh\ntouch pwned\n");
  r = Fwkgen(p.dir(), {"build"}, {"PATH=.:bin:"});
  EXPECT_EQ(r.err, "cmd(build): exec: \"go\": executable file not found in $PATH\n");
  EXPECT_FALSE(p.Exists("pwned"));
}

// Deliberately the real tool chain for all four targets: it cross-compiles
// the runtime for three of them (some ten seconds each on a cold cache).
TEST_F(BuildTest, ReleaseBuildsPacksAndArchivesEveryTarget) {
  Project p;
  WriteProgram(p.dir(), "example.com/shop");
  const std::string rev = Commit(p.dir());
  TempDir tools;
  tooling_test::LinkPrograms(tools.path(), {"go", "git"});
  ProcessResult r = Fwkgen(p.dir(), {"release", "-v"}, {"PATH=" + tools.path()});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "create shop/bin/shop-darwin-amd64.tar.gz\n"
            "create shop/bin/shop-darwin-arm64.tar.gz\n"
            "create shop/bin/shop-linux-amd64.tar.gz\n"
            "create shop/bin/shop-windows-amd64.exe.zip\n");
  for (const char* target : {"darwin-amd64", "darwin-arm64", "linux-amd64"}) {
    const std::string name = std::string("shop-") + target;
    EXPECT_EQ(RunProcess({"tar", "tzf", p.path("bin/" + name + ".tar.gz")}).out, name + "\n");
  }
  EXPECT_NE(RunProcess({"unzip", "-l", p.path("bin/shop-windows-amd64.exe.zip")}).out.find(" shop-windows-amd64.exe\n"),
            std::string::npos);
  EXPECT_EQ(Output(p.path("bin/shop-linux-amd64")), "linux/amd64|" + rev + "\n");
  const std::string info = BuildInfo(p.path("bin/shop-darwin-arm64"), go_);
  EXPECT_NE(info.find("build\tGOOS=darwin\n"), std::string::npos) << info;
  EXPECT_NE(info.find("build\tGOARCH=arm64\n"), std::string::npos) << info;
  EXPECT_NE(info.find("-X 'main.osarch=darwin/arm64' -X 'main.gitrev=" + rev + "' -s -w"), std::string::npos);
  EXPECT_EQ(info.find("-trimpath"), std::string::npos) << info;

  // With upx on the search path only the linux and windows binaries are
  // packed; -f starts from an empty bin.
  tooling_test::WriteScript(tools / "upx", "#!/bin/sh\necho \"$@\" >> upx.log\n");
  p.Write("bin/stale", "old");
  r = Fwkgen(p.dir(), {"release", "-f"}, {"PATH=" + tools.path()});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(p.Read("upx.log"), "-9 bin/shop-linux-amd64\n-9 bin/shop-windows-amd64.exe\n");
  EXPECT_FALSE(p.Exists("bin/stale"));
  EXPECT_TRUE(p.Exists("bin/shop-darwin-amd64.tar.gz"));

  // One target that does not compile: the release fails naming it and why,
  // having packed nothing, and the earlier release stays as it was.
  const std::string packed = p.Read("bin/shop-linux-amd64.tar.gz");
  p.Write("broken_windows.go", "package main\n\nfunc broken( {\n");
  r = Fwkgen(p.dir(), {"release"}, {"PATH=" + tools.path()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("broken_windows.go"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("cmd(release): release windows/amd64: go build: exit status 2; no target was packed\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(p.Read("bin/shop-linux-amd64.tar.gz"), packed);
  for (const auto& entry : std::filesystem::directory_iterator(p.path("bin"))) {
    EXPECT_FALSE(entry.path().string().ends_with(".building")) << entry.path();
  }
}

}  // namespace
