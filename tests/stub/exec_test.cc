/*
 * Checks the template functions and the Go type rules that code generation rests on. Go source is
 * parsed into models, a model or a Data record is handed to a template, and the rendered text is
 * compared with what is expected. The same three models serve the tests that need any: User and
 * Role, joined by UserRole.
 */
#include "stub/exec.h"

#include <gtest/gtest.h>

#include "stub/data.h"
#include "stub/fixture.h"
#include "stub/relations.h"
#include "stub/type_rules.h"

namespace {

using stub_test::Find;
using stub_test::ReadModels;

// The fields of User pair types with and without a pointer, and Password with password, so that
// rules on nullability and on exact names show up as separate rows. UserRole refers to both other
// models, which makes it the link between them.
const char kExecModels[] = R"(package model

import "time"

// @Entity tableName="users"
type User struct {
	// @PrimaryKey
	// @AutoIncrement
	ID       uint64
	Status   *int8
	Password string
	password string
	Age      *int64
	Flag     *bool
	Name     *string
	Born     time.Time
	// @Omit
	CreatedAt *time.Time
}

// @Entity tableName="roles"
type Role struct {
	// @PrimaryKey
	ID uint64
}

// @Entity tableName="user_roles"
// @Ignore
type UserRole struct {
	// @Ref User.ID
	UserID uint64
	// @Ref Role.ID
	RoleID uint64
	Weight int
}
)";

// A failed template is reported and whatever was written up to that point is still returned, so
// the caller's comparison shows how far it got.
std::string Render(const std::string& text, const tmpl::Value& data) {
  std::string out;
  base::Error err = stub::Exec(out, text, data);
  EXPECT_FALSE(err) << err.message();
  return out;
}

// Prefixes and suffixes are removed one after another in argument order, at most once each. From
// user_ids, s and then _id leave user, but in the reverse order _id does not match at first and
// user_id remains.
TEST(TemplateFunctions, TextFunctions) {
  struct Case {
    std::string text, want;
  } cases[] = {
      {R"({{ trimPrefix "user-role" "user" "-" }})", "role"},
      {R"({{ trimPrefix "role" "user" "-" }})", "role"},
      {R"({{ trimPrefix "abc" "b" "a" }})", "bc"},
      {R"({{ trimSuffix "user_ids" "s" "_id" }})", "user"},
      {R"({{ trimSuffix "user_ids" "_id" "s" }})", "user_id"},
      {R"({{ trimPrefix "x" }})", "x"},
      {R"({{ react }})", "{}"},
      {R"({{ react "data." "name" }})", "{data.name}"},
      {R"({{ react 1 true }})", "{1true}"},
      {R"(${{ react "_" "id" }})", "${_id}"},
      {R"({{ backtick }}{{ leftBacktick "a" }}{{ rightBacktick "b" }}{{ codeBlock }})", "`a``b```"},
      {R"({{ toUpper "straße é ω" }})", "STRAßE É Ω"},
      {R"({{ queryFilter }} {{ queryPage }} {{ queryPageSize }} {{ queryOrderBy }})",
       "filter page pageSize orderBy"},
  };
  for (const Case& c : cases) EXPECT_EQ(Render(c.text, tmpl::Value()), c.want) << c.text;
}

// A pointer gives nil in value, while wrapValue gives the zero of the type behind it: for Name, a
// *string, they are nil and an empty string. tsValue yields null for pointers to strings and times
// but keeps 0 and false for numbers and booleans.
TEST(TemplateFunctions, AttributeTypeRules) {
  model::ModelCollection models = ReadModels(kExecModels);
  const model::Model& user = Find(models, "User");
  // One row per attribute: tsType tsValue value wrapValue viewTag isStatus.
  const std::string text =
      "{{ range .Attributes }}{{ .AttributeName }}: {{ tsType . }} {{ tsValue . }} {{ value . }} "
      "{{ wrapValue . }} {{ viewTag . }} {{ isStatus . }}\n{{ end }}";
  EXPECT_EQ(Render(text, tmpl::Value::Ref(user)),
            "ID: number 0 0 0 TextView false\n"
            "Status: number 0 nil 0 StatusView true\n"
            "Password: string \"\" \"\" \"\" TextView false\n"
            "password: string \"\" \"\" \"\" TextView false\n"
            "Age: number 0 nil 0 TextView false\n"
            "Flag: boolean false nil false TextView false\n"
            "Name: string null nil \"\" TextView false\n"
            "Born: Date \"\" \"\" \"\" DateView false\n"
            "CreatedAt: Date null nil \"\" DateView false\n");
}

