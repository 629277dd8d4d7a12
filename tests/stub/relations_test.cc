/*
 * Tests the queries that follow @Ref annotations between models: children, parents, models linked
 * through a join model, foreign keys, and an order that puts referenced models first. It also
 * covers the filters that pick entities, columns and keys. Most tests read Go source with
 * ReadModels, pass the collection to a stub function and compare the result through Names, so
 * order and repeats count as well as content. The Sort tests need only names and references and
 * build their models in code with RefModel.
 */
#include "stub/relations.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "stub/fixture.h"

namespace {

using namespace stub_test;
using V = std::vector<std::string>;

// UserRole joins User and Role and is marked @Ignore. Role refers to itself, Post refers to User
// twice, and Draft has a reference but no @Entity, so the queries have self-references, duplicates
// and a non-entity to deal with.
const char* kShop = R"(package model

// @Entity tableName="users"
type User struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
}

// @Entity tableName="roles"
type Role struct {
	// @PrimaryKey
	ID uint64
	// @Ref Role.ID
	ParentID uint64
}

// @Entity tableName="user_roles"
// @Ignore
type UserRole struct {
	// @PrimaryKey
	// @Ref User.ID
	UserID uint64
	// @PrimaryKey
	// @Ref Role.ID
	RoleID uint64
	Since  string
}

// @Entity tableName="posts"
type Post struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
	// @Ref User.ID
	UserID uint64
	// @Ref User.ID name=editor
	EditorID uint64
}

// a model without annotations
type Draft struct {
	// @Ref User.ID
	UserID uint64
}
)";

TEST(Relations, ShopExample) {
  model::ModelCollection models = ReadModels(kShop);
  model::ModelCollection entities = stub::EntityFilter(models);
  EXPECT_EQ(Names(entities), (V{"User", "Role", "UserRole", "Post"}));
  // Naming Draft does not bring it in: the names narrow the entities and do not replace the check
  // for @Entity.
  EXPECT_EQ(Names(stub::EntityFilter(models, {"Draft", "Post"})), (V{"Post"}));

  // Post is listed once although two of its attributes refer to User.
  EXPECT_EQ(Names(stub::Children(entities, "User")), (V{"UserRole", "Post"}));
  // SubsFilter leaves out the ignored join UserRole and keeps Post. LinksFilter does the reverse:
  // it goes through UserRole to the model on its other side, so User gives Role and Role gives
  // User.
  EXPECT_EQ(Names(stub::SubsFilter(entities, "User")), (V{"Post"}));
  EXPECT_EQ(Names(stub::LinksFilter(entities, "User")), (V{"Role"}));
  EXPECT_EQ(Names(stub::LinksFilter(entities, "Role")), (V{"User"}));
  EXPECT_EQ(Names(stub::BetweenFilter(entities, "User", "Role")), (V{"UserRole"}));
  EXPECT_EQ(Names(stub::Parents(entities, Find(entities, "UserRole"))), (V{"User", "Role"}));
  EXPECT_EQ(Names(stub::ForeignKeysFilter(Find(entities, "UserRole"), "User", "ID")), (V{"UserID"}));
  // Every attribute that refers to User.ID counts, and name=editor on the second one does not set
  // it apart.
  EXPECT_EQ(Names(stub::ForeignKeysFilter(Find(entities, "Post"), "User", "ID")), (V{"UserID", "EditorID"}));

  // A model that refers to itself is never its own relative.
  EXPECT_EQ(Names(stub::Children(entities, "Role")), (V{"UserRole"}));
  EXPECT_EQ(Names(stub::Parents(entities, Find(entities, "Role"))), V{});
  EXPECT_EQ(Names(stub::LinksFilter(entities, "Role")), (V{"User"}));
  // Asked for the same model on both sides, the query accepts UserRole, which refers to Role once,
  // but not Role itself with its ParentID.
  EXPECT_EQ(Names(stub::BetweenFilter(entities, "Role", "Role")), (V{"UserRole"}));

  EXPECT_FALSE(stub::ExUser(entities));
  // Draft is the only one of the five models without a tableName.
  EXPECT_EQ(Names(stub::ExFilter(models)), (V{"Draft"}));
}

TEST(Relations, LinksNeedAnIgnoredJoinAndOneJoinModel) {
  model::ModelCollection models = ReadModels(R"(package model

// @Entity
type User struct{ ID uint64 }

// @Entity tableName="tags"
type Tag struct{ ID uint64 }

// a plain child referring to both does not make a link
// @Entity tableName="notes"
type Note struct {
	// @Ref User
	UserID uint64
	// @Ref Tag
	TagID uint64
}

// @Entity tableName="user_tags"
// @Ignore
type UserTag struct {
	// @Ref User
	UserID uint64
	// @Ref Tag
	TagID uint64
}
)");
  // The link comes from UserTag alone: Note refers to both models too, but it has no @Ignore.
  EXPECT_EQ(Names(stub::LinksFilter(models, "User")), (V{"Tag"}));
  // Two models join User and Tag: generators write no link operations then.
  EXPECT_EQ(Names(stub::BetweenFilter(models, "User", "Tag")), (V{"Note", "UserTag"}));
  // Here the @Entity of User gives no tableName, unlike in kShop, where ExUser is false. Tag has
  // one, so ExFilter returns User alone.
  EXPECT_TRUE(stub::ExUser(models));
  EXPECT_EQ(Names(stub::ExFilter(models, {"User", "Tag"})), (V{"User"}));
}

