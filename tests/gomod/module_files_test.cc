// Which files of a module directory ship in its zip, and which names stop it.
#include "gomod/module_files.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/process.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFileOrDie;

TEST(ModuleFiles, LeavesOutWhatTheGoCommandLeavesOut) {
  TempDir t;
  for (const char* path : {"go.mod", "a.go", ".gitignore", "testdata/data.json", "vendor/modules.txt",
                           // a VCS directory, modules of their own (go.mod in any case)
                           ".git/config", "sub/go.mod", "sub/x.go", "inner/Go.mod", "inner/y.go",
                           // vendored packages, "/vendor/" anywhere included
                           "vendor/example.com/p/p.go", "internal/vendor/modules.txt",
                           ".hg_archival.txt", "deep/.hg_archival.txt"}) {
    // The content does not matter, even for the go.mod files: the selection under test depends on
    // paths alone.
    WriteFileOrDie(t / path, "x");
  }
  // A symbolic link is left out even though its target, a.go, is a regular file that ships.
  std::filesystem::create_symlink("a.go", t / "link.go");
  // An empty directory has no files to list, so it leaves no trace in the result.
  std::filesystem::create_directories(t / "empty");
  base::Result<std::vector<std::string>> files = gomod::ModuleFiles(t.path());
  ASSERT_TRUE(files.ok()) << files.error().message();
  // The paths are relative to the module and sorted. Two names count only by position:
  // vendor/modules.txt ships from the root but not from internal/vendor, while .hg_archival.txt is
  // left out at the root and kept in deep.
  EXPECT_EQ(*files, (std::vector<std::string>{".gitignore", "a.go", "deep/.hg_archival.txt", "go.mod",
                                              "testdata/data.json", "vendor/modules.txt"}));
}

TEST(ModuleFiles, NamesTheGoCommandRefuses) {
  struct Case {
    // Some of these names exist only on a file system that tells case apart and allows quotes in
    // names. In the last case doc.txt sorts between the two directories, so a collision has to be
    // found between entries that are not neighbours.
    std::vector<std::string> files;
    std::string error;  // after "DIR/"
  } cases[] = {
      {{"a\"b.go"}, "a\"b.go: malformed file path \"a\"b.go\": invalid char '\"'"},
      {{"x/con.txt"}, "x/con.txt: malformed file path \"x/con.txt\": \"con\" disallowed as path element component on Windows"},
      {{"dir./a.go"}, "dir./a.go: malformed file path \"dir./a.go\": trailing dot in path element"},
      {{"caf\xc3\xa9.go"}, "caf\xc3\xa9.go: malformed file path \"caf\xc3\xa9.go\": name outside ASCII"},
      {{"GO.MOD"}, "GO.MOD: go.mod file not in lower case"},
      {{"A.go", "a.go"}, "a.go: case-insensitive file name collision: \"A.go\" and \"a.go\""},
      {{"Doc/a.go", "doc.txt", "doc/b.go"}, "doc/b.go: case-insensitive file name collision: \"Doc\" and \"doc\""},
  };
  for (const Case& c : cases) {
    // A fresh directory for each case keeps one case's names from colliding with the next.
    TempDir t;
    // A valid go.mod makes sure that the failure comes from the names under test.
    WriteFileOrDie(t / "go.mod", "module example.com/m\n");
    for (const std::string& f : c.files) WriteFileOrDie(t / f, "x");
    base::Result<std::vector<std::string>> files = gomod::ModuleFiles(t.path());
    ASSERT_FALSE(files.ok()) << c.error;
    EXPECT_EQ(files.error().message(), t.path() + "/" + c.error);
  }
}

}  // namespace
