/*
 * Checks the writing and reading of JSON files, the wording of syntax errors and the file
 * existence helpers. The expected bytes and messages follow Go's encoder and decoder, so they are
 * compared exactly, escapes and offsets included. Tests that touch the disk use a TempDir of their
 * own and read files back with ReadFileOrDie, independently of utils::ReadJSON.
 */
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
  // zeta is set before alpha and must stay first in the output: members keep the order of
  // insertion and are not sorted.
  value["zeta"] = "<a href=\"x\">&</a>";
  value["alpha"] = 1;
  value["list"] = {true, nullptr, "\b\f\n\\b"};
  value["empty"] = utils::Json::object();
  // These three bytes are U+2028 in UTF-8, which is written as an escape although JSON would allow
  // it raw.
  value["sep"] = "\xe2\x80\xa8";
  const std::string path = dir / "deep/er/config.json";
  // Neither deep nor deep/er exists yet, so WriteJSON has to create both.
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
  // umask returns the mask it replaces, which is the one in force when the file was written, so
  // the expected mode holds under whatever mask the test was started with.
  EXPECT_EQ(st.st_mode & 0777, 0644u & ~umask(022));
}

TEST(WriteJSON, ForceDecidesOverExistingFiles) {
  TempDir dir;
  const std::string path = dir / "a.json";
  testing_support::WriteFileOrDie(path, "old");
  // Without force the call fails and the old content stays; with force the same call replaces it.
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
  // Only the first value is taken, the second object is ignored, and b stays ahead of a as in the
  // file.
  EXPECT_EQ(value.dump(), "{\"b\":2,\"a\":[1]}");

  EXPECT_NE(utils::ReadJSON(dir / "missing.json", value).message().find("missing.json"),
            std::string::npos);
  testing_support::WriteFileOrDie(dir / "bad.json", "{\n  \"a\": 1,\n  \"b\": x\n}");
  // The offset counts bytes up to and including the bad one: 2 in the first line, 10 in the
  // second, then x as the eighth of the third, which makes 20.
  EXPECT_EQ(utils::ReadJSON(dir / "bad.json", value).message(),
            dir / "bad.json" + ": invalid character 'x' looking for beginning of value (line 3, column 8, offset 20)");
}

// What Go's decoder says of the first value, and after how many bytes.
TEST(JSONSyntaxError, InTheWordsOfGosDecoder) {
  // Offsets include the offending byte, while input that holds no value at all reports offset 0;
  // the column never drops below 1. A byte such as 0xe9 is shown as the character of that number,
  // hence two bytes of UTF-8 in the message. An empty expectation means the first value is valid.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "EOF (line 1, column 1, offset 0)"},
      {"  ", "EOF (line 1, column 1, offset 0)"},
      {"{", "unexpected EOF (line 1, column 1, offset 1)"},
      {"{\"a\": ", "unexpected EOF (line 1, column 6, offset 6)"},
      {"x", "invalid character 'x' looking for beginning of value (line 1, column 1, offset 1)"},
      {"{\"a\" 1}", "invalid character '1' after object key (line 1, column 6, offset 6)"},
      {"{\"a\": 1 \"b\"}", "invalid character '\"' after object key:value pair (line 1, column 9, offset 9)"},
      {"[1 2]", "invalid character '2' after array element (line 1, column 4, offset 4)"},
      {"{'a': 1}", "invalid character '\\'' looking for beginning of object key string (line 1, column 2, offset 2)"},
      {"{\"a\": tru}", "invalid character '}' in literal true (expecting 'e') (line 1, column 10, offset 10)"},
      {"{\"a\": nul}", "invalid character '}' in literal null (expecting 'l') (line 1, column 10, offset 10)"},
      {"{\"a\": \"\\q\"}", "invalid character 'q' in string escape code (line 1, column 9, offset 9)"},
      {"{\"a\": \"\\u12g4\"}",
       "invalid character 'g' in \\u hexadecimal character escape (line 1, column 12, offset 12)"},
      {"{\"a\": -x}", "invalid character 'x' in numeric literal (line 1, column 8, offset 8)"},
      {"{\"a\": 1.x}", "invalid character 'x' after decimal point in numeric literal (line 1, column 9, offset 9)"},
      {"{\"a\": 1e+}", "invalid character '}' in exponent of numeric literal (line 1, column 10, offset 10)"},
      {"{\"a\": \"x\ny\"}", "invalid character '\\n' in string literal (line 1, column 9, offset 9)"},
      {"{\"a\": 1,}", "invalid character '}' looking for beginning of object key string (line 1, column 9, offset 9)"},
      {"[1,]", "invalid character ']' looking for beginning of value (line 1, column 4, offset 4)"},
      {"{\"a\":\x01}", "invalid character '\\x01' looking for beginning of value (line 1, column 6, offset 6)"},
      {"{\"a\":\xe9}", "invalid character '\xc3\xa9' looking for beginning of value (line 1, column 6, offset 6)"},
      // Only the first value is read.
      {"{\"a\": \"b\"} trailing", ""},
      {" [1, -2.5e+3, true, false, null, \"\\u00e9\\n\"] ", ""},
  };
  for (const auto& [data, want] : cases) EXPECT_EQ(utils::JSONSyntaxError(data), want) << data;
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
  // Here the parent is a regular file, so the lookup fails differently from a missing name; the
  // answer must still be no.
  EXPECT_FALSE(utils::FileExist(dir / "f/under-a-file"));
}

}  // namespace
