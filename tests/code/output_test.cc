#include "code/output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/process.h"

namespace {

using testing_support::ReadFileOrDie;
using testing_support::TempDir;
using testing_support::WriteFileOrDie;

// An existing file ends up holding exactly what was written, whether the
// new text is shorter, written in pieces or absent, and keeps its mode.
TEST(OutputFile, ReplacesTheWholeContent) {
  TempDir dir;
  const std::string path = dir / "a.go";
  WriteFileOrDie(path, "0123456789 an older and longer text");
  ::chmod(path.c_str(), 0600);
  {
    auto file = code::OutputFile::Create(path);
    ASSERT_TRUE(file.ok());
    EXPECT_FALSE(file->Write("abc"));
    EXPECT_EQ(ReadFileOrDie(path), "abc");
    EXPECT_FALSE(file->Write("def"));
  }
  EXPECT_EQ(ReadFileOrDie(path), "abcdef");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  { auto file = code::OutputFile::Create(path); }
  EXPECT_EQ(ReadFileOrDie(path), "");

  EXPECT_EQ(code::OutputFile::Create(dir / "missing/a.go").error().message(),
            "open " + (dir / "missing/a.go") + ": no such file or directory");
}

}  // namespace
