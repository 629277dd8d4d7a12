#include "utils/json_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/process.h"
#include "utils/files.h"

namespace {

using testing_support::ReadFileOrDie;
using testing_support::TempDir;

TEST(WriteJSON, IndentOrderAndGoEscapes) {
  TempDir dir;
  utils::Json value;
  value["zeta"] = "<a href=\"x\">&</a>";
  value["alpha"] = 1;
  value["list"] = {true, nullptr, "\b\f\n\\b"};
  value["empty"] = utils::Json::object();
  value["sep"] = "\xe2\x80\xa8";
  const std::string path = dir / "deep/er/config.json";
  ASSERT_FALSE(utils::WriteJSON(path, value, false));
  EXPECT_EQ(ReadFileOrDie(path),
            "{\n"
            "  \"zeta\": \"\\u003ca href=\\\"x\\\"\\u003e\\u0026\\u003c/a\\u003e\",\n"
            "  \"alpha\": 1,\n"
            "  \"list\": [\n    true,\n    null,\n    \"\\u0008\\u000c\\n\\\\b\"\n  ],\n"
            "  \"empty\": {},\n"
            "  \"sep\": \"\\u2028\"\n"
            "}\n");
  struct stat st;
  ASSERT_EQ(stat((dir / "deep").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u & ~umask(022));
}

TEST(WriteJSON, ForceDecidesOverExistingFiles) {
  TempDir dir;
  const std::string path = dir / "a.json";
  testing_support::WriteFileOrDie(path, "old");
  EXPECT_EQ(utils::WriteJSON(path, utils::Json{{"a", 1}}, false).message(), "file already exists");
  EXPECT_EQ(ReadFileOrDie(path), "old");
  ASSERT_FALSE(utils::WriteJSON(path, utils::Json{{"a", 1}}, true));
  EXPECT_EQ(ReadFileOrDie(path), "{\n  \"a\": 1\n}\n");
}

TEST(ReadJSON, FirstValueAndErrors) {
  TempDir dir;
  testing_support::WriteFileOrDie(dir / "two.json", "{\"b\": 2, \"a\": [1]} {\"ignored\": 1}");
  utils::Json value;
  ASSERT_FALSE(utils::ReadJSON(dir / "two.json", value));
  EXPECT_EQ(value.dump(), "{\"b\":2,\"a\":[1]}");

  EXPECT_NE(utils::ReadJSON(dir / "missing.json", value).message().find("missing.json"),
            std::string::npos);
  testing_support::WriteFileOrDie(dir / "bad.json", "{\"a\": ");
  EXPECT_TRUE(utils::ReadJSON(dir / "bad.json", value));
}

TEST(Files, ExistenceQuestions) {
  TempDir dir;
  testing_support::WriteFileOrDie(dir / "f", "x");
  EXPECT_TRUE(utils::FileExist(dir / "f"));
  EXPECT_FALSE(utils::DirExist(dir / "f"));
  EXPECT_TRUE(utils::DirExist(dir.path()));
  EXPECT_FALSE(utils::FileExist(dir.path()));
  EXPECT_FALSE(utils::FileExist(dir / "none"));
  EXPECT_FALSE(utils::DirExist(dir / "none"));
  EXPECT_FALSE(utils::FileExist(dir / "f/under-a-file"));
}

}  // namespace
