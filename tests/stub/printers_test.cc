/*
 * Tests the functions that append pieces of generated Go and SQL to a string: argument and column
 * lists, WHERE and ON conditions, route paths and var blocks. Models are read from kPrinterModels,
 * picked with Find, in places narrowed with NameFilter, and handed to a printer through Print,
 * which returns what was appended. Expectations are exact text, so separators, backquotes, tabs
 * and spaces all count.
 */
#include "stub/printers.h"

#include <gtest/gtest.h>

#include "stub/fixture.h"

namespace {

using stub_test::Find;
using stub_test::ReadModels;

// Pair refers to User.ID twice and to User.UserName once, so the link tests can tell references to
// the primary key from a reference to another attribute.
const char kPrinterModels[] = R"(package model

import "time"

// @Entity tableName="users"
type User struct {
	// @PrimaryKey
	ID       uint64
	// @Name user_name
	UserName string
	Status   int
	CreatedAt *time.Time
	Title string
	UpdatedAt *time.Time
}

// @Entity tableName="pairs"
type Pair struct {
	// @Ref User.ID
	FromID uint64
	// @Ref User.ID
	ToID uint64
	// @Ref User.UserName
	Other string
}
)";

template <typename F>
std::string Print(F f) {
  std::string w;
  f(w);
  return w;
}

TEST(Printers, AttributeLists) {
  model::ModelCollection models = ReadModels(kPrinterModels);
  const model::Model& user = Find(models, "User");
  model::AttributeCollection two = user.Attributes.NameFilter({"UserName", "Status"});
  model::AttributeCollection none;
  using namespace stub;
  // Without a prefix the first letter is lowered, UserName to userName; after a prefix it stays,
  // giving userUserName. SQL text uses the column name from @Name, or the snake form.
  // AttrsKeyPrintf writes "Key" for the two attributes, the attribute's own name for the single
  // one and nothing for none. Empty lists give empty text with no stray separator.
  struct Case {
    std::string got, want;
  } cases[] = {
      {Print([&](std::string& w) { AttrsPrintf(w, "user", two); }), "user.UserName, user.Status"},
      {Print([&](std::string& w) { AttrsParamterPrintf(w, two); }), "userName string, status int"},
      {Print([&](std::string& w) { AttrsVarParamterPrintf(w, "user", two); }), "userUserName string, userStatus int"},
      {Print([&](std::string& w) { AttrsVarInvotePrintf(w, "user", two); }), "userUserName, userStatus"},
      {Print([&](std::string& w) { AttrsVariableNamePrintf(w, two); }), "userName, status"},
      {Print([&](std::string& w) { AttrsScanPrintf(w, "user", two); }), "&user.UserName, &user.Status"},
      {Print([&](std::string& w) {
         // The two time attributes are left out of this list, and they take their separators with
         // them although they stand on both sides of Title.
         AttrsCommentPrintf(w, user.Attributes.NameFilter({"CreatedAt", "Title", "UpdatedAt"}));
       }),
       "Title string"},
      {Print([&](std::string& w) { AttrsKeyPrintf(w, two); }), "Key"},
      {Print([&](std::string& w) { AttrsKeyPrintf(w, user.PrimaryKeys()); }), "ID"},
      {Print([&](std::string& w) { AttrsKeyPrintf(w, none); }), ""},
      {Print([&](std::string& w) { ColumnsNamePrintf(w, two); }), "`user_name`, `status`"},
      {Print([&](std::string& w) { ColumnsNamePrefixPrintf(w, "t", two); }), "t.`user_name`, t.`status`"},
      {Print([&](std::string& w) { ColumnsMarkPrintf(w, 2); }), "?, ?"},
      {Print([&](std::string& w) { ColumnsMarkPrintf(w, 0); }), ""},
      {Print([&](std::string& w) { ColumnsNameMarkPrintf(w, two); }), "`user_name` = ?, `status` = ?"},
      {Print([&](std::string& w) { ColumnsWherePrintf(w, two); }), "`user_name` = ? AND `status` = ?"},
      {Print([&](std::string& w) { ColumnsWherePrintf(w, user.PrimaryKeys()); }), "`id` = ?"},
      {Print([&](std::string& w) { ColumnsWherePrefixPrintf(w, "t", two); }), "t.`user_name` = ? AND t.`status` = ?"},
      {Print([&](std::string& w) { RoutePathPrintf(w, two); }), ":userName/:status"},
      {Print([&](std::string& w) { RoutePathWithPrefixPrintf(w, "user", two); }), ":userUserName/:userStatus"},
      {Print([&](std::string& w) { ColumnsNamePrintf(w, none); }), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Printers, LinksBetweenModels) {
  model::ModelCollection models = ReadModels(kPrinterModels);
  const model::Model& user = Find(models, "User");
  const model::Model& pair = Find(models, "Pair");
  using namespace stub;
  // FromID and ToID both refer to User.ID, so one key gives two conditions joined by AND. Other
  // refers to UserName, which is not a primary key, and adds none.
  EXPECT_EQ(Print([&](std::string& w) { LinkOnPrintf(w, "a", "l", user, pair); }),
            "a.`id` = l.`from_id` AND a.`id` = l.`to_id`");
  EXPECT_EQ(Print([&](std::string& w) { LinkWherePrintf(w, "a", "l", user, pair); }),
            "l.`from_id` = ? AND l.`to_id` = ?");
  EXPECT_EQ(Print([&](std::string& w) { LinkArgsPrintf(w, "a", "l", user); }),
            "\targs = append(args, userID)\n");
  // With the models swapped there is nothing to join on, since no attribute of User refers to
  // Pair.
  EXPECT_EQ(Print([&](std::string& w) { LinkOnPrintf(w, "a", "l", pair, user); }), "");
}

TEST(Printers, AlignedVarDeclarations) {
  model::ModelCollection models = ReadModels(kPrinterModels);
  const model::Model& user = Find(models, "User");
  using namespace stub;
  // Names are padded to the longest one plus a space: userName takes 8 + 1 = 9 columns, so id is
  // followed by 7 spaces.
  EXPECT_EQ(Print([&](std::string& w) { AttrsVarPrintf(w, user.Attributes.NameFilter({"ID", "UserName"})); }),
            "\tvar (\n\t\tid       uint64\n\t\tuserName string\n\t)");
  // A single attribute is written without parentheses, and an empty list writes nothing, not even
  // the word var.
  EXPECT_EQ(Print([&](std::string& w) { AttrsVarPrintf(w, user.PrimaryKeys()); }), "\tvar id uint64");
  EXPECT_EQ(Print([&](std::string& w) { AttrsVarPrintf(w, model::AttributeCollection()); }), "");
}

}  // namespace
