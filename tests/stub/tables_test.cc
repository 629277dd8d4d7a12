/*
 * Tests mapping annotated models to table descriptions: columns with SQL types, foreign keys and
 * indexes. Models come from Go source through ReadModels, and the parsed result is compared field
 * by field. Column types depend on the configured driver, so a global gtest environment loads the
 * configuration before the first test runs. Foreign keys need the whole collection, because a
 * reference is resolved against its target model, while indexes are built from one model alone.
 */
#include "stub/tables.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "config/config.h"
#include "stub/fixture.h"
#include "support/process.h"

namespace {

using stub_test::Find;
using stub_test::ReadModels;

// The mapping asks the configuration for the driver: load the defaults
// (driver "mysql") from a directory without config.json.
class DefaultConfig : public ::testing::Environment {
 public:
  void SetUp() override {
    char start[4096];
    ASSERT_NE(::getcwd(start, sizeof start), nullptr);
    testing_support::TempDir empty;
    ASSERT_EQ(::chdir(empty.path().c_str()), 0);
    base::Error err = config::Init();
    // The directory is restored before err is checked, so a failed Init does not leave the later
    // tests in a directory that is about to be removed.
    ASSERT_EQ(::chdir(start), 0);
    ASSERT_FALSE(err) << err.message();
  }
};
// gtest takes ownership of the environment and deletes it, so nothing here does. Initialising a
// namespace-scope constant registers it before the tests are run.
const auto* const kConfig = ::testing::AddGlobalTestEnvironment(new DefaultConfig);

const char kTableModels[] = R"go(package model

import "time"

// User account.
// @Entity tableName="user"
// @Unique name=EmailIndex Email
type User struct {
	// @PrimaryKey
	// @AutoIncrement
	ID    uint64 `json:"id"`
	Email string
	// @Name nick_name
	// @DataType mysql=varchar(64)
	// @Comment "shown to others"
	Nick *string
	// @DataType char(2)
	Lang string
	// @Column dataType_mysql=text dataType=blob
	Bio string
	// @Column dataType=blob
	// @DefautValue "none"
	Note string
	// @Ignore
	Cache []byte
}

// Post written by a user.
// @Entity tableName="post"
// @Index UserID Title Missing
// @Index Nothing
type Post struct {
	// @PrimaryKey
	ID uint64
	// @Column name=headline
	Title string
	// @Ref User.ID
	UserID uint64
	// @Ref Ghost.ID
	GhostID uint64
	// @Ref Account.OwnerID
	AccountID uint64
	// @Ref User.ID name=author
	EditorID *uint64
	CreatedAt time.Time
}

// Account without a table of its own.
// @Entity
type Account struct {
	ID uint64
}
)go";

TEST(ParseTable, ColumnsFromAttributes) {
  model::ModelCollection models = ReadModels(kTableModels);
  base::Result<model::Table> user = stub::ParseTable(models, Find(models, "User"));
  ASSERT_TRUE(user.ok()) << user.error().message();
  EXPECT_EQ(user->TableName, "user");
  EXPECT_EQ(user->TableType, "BASE TABLE");
  // The free text "User account." above the struct does not become the table's comment.
  EXPECT_EQ(user->Comment, "");

  // Without an annotation the Go type decides: uint64 becomes bigint(20) unsigned and string
  // varchar(255). A type given for the driver beats a general one, so bio is text although
  // dataType=blob stands beside it, while note has only the general type and is blob. Nick is a
  // pointer and therefore the one column that may be null.
  struct Want {
    const char* name;
    const char* type;
    bool notNull, primaryKey, autoIncrement;
    const char* defaultValue;
    const char* comment;
  } want[] = {
      {"id", "bigint(20) unsigned", true, true, true, "", ""},
      {"email", "varchar(255)", true, false, false, "", ""},
      {"nick_name", "varchar(64)", false, false, false, "", "shown to others"},
      {"lang", "char(2)", true, false, false, "", ""},
      {"bio", "text", true, false, false, "", ""},
      {"note", "blob", true, false, false, "none", ""},
  };
  ASSERT_EQ(user->Columns.size(), std::size(want));  // the ignored []byte field is no column
  for (size_t i = 0; i < std::size(want); ++i) {
    const model::Column& c = user->Columns[i];
    EXPECT_EQ(c.ColumnName, want[i].name);
    EXPECT_EQ(c.DataType, want[i].type) << want[i].name;
    EXPECT_EQ(c.NotNull, want[i].notNull) << want[i].name;
    EXPECT_EQ(c.PrimaryKey, want[i].primaryKey) << want[i].name;
    EXPECT_EQ(c.AutoIncrement, want[i].autoIncrement) << want[i].name;
    EXPECT_EQ(c.DefaultValue, want[i].defaultValue) << want[i].name;
    EXPECT_EQ(c.Comment, want[i].comment) << want[i].name;
  }
}

