/*
 * Tests turning annotated Go source into models, from the bottom up: splitting a comment line into
 * tokens, building a tag from a line, and reading a whole directory of .go files. The directory
 * tests write sources into a ModelDir, point stub::ParseModels at it and compare names, attributes
 * and tags, or the error message. Some also compare what reading logged, through LogCapture, which
 * redirects the process-wide logger to a temporary file. Those tests clear the logger's flags
 * before the read and set them back after it, so the captured text can be compared exactly.
 */
#include "stub/parse_models.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "base/log.h"
#include "stub/model_dir.h"

namespace {

using stub_test::ModelDir;
using V = std::vector<std::string>;

// Items of a tag as "key=value" ("value" alone for positional items).
V Items(const model::Tag& t) {
  V out;
  // A value with a key but no text keeps its "=", so "key=" in the expectations is a keyed item
  // with an empty value, while a bare "key" is a positional one.
  for (const model::Value& v : t.Values()) out.push_back(v.Key.empty() ? v.Value : v.Key + "=" + v.Value);
  return out;
}

TEST(ParseComment, Tokens) {
  struct Case {
    std::string line;
    V want;
  } cases[] = {
      {"// @Entity tableName=\"cats\"", {"//", "@Entity", "tableName", "=", "cats"}},
      {"//@Entity", {"//@Entity"}},
      {"// @Ref(User.ID)", {"//", "@Ref", "(", "User", ".", "ID", ")"}},
      {"// a;b\tc  d", {"//", "a", "b", "c", "d"}},
      {"// x=\"a = (b), c.d;\"", {"//", "x", "=", "a = (b), c.d;"}},
      {"// name=\"\" where", {"//", "name", "=", "where"}},  // "" yields no token
      {"// \"open quote", {"//", "open quote"}},             // unclosed quote: rest is one token
      {"// no\"space\"between", {"//", "no", "space", "between"}},
      {"/* @Entity\n */", {"/*", "@Entity\n", "*/"}},        // line feeds are ordinary bytes
      {"", {}},
  };
  for (const auto& c : cases) {
    // The result holds string_views, which own no text, so c.line must stay alive and unchanged
    // until V(...) has copied them into strings.
    std::vector<std::string_view> got = stub::parseComment(c.line);
    EXPECT_EQ(V(got.begin(), got.end()), c.want) << c.line;
  }
}

TEST(ParseTag, Grammar) {
  struct Case {
    std::string line;
    int position;
    V items;
  } cases[] = {
      {"// @Entity tableName=\"cats\"", 0, {"tableName=cats"}},
      {"// @DataType mysql=varchar(127)", 5, {"mysql=varchar(127)"}},
      {"// @DataType decimal(10, 2)", 5, {"decimal(10,2)"}},
      {"// @Ref User.ID", 2, {"User", ".", "ID"}},
      {"// @Ref(User.ID)", 2, {"User", ".", "ID"}},
      {"// @Ref User.ID name=author", 2, {"User", ".", "ID", "name=author"}},
      {"// @Comment \"-1 deleted 0 pendding 1 valid\"", 9, {"-1 deleted 0 pendding 1 valid"}},
      {"// @Query name=byStatus where=\"status = ?\" orderBy=\"id desc\"", 15,
       {"name=byStatus", "where=status = ?", "orderBy=id desc"}},
      {"// @Query name=\"\" where=\"a = ?\"", 15, {"name=where", "=", "a = ?"}},
      {"// @Index name=idx_email Email", 10, {"name=idx_email", "Email"}},
      {"// @Column name=user_name dataType=varchar(64) primaryKey autoIncrement", 4,
       {"name=user_name", "dataType=varchar(64)", "primaryKey", "autoIncrement"}},
      {"// f(a(b))", -1, {"f(a(b)"}},                 // groups do not nest; the second ")" is skipped
      {"// x=f(a", -1, {"x=f(a"}},                    // an open group runs to the end
      {"// key=", -1, {"key="}},                      // "=" last: empty value
      {"// . = .", -1, {".=."}},
      {"// a . = ", -1, {"a", ".="}},
      {"//@Entity", -1, {"//@Entity"}},
      {"/* @Entity */", 0, {"/*", "*/"}},
      {"// @entity tableName=x", -1, {"tableName=x"}},  // names are case-sensitive
      {"// @Entity @Ignore @Nope", 8, {}},               // the last known name wins
      {"// just a comment", -1, {"just", "a", "comment"}},
      {"// @Create name=signUp Email,Password Name", 12, {"name=signUp", "Email", "Password", "Name"}},
  };
  for (const auto& c : cases) {
    model::Tag t = stub::parseTag(c.line);
    EXPECT_EQ(t.position(), c.position) << c.line;
    EXPECT_EQ(Items(t), c.items) << c.line;
  }
}

// Captures what the process logger writes while alive.
class LogCapture {
 public:
  LogCapture() : file_(std::tmpfile()) { base::Log().SetOutput(file_); }
  ~LogCapture() {
    // The output goes back to stderr before the file is closed, so the logger is not left holding
    // a closed stream. Captures must not be nested: when an inner one ends, later lines go to
    // stderr and not to the outer file.
    base::Log().SetOutput(stderr);
    std::fclose(file_);
  }
  std::string text() const {
    // A C stream needs a flush or a reposition between writing and reading. Reading then runs to
    // the end of the file, so the position is back at the end for further logging and a second
    // call returns the whole text again.
    std::fflush(file_);
    std::rewind(file_);
    std::string out;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) out.append(buf, n);
    return out;
  }