TEST(TemplateFunctions, ModelFunctionsAndRecords) {
  model::ModelCollection models = ReadModels(kExecModels);
  // Find returns a reference into models, so the collection has to outlive the rendering.
  const model::Model& user = Find(models, "User");
  // The auto-increment ID, Password and the omitted CreatedAt are left out. The match on Password
  // is by exact case, since password stays.
  EXPECT_EQ(Render("{{ range cleanAttrs .Attributes }}{{ .AttributeName }} {{ end }}", tmpl::Value::Ref(user)),
            "Status password Age Flag Name Born ");
  EXPECT_EQ(Render("{{ range keys . }}{{ .AttributeName }}{{ end }}|{{ len (autoKeys .) }}",
                tmpl::Value::Ref(Find(models, "Role"))),
            "ID|1");
  // User.ID is auto-increment and neither function returns it, giving 0 and 0, whereas Role.ID,
  // which is not, is returned by both.
  EXPECT_EQ(Render("{{ len (keys .) }}{{ len (autoKeys .) }}", tmpl::Value::Ref(user)), "00");
  EXPECT_EQ(Render("{{ range linksFilter . \"User\" }}{{ .ModelName }}{{ end }} "
                "{{ (betweenFilter . \"User\" \"Role\").Len }} "
                "{{ range children . \"Role\" }}{{ .ModelName }}{{ end }} "
                "{{ $j := (betweenFilter . \"User\" \"Role\").Index 0 }}"
                "{{ range parents $ $j }}{{ .TableName }},{{ end }}",
                tmpl::Value::Ref(models)),
            "Role 1 UserRole users,roles,");

  // The record takes the main model, the linked one and the one joining them, in that order.
  stub::Data data(user, Find(models, "Role"), Find(models, "UserRole"));
  EXPECT_EQ(Render("{{ $.ModelName }} {{ $.Link.PrimaryKeys.Len }} {{ $.Children.ModelName }} "
                "{{ len $.CreateColumns }}={{ len $.Columns }} {{ $.Ex }}",
                tmpl::Value::Ref(data)),
            "User 1 UserRole 7=7 <no value>");
}

TEST(Exec, ErrorsAndPartialOutput) {
  std::string out;
  EXPECT_TRUE(stub::Exec(out, "a{{ nosuch }}", tmpl::Value()));
  EXPECT_EQ(out, "");  // a parse error writes nothing
  model::ModelCollection models = ReadModels(kExecModels);
  // Unlike a parse error, an execution error keeps the text written before the failing action, so
  // the string is emptied first to make that visible.
  out.clear();
  base::Error err = stub::Exec(out, "before {{ .Nope }} after", tmpl::Value::Ref(Find(models, "User")));
  EXPECT_TRUE(err);
  EXPECT_NE(err.message().find("Nope"), std::string::npos) << err.message();
  EXPECT_EQ(out, "before ");
}

// A leading star decides the zero literal, so *time.Time gives nil, but it is dropped before
// capitalizing. byte counts as text here and gets empty quotes, unlike uint8.
TEST(TypeRules, LiteralsAndCapitalizedTypes) {
  EXPECT_EQ(stub::ZeroLiteral("*time.Time"), "nil");
  EXPECT_EQ(stub::ZeroLiteral("uint8"), "0");
  EXPECT_EQ(stub::ZeroLiteral("byte"), "\"\"");
  EXPECT_EQ(stub::ZeroLiteral("bool"), "false");
  EXPECT_EQ(stub::CapitalizeType("uint64"), "Uint64");
  EXPECT_EQ(stub::CapitalizeType("*int32"), "Int32");
  EXPECT_EQ(stub::CapitalizeType("*time.Time"), "Time.Time");
  EXPECT_EQ(stub::CapitalizeType(""), "");
  EXPECT_FALSE(stub::IsTimeType("Time"));
  EXPECT_TRUE(stub::IsTimeType("time.Time"));
}

}  // namespace