TEST(ParseTable, ForeignKeysResolveOnlyModelsWithTables) {
  model::ModelCollection models = ReadModels(kTableModels);
  model::ForeignKeyCollection keys = stub::ParseForeignKeys(models, Find(models, "Post"));
  // Ghost is unknown and Account has no table: neither yields a key.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].ForeignKeyName, "fk_post_user_id");
  EXPECT_EQ(keys[0].ColumnName, "user_id");
  EXPECT_EQ(keys[0].RefTableName, "user");
  EXPECT_EQ(keys[0].RefColumnName, "id");
  // The name is fk_, the table and the column, as in fk_post_user_id, unless the annotation has a
  // name: name=author replaces the column part, while ColumnName stays editor_id.
  EXPECT_EQ(keys[1].ForeignKeyName, "fk_post_author");
  EXPECT_EQ(keys[1].ColumnName, "editor_id");

  // A referenced attribute the model lacks is named in snake form.
  model::ModelCollection withTable = ReadModels(R"go(package model
// @Entity tableName="account"
type Account struct {
	ID uint64
}
// @Entity tableName="post"
type Post struct {
	// @Ref Account.OwnerID
	AccountID uint64
}
)go");
  // This Account has a tableName, which is enough for the reference to give a key even though the
  // model has no OwnerID.
  keys = stub::ParseForeignKeys(withTable, Find(withTable, "Post"));
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].RefColumnName, "owner_id");
}

TEST(ParseTable, IndexesFollowDeclarationOrderAndTheirNames) {
  model::ModelCollection models = ReadModels(kTableModels);
  model::IndexCollection post = stub::ParseIndexes(Find(models, "Post"));
  // Title is declared before UserID; Missing names nothing; an annotation
  // naming no attribute at all gives no index.
  ASSERT_EQ(post.size(), 1u);
  // The name is built from column names and not attribute names: Title is stored as headline, so
  // headline appears in it.
  EXPECT_EQ(post[0].IndexName, "idx_post_headline_user_id");
  EXPECT_FALSE(post[0].Unique);
  ASSERT_EQ(post[0].Columns.size(), 2u);
  EXPECT_EQ(post[0].Columns[0].ColumnName, "headline");
  EXPECT_EQ(post[0].Columns[1].ColumnName, "user_id");

  model::IndexCollection user = stub::ParseIndexes(Find(models, "User"));
  ASSERT_EQ(user.size(), 1u);
  // A given name replaces the column part and is put in snake form, EmailIndex to email_index.
  // Unique indexes start with udx_ where others start with idx_.
  EXPECT_EQ(user[0].IndexName, "udx_user_email_index");
  EXPECT_TRUE(user[0].Unique);
}

TEST(IndexName, LongNamesAreCut) {
  model::ModelCollection models = ReadModels(R"go(package model
// @Entity tableName="a_table_with_a_rather_long_name"
// @Index FirstRatherLongAttribute SecondRatherLongAttribute
type Long struct {
	FirstRatherLongAttribute  string
	SecondRatherLongAttribute string
}
)go");
  model::IndexCollection indexes = stub::ParseIndexes(models[0]);
  ASSERT_EQ(indexes.size(), 1u);
  const std::string full =
      "idx_a_table_with_a_rather_long_name_first_rather_long_attribute_second_rather_long_attribute";
  // The full name has 92 characters. The prefix and table with their underscores take 36 and the
  // first column 27, so the cut at 63 falls right after first_rather_long_attribute and the second
  // column is missing from the name.
  EXPECT_EQ(indexes[0].IndexName, full.substr(0, 63));
}

TEST(ParseTables, AFieldWithoutAColumnTypeStopsTheMapping) {
  model::ModelCollection models = ReadModels(R"go(package model
// @Entity tableName="ok"
type Ok struct {
	ID uint64
}
// @Entity tableName="file"
type File struct {
	Data []byte
}
)go");
  base::Result<model::TableCollection> tables = stub::ParseTables(models);
  // Ok comes first and can be mapped by itself, yet the error from File fails the whole call and
  // no partial list is returned.
  ASSERT_FALSE(tables.ok());
  // The reader keeps no type text for a slice field.
  EXPECT_EQ(tables.error().message(), "'' not supported");

  // With File filtered out the same collection maps, which shows that the error came from File
  // alone.
  base::Result<model::TableCollection> one = stub::ParseTables(models.NameFilter({"Ok"}));
  ASSERT_TRUE(one.ok());
  EXPECT_EQ(one->size(), 1u);
}

}  // namespace
