// `fwkgen bytes` against a local skeleton repository: git's own URL
// rewriting (in the temporary HOME's .gitconfig) points the skeleton address
// at it, so nothing leaves the machine.
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/project.h"
#include "tooling.h"

namespace {

using testing_support::ProcessResult;
using testing_support::Project;
using testing_support::ReadFileOrDie;
using testing_support::TempDir;
using testing_support::WriteFileOrDie;
using tooling_test::Git;

const char kHostEntry[] =
    "Host fwkgen-stub\n    HostName git.example.com\n    User git\n    IdentityFile ~/.ssh/fwkgen_ecdsa\n";

unsigned Mode(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

class BytesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The skeleton: the tagged version and a later commit that must not show.
    const std::string work = t_ / "work";
    WriteFileOrDie(work + "/README.md", "hi\n");
    WriteFileOrDie(work + "/empty.txt", "");
    WriteFileOrDie(work + "/q\"uote.txt", "x");
    WriteFileOrDie(work + "/sub/a.go", "ok");
    WriteFileOrDie(work + "/sub/.DS_Store", "junk");
    WriteFileOrDie(work + "/.DS_Store", "junk");
    WriteFileOrDie(work + "/.gitignore", "none\n");
    WriteFileOrDie(work + "/.github/ci.yml", "skip");
    WriteFileOrDie(work + "/bin/tool", "skip");
    Git(work, {"init", "-q"});
    Git(work, {"add", "-A"});
    Git(work, {"commit", "-q", "-m", "skeleton"});
    Git(work, {"tag", "v0.1.9"});
    rev_ = Git(work, {"rev-parse", "HEAD"});
    WriteFileOrDie(work + "/later.txt", "later");
    Git(work, {"add", "-A"});
    Git(work, {"commit", "-q", "-m", "later"});
    Git(t_.path(), {"clone", "-q", "--bare", work, t_ / "remote/app-stub"});

    WriteFileOrDie(home() + "/.gitconfig",
                   "[url \"file://" + t_ / "remote/" + "\"]\n\tinsteadOf = fwkgen-stub:fernwick/\n");
    WriteFileOrDie(t_ / "key", "-----BEGIN OPENSSH PRIVATE KEY-----\nsecret\n");
    // A git that notes the identity file the clone found.
    const std::string git = testing_support::RunProcess({"sh", "-c", "command -v git"}).out;
    tooling_test::WriteScript(t_ / "tools/git",
                              "#!/bin/sh\nif [ \"$1\" = clone ]; then\n"
                              "  stat -c %a \"$HOME/.ssh/fwkgen_ecdsa\" > \"$HOME/seen-mode\"\n"
                              "  cp \"$HOME/.ssh/fwkgen_ecdsa\" \"$HOME/seen-key\"\nfi\n"
                              "exec " + git.substr(0, git.find('\n')) + " \"$@\"\n");
  }

  std::string home() const { return t_ / "home"; }

  ProcessResult Bytes(const std::string& dir, const std::vector<std::string>& args) const {
    std::vector<std::string> argv = {"bytes"};
    argv.insert(argv.end(), args.begin(), args.end());
    const char* path = std::getenv("PATH");
    return testing_support::RunFwkgen(
        argv, tooling_test::In(dir, {"HOME=" + home(), "GIT_CONFIG_NOSYSTEM=1", "FWKGEN_SSH_KEY_FILE=" + t_ / "key",
                                     "PATH=" + t_ / "tools:" + (path ? path : "/usr/bin:/bin")}));
  }

  TempDir t_;
  std::string rev_;
};