 private:
  std::FILE* file_;
};

TEST(ParseModels, ReadsCommentedStructsInFileOrder) {
  ModelDir dir;
  dir.Write("user.go", R"(package model

import "time"

// User account
// @Entity tableName="users"
type User struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @Column name=full_name
	Name string // trailing comments are not annotations
	X, Y *time.Time
	Tags []string
	Opt  *[]int
	time.Duration
	Q    sql.NullString
}

type Plain struct{ A int }

// not a struct
type Status int

// @Entity tableName="shared"
type (
	A struct{ ID int }
	// spec comments are not read
	B struct{ ID int }
	C = int
)

func init() {
	// local
	type Local struct{ Z int }
}
)");
  dir.Write("a_first.go", "package model\n\n// First\ntype First struct{}\n");
  dir.Write("data.go", "package model\n\n// @Entity\ntype Data struct{}\n");
  // This would fail to parse, so the successful read below shows that the file is passed over, as
  // data.go is with its annotated struct.
  dir.Write("userdata.go", "this is not Go");
  dir.Write("notes.txt", "not Go either");

  LogCapture log;
  base::Log().SetFlags(base::Logger::kNone);
  auto models = stub::ParseModels(dir.path());
  base::Log().SetFlags(base::Logger::kStandard);
  ASSERT_TRUE(models.ok()) << models.error().message();
  V names;
  for (const model::Model& m : *models) names.push_back(m.ModelName);
  // Files come in name order, so First from a_first.go precedes User although user.go was written
  // earlier. Within a file the source order holds, and Local is found inside a function body.
  // Plain is left out because it has no comment, Status and C because they are not structs.
  EXPECT_EQ(names, (V{"First", "User", "A", "B", "Local"}));

  const model::Model& user = (*models)[1];
  // Plain text counts as a tag too: "User account" is Tags[0] with position -1, and the @Entity
  // line is the second tag.
  EXPECT_EQ(user.Tags.Len(), 2);
  EXPECT_EQ(user.Tags[0].position(), -1);
  EXPECT_EQ(user.TableName(), "users");
  V attrs, types;
  for (const model::Attribute& a : user.Attributes) {
    attrs.push_back(a.AttributeName);
    types.push_back(a.AttributeType);
  }
  // X, Y declares two attributes of one type, and the embedded time.Duration gives none. Slices
  // have no type text: Tags gets "" and Opt, a pointer to a slice, just "*". Each of the two logs
  // one line.
  EXPECT_EQ(attrs, (V{"ID", "Name", "X", "Y", "Tags", "Opt", "Q"}));
  EXPECT_EQ(types, (V{"uint64", "string", "*time.Time", "*time.Time", "", "*", "sql.NullString"}));
  EXPECT_EQ(user.Attributes[0].Tags.Len(), 2);
  EXPECT_TRUE(user.Attributes[0].AutoIncrement());
  EXPECT_EQ(user.Attributes[1].ColumnName(), "full_name");
  EXPECT_EQ(user.Attributes[2].Tags.Len(), 0);
  EXPECT_EQ(log.text(), "unknow type: *ast.ArrayType\nunknow type: *ast.ArrayType\n");

  // A grouped declaration: every struct gets the group's tags.
  EXPECT_EQ((*models)[2].TableName(), "shared");
  EXPECT_EQ((*models)[3].TableName(), "shared");
  EXPECT_EQ((*models)[4].Tags[0].Values()[0].Value, "local");
}