TEST(Relations, TagFilterAndKeys) {
  model::ModelCollection models = ReadModels(R"(package model

// @Entity tableName="users"
// @Query name=a select="Name,Nope,Email,Name"
// @Query name=b
// @Query name=unquoted select=Name,Email
// @Create name=c Email Name,Email
type User struct {
	// @PrimaryKey
	// @AutoIncrement
	ID    uint64
	Name  string
	Email string
}

// @Entity tableName="codes"
type Code struct {
	// @PrimaryKey
	Code string
	// @PrimaryKey
	// @AutoIncrement
	Seq int
}
)");
  const model::Model& user = models[0];
  model::AttributeCollection columns = user.TableColumns();
  // The quoted list is one value, split at its commas. The result follows the tag's order and not
  // the struct's, keeps the repeated Name and drops Nope, which matches no column.
  EXPECT_EQ(Names(stub::TagFilter(columns, user.QueryFilter("name")[0], {"select"})), (V{"Name", "Email", "Name"}));
  // A tag without a select item puts no limit on the columns, so all of them come back.
  EXPECT_EQ(Names(stub::TagFilter(columns, user.QueryFilter("name")[1], {"select"})), (V{"ID", "Name", "Email"}));
  // Unquoted, the "," ends the value: Email becomes a positional item.
  EXPECT_EQ(Names(stub::TagFilter(columns, user.QueryFilter("name")[2], {"select"})), (V{"Name"}));
  // The empty key asks for the positional items, so name=c is passed over and Email, Name and
  // Email remain, the repeat included.
  EXPECT_EQ(Names(stub::TagFilter(columns, user.CreateFilter("name")[0], {""})), (V{"Email", "Name", "Email"}));
  // Both functions leave out auto-increment keys. User has no other key and gives nothing, while
  // Code keeps its Code attribute and loses Seq.
  EXPECT_EQ(Names(stub::Keys(user)), V{});
  EXPECT_EQ(Names(stub::AutoKeys(user)), V{});
  EXPECT_EQ(Names(stub::Keys(models[1])), (V{"Code"}));
  EXPECT_EQ(Names(stub::AutoKeys(models[1])), (V{"Code"}));
}

// Builds a model with one attribute for each name in refs, whose @Ref holds the bare model name as
// a positional value: {"B"} gives an attribute BID that refers to B. The model itself gets no
// tags.
model::Model RefModel(std::string name, std::vector<std::string> refs) {
  model::AttributeCollection attrs;
  for (const std::string& r : refs) {
    model::Tag t;
    t.SetTagName("@Ref");
    t.SetValues(model::ValueCollection({{"", r}}));
    attrs.Add(model::Attribute{r + "ID", "uint64", model::TagCollection({t})});
  }
  return model::Model{std::move(name), attrs, {}};
}

// A model comes after those it refers to, and otherwise the input order holds. In the case of A,
// B, C and D, D waits for nothing and goes first. The rest all wait, so the cycle of B and C has
// to be broken: A is first in the input but not on the cycle, so B is released, which frees A and
// then C.
TEST(Sort, DependencyOrder) {
  struct Case {
    std::vector<std::pair<std::string, std::vector<std::string>>> models;
    V want;
  } cases[] = {
      {{{"A", {"B"}}, {"B", {}}, {"C", {"A"}}}, {"B", "A", "C"}},
      {{{"X", {}}, {"Y", {}}, {"Z", {}}}, {"X", "Y", "Z"}},                  // no references: input order
      {{{"C", {"C", "P"}}, {"P", {}}}, {"P", "C"}},                         // a self-reference is ignored
      {{{"A", {"B"}}, {"B", {"A"}}}, {"A", "B"}},                           // a cycle: its first model goes first
      {{{"A", {"B"}}, {"B", {"C"}}, {"C", {"B"}}, {"D", {}}}, {"D", "B", "A", "C"}},  // B breaks the cycle A waits on
      {{{"A", {"Missing"}}, {"B", {"A"}}}, {"A", "B"}},                    // unknown models are not waited for
      {{}, {}},
  };
  for (const auto& c : cases) {
    model::ModelCollection models;
    for (const auto& [name, refs] : c.models) models.Add(RefModel(name, refs));
    EXPECT_EQ(Names(stub::Sort(models)), c.want);
  }
}

TEST(Sort, EveryModelOnceInCycles) {
  // Models referring to each other in a dense tangle: each comes out once.
  model::ModelCollection models;
  const int n = 40;
  for (int i = 0; i < n; ++i) {
    std::vector<std::string> refs;
    // The factors spread the references: M0 refers to M13, M26 and M39. A model can also hit
    // itself, as M9 does with (63 + 26) % 40 = 9.
    for (int k = 1; k <= 3; ++k) refs.push_back(fmt::format("M{}", (i * 7 + k * 13) % n));
    models.Add(RefModel(fmt::format("M{}", i), refs));
  }
  V sorted = Names(stub::Sort(models));
  ASSERT_EQ(sorted.size(), size_t(n));
  // A set as large as the list, with n entries in each, means that no name is lost or repeated.
  EXPECT_EQ(std::set<std::string>(sorted.begin(), sorted.end()).size(), size_t(n));
  EXPECT_EQ(sorted, Names(stub::Sort(models)));  // deterministic
}

}  // namespace