TEST_F(BytesTest, WritesTheTaggedSkeletonAsGoSource) {
  WriteFileOrDie(home() + "/.ssh/config", "Host other\n    User bob");
  Project p;
  p.Write("stub/types.go", "package stub\n\ntype AppData struct {\n\tKey   string\n\tValue []byte\n}\n\n"
                           "type AppDataCollection []AppData\n");
  ProcessResult r = Bytes(p.dir(), {});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(p.Read("stub/app.go"),
            "package stub\n\nconst AppGitRev = \"" + rev_ +
                "\"\n\n// NewAppFiles\nfunc NewAppFiles() *AppDataCollection {\n\n\tc := &AppDataCollection{\n"
                "\t\t{\n\t\t\tKey:   \"README.md\",\n\t\t\tValue: []byte{104, 105, 10},\n\t\t},\n"
                "\t\t{\n\t\t\tKey:   \"empty.txt\",\n\t\t\tValue: []byte{},\n\t\t},\n"
                "\t\t{\n\t\t\tKey:   \"q\\\"uote.txt\",\n\t\t\tValue: []byte{120},\n\t\t},\n"
                "\t\t{\n\t\t\tKey:   \"sub/a.go\",\n\t\t\tValue: []byte{111, 107},\n\t\t},\n"
                "\t}\n\n\treturn c\n}\n");
  if (tooling_test::HaveGo()) {
    TempDir go;
    ProcessResult build = testing_support::RunProcess({"go", "vet", "./stub"},
                                                      tooling_test::In(p.dir(), tooling_test::GoEnv(go)));
    EXPECT_EQ(build.status, 0) << build.err;
  }

  // The host entry follows the user's last line; the key was there, for the
  // user alone, while git fetched, and is gone afterwards.
  EXPECT_EQ(ReadFileOrDie(home() + "/.ssh/config"), std::string("Host other\n    User bob\n") + kHostEntry);
  EXPECT_EQ(ReadFileOrDie(home() + "/seen-key"), ReadFileOrDie(t_ / "key"));
  EXPECT_EQ(ReadFileOrDie(home() + "/seen-mode"), "600\n");
  EXPECT_FALSE(std::filesystem::exists(home() + "/.ssh/fwkgen_ecdsa"));
}

TEST_F(BytesTest, ReusesTheCachedRepositoryUnlessForced) {
  TempDir dir;
  ASSERT_EQ(Bytes(dir.path(), {}).err, "");
  EXPECT_EQ(Mode(home() + "/.ssh"), 0700u);
  EXPECT_EQ(Mode(home() + "/.ssh/config"), 0600u);
  EXPECT_TRUE(std::filesystem::exists(dir / "app.go"));  // no stub directory here
  // An identity file of the user's own is left alone.
  WriteFileOrDie(home() + "/.ssh/fwkgen_ecdsa", "mine");

  // The remote is gone: the cached clone serves.
  std::filesystem::rename(t_ / "remote", t_ / "gone");
  ProcessResult r = Bytes(dir.path(), {"-o", "web.ts"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFileOrDie(dir / "web.ts"),
            "export const StubVersion = \"v0.1.9\"\nexport const AppGitRev = \"" + rev_ +
                "\"\n\nexport const AppFiles = [\n"
                "    {\n        \"key\":   \"README.md\",\n        \"value\": new Uint8Array([104, 105, 10])\n    },\n"
                "    {\n        \"key\":   \"empty.txt\",\n        \"value\": new Uint8Array([])\n    },\n"
                "    {\n        \"key\":   \"q\\\"uote.txt\",\n        \"value\": new Uint8Array([120])\n    },\n"
                "    {\n        \"key\":   \"sub/a.go\",\n        \"value\": new Uint8Array([111, 107])\n    },\n"
                "];");
  EXPECT_EQ(Bytes(dir.path(), {"-o", "out.txt"}).err, "cmd(bytes): method not allowed\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));

  r = Bytes(dir.path(), {"-f"});
  EXPECT_EQ(r.err, "cmd(bytes): clone `fwkgen-stub:fernwick/app-stub` err: exit status 128\n");
  EXPECT_EQ(ReadFileOrDie(home() + "/.ssh/fwkgen_ecdsa"), "mine");
  EXPECT_EQ(ReadFileOrDie(home() + "/.ssh/config"), kHostEntry);  // once, however often
}

TEST_F(BytesTest, NextProjectsGetTypeScriptAndCategoriesStayNames) {
  TempDir next;
  WriteFileOrDie(next / "package.json", "{}");
  WriteFileOrDie(next / "next.config.js", "");
  ASSERT_EQ(Bytes(next.path(), {}).err, "");
  EXPECT_EQ(ReadFileOrDie(next / "app.ts").rfind("export const StubVersion = \"v0.1.9\"\n", 0), 0u);

  for (std::string bad : {"../../x", "-u", "a/b", "a b"}) {
    EXPECT_EQ(Bytes(next.path(), {"-c", bad}).err, "cmd(bytes): category `" + bad + "` invalid\n");
  }
  EXPECT_FALSE(std::filesystem::exists(t_ / "x-stub"));
}

}  // namespace