// Files are read ahead on several threads; their models and what reading
// them logged still come in file order, up to the first file that fails.
TEST(ParseModels, ManyFilesKeepTheirOrder) {
  // Each pair is a field type and the node name logged for it. Neighbouring files get different
  // kinds, so log lines swapped between them would show: file 5 has kind 5 % 4 = 1, a slice that
  // logs *ast.ArrayType.
  const char* kinds[][2] = {{"map[string]int", "*ast.MapType"}, {"[]int", "*ast.ArrayType"},
                            {"func()", "*ast.FuncType"}, {"chan int", "*ast.ChanType"}};
  ModelDir dir;
  V names;
  std::string want_log;
  for (int i = 0; i < 60; ++i) {
    char name[16];
    // Two digits make name order equal to number order; unpadded, m10 would sort before m2.
    std::snprintf(name, sizeof name, "m%02d", i);
    const auto& kind = kinds[i % 4];
    dir.Write(std::string(name) + ".go", "package model\n\n// @Entity\ntype M" + std::string(name) +
                                             " struct {\n\tID int\n\tX " + kind[0] + "\n}\n");
    names.push_back("M" + std::string(name));
    want_log += std::string("unknow type: ") + kind[1] + "\n";
  }
  {
    LogCapture log;
    base::Log().SetFlags(base::Logger::kNone);
    auto models = stub::ParseModels(dir.path());
    base::Log().SetFlags(base::Logger::kStandard);
    ASSERT_TRUE(models.ok()) << models.error().message();
    V got;
    for (const model::Model& m : *models) got.push_back(m.ModelName);
    EXPECT_EQ(got, names);
    EXPECT_EQ(log.text(), want_log);
  }
  // A broken file stops the log at the files before it.
  dir.Write("m30.go", "package model\ntype broken struct {\n");
  LogCapture log;
  base::Log().SetFlags(base::Logger::kNone);
  auto bad = stub::ParseModels(dir.path());
  base::Log().SetFlags(base::Logger::kStandard);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().message(), dir.file("m30.go") + ":3:1: expected '}', found 'EOF'");
  // Each pass moves cut just past the next line feed. After 30 passes it is the length of the
  // lines from m00 to m29, the files before the broken m30.
  size_t cut = 0;
  for (int i = 0; i < 30; ++i) cut = want_log.find('\n', cut) + 1;
  EXPECT_EQ(log.text(), want_log.substr(0, cut));
}

TEST(ParseModels, EmptyAndFailingDirectories) {
  ModelDir only_data;
  only_data.Write("data.go", "package model\n// @Entity\ntype D struct{}\n");
  // The only file is one that is passed over, and a directory with nothing to read is a success
  // with no models, not an error.
  auto empty = stub::ParseModels(only_data.path());
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(empty->Len(), 0);

  auto missing = stub::ParseModels(only_data.path() + "/nope");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message(), "open " + only_data.path() + "/nope: no such file or directory");

  // One bad file fails the whole read with its position; nothing is returned.
  ModelDir broken;
  broken.Write("a.go", "package model\n// A\ntype A struct{}\n");
  broken.Write("b.go", "package model\n// B\ntype B struct {\n\tName string\n");
  auto bad = stub::ParseModels(broken.path());
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().message(), broken.file("b.go") + ":5:1: expected '}', found 'EOF'");

  ModelDir odd;
  // A directory whose name ends in .go is not skipped: it is taken for a source file and fails
  // when read.
  std::filesystem::create_directory(odd.file("dir.go"));
  auto dir_entry = stub::ParseModels(odd.path());
  ASSERT_FALSE(dir_entry.ok());
  EXPECT_EQ(dir_entry.error().message(), "read " + odd.file("dir.go") + ": is a directory");
}

}  // namespace
