// `fwkgen db` against the throwaway server: schema files, migrate, clean and
// exec, each test in a database of its own.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db_fixture.h"

namespace {

using V = std::vector<std::string>;
using db_test::DbTest;

// Post refers to User but comes first: every table must follow the tables
// it references.
const char kModelsV1[] = R"go(package model

// @Entity tableName="post"
// @Index name=Lookup Title
type Post struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
	// @Ref User.ID
	UserID uint64
	Title string
	// @Comment "it's shown"
	Body *string
}

// @Entity tableName="user"
type User struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
	Name string
}

// @Entity tableName="tag"
type Tag struct {
	// @PrimaryKey
	ID uint64
	Label string
}
)go";

// Post: Title changes type, Lang is added, Body is dropped (the column
// stays), the index gains a column and the user reference is renamed.
// Tag: the primary key widens. Comment is new and refers to Post.
const char kModelsV2[] = R"go(package model

// @Entity tableName="comment"
type Comment struct {
	// @PrimaryKey
	ID uint64
	// @Ref Post.ID
	PostID uint64
}

// @Entity tableName="post"
// @Index name=Lookup UserID Title
type Post struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
	// @Ref User.ID name=author
	UserID uint64
	// @DataType varchar(127)
	Title string
	// @DefautValue "en"
	Lang string
}

// @Entity tableName="user"
type User struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
	Name string
}

// @Entity tableName="tag"
type Tag struct {
	// @PrimaryKey
	ID uint64
	// @PrimaryKey
	Label string
}
)go";

class DbCommand : public DbTest {
 protected:
  V Columns(const std::string& table) {
    return db_test::Rows(*admin_,
                         "SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_KEY FROM information_schema.columns "
                         "WHERE table_schema = ? AND table_name = ? ORDER BY ordinal_position",
                         {database_, table});
  }
  V Indexes(const std::string& table) {
    return db_test::Rows(*admin_,
                         "SELECT index_name, non_unique, GROUP_CONCAT(column_name ORDER BY seq_in_index) FROM "
                         "information_schema.statistics WHERE index_schema = ? AND table_name = ? GROUP BY "
                         "index_name, non_unique ORDER BY index_name",
                         {database_, table});
  }
  V ForeignKeys(const std::string& table) {
    return db_test::Rows(*admin_,
                         "SELECT constraint_name, column_name, referenced_table_name FROM "
                         "information_schema.key_column_usage WHERE referenced_table_name IS NOT NULL AND "
                         "table_schema = ? AND table_name = ? ORDER BY constraint_name",
                         {database_, table});
  }
};

TEST_F(DbCommand, MigrateCreatesTablesThenBringsThemToChangedModels) {
  project_.Write("model/models.go", kModelsV1);
  Db({"json"});
  Db({"migrate"});
  EXPECT_EQ(Tables(), (V{"post", "tag", "user"}));
  EXPECT_EQ(ForeignKeys("post"), (V{"fk_post_user_id|user_id|user"}));
  EXPECT_EQ(Indexes("post"), (V{"fk_post_user_id|1|user_id", "idx_post_lookup|1|title", "PRIMARY|0|id"}));

  project_.Write("model/models.go", kModelsV2);
  Db({"json"});
  Db({"migrate"});
  EXPECT_EQ(Tables(), (V{"comment", "post", "tag", "user"}));
  EXPECT_EQ(Columns("post"), (V{"id|bigint(20) unsigned|NO|PRI", "user_id|bigint(20) unsigned|NO|MUL",
                                "title|varchar(127)|NO|", "lang|varchar(255)|NO|", "body|varchar(255)|YES|"}));
  EXPECT_EQ(db_test::Rows(*admin_,
                          "SELECT COLUMN_COMMENT FROM information_schema.columns WHERE table_schema = ? AND "
                          "table_name = 'post' AND column_name = 'body'",
                          {database_}),
            V{"it's shown"});
  EXPECT_EQ(Indexes("post"), (V{"idx_post_lookup|1|user_id,title", "PRIMARY|0|id"}));
  EXPECT_EQ(ForeignKeys("post"), (V{"fk_post_author|user_id|user"}));
  EXPECT_EQ(Indexes("tag"), (V{"PRIMARY|0|id,label"}));
  EXPECT_EQ(ForeignKeys("comment"), (V{"fk_comment_post_id|post_id|post"}));

  // A second run finds nothing that breaks.
  Db({"migrate"});
  EXPECT_EQ(ForeignKeys("post"), (V{"fk_post_author|user_id|user"}));
}

// A field renamed without a word looks like a column dropped and another
// added: migrate refuses and names the annotation that keeps the data.
// Forced, it adds the new column and keeps the old one with its data; the
// old one takes NULL, so inserts that no longer name it still work.
TEST_F(DbCommand, AnUndeclaredRenameIsRefusedAndForcedKeepsTheOldColumn) {
  const std::string before = "package model\n\n// @Entity tableName=\"tag\"\ntype Tag struct {\n\t// @PrimaryKey\n"
                             "\tID uint64\n\tLabel string\n}\n";
  project_.Write("model/models.go", before);
  Db({"json"});
  Db({"migrate"});
  Admin("INSERT INTO tag (id, label) VALUES (1, 'old')");

  std::string after = before;
  after.replace(after.find("Label"), 5, "Name");
  project_.Write("model/models.go", after);
  Db({"json"});
  EXPECT_EQ(DbError({"migrate"}),
            "cmd(db): migrate can lose data and changed nothing: `tag`.`name` is new and `label` is in no model: 1 row "
            "with a value in `label` (if `name` is `label` renamed, write \"// @RenamedFrom label\" above its field); "
            "`fwkgen db plan` shows the statements, `fwkgen db -f migrate` runs them anyway\n");
  EXPECT_EQ(Columns("tag"), (V{"id|bigint(20) unsigned|NO|PRI", "label|varchar(255)|NO|"}));

  Db({"-f", "migrate"});
  EXPECT_EQ(Columns("tag"), (V{"id|bigint(20) unsigned|NO|PRI", "name|varchar(255)|NO|", "label|varchar(255)|YES|"}));
  Admin("INSERT INTO tag (id, name) VALUES (2, 'new')");
  EXPECT_EQ(Query("SELECT id, name, COALESCE(label, '-') FROM tag ORDER BY id"), (V{"1||old", "2|new|-"}));

  // A schema file older than the models is still applied, with a word.
  std::filesystem::last_write_time(project_.path("database/mysql/create.json"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  testing_support::ProcessResult r = project_.Fwkgen({"db", "migrate"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "db migrate: database/mysql/create.json is older than model/models.go; `fwkgen db json` writes it "
                   "from the models\n");
}

// Renamed fields keep their rows: by the column's former name or the
// field's, with a type change, under indexes (one named after the column)
// and a foreign key. Once renamed, the annotations that stay change
// nothing.
TEST_F(DbCommand, MigrateRenamesDeclaredColumnsWithTheirData) {
  const char team[] = "// @Entity tableName=\"team\"\ntype Team struct {\n\t// @PrimaryKey\n\tID uint64\n}\n";
  project_.Write("model/models.go", std::string(R"go(package model

// @Entity tableName="member"
// @Index name=Lookup Name
// @Index Nick
type Member struct {
	// @PrimaryKey
	ID uint64
	Name string
	Nick *string
	// @Ref Team.ID
	TeamID uint64
}

)go") + team);
  Db({"json"});
  Db({"migrate"});
  Admin("INSERT INTO team (id) VALUES (7)");
  Admin("INSERT INTO member (id, name, nick, team_id) VALUES (1, 'Ada Lovelace', 'ada', 7), (2, 'Bob', NULL, 7)");

  project_.Write("model/models.go", std::string(R"go(package model

// @Entity tableName="member"
// @Index name=Lookup FullName
// @Index Nickname
type Member struct {
	// @PrimaryKey
	ID uint64
	// @RenamedFrom name
	// @DataType varchar(100)
	FullName string
	// @RenamedFrom Nick
	Nickname *string
	// @Ref Team.ID
	// @RenamedFrom gone team_id
	GroupID uint64
}

)go") + team);
  Db({"json"});
  Db({"migrate"});
  EXPECT_EQ(Columns("member"), (V{"id|bigint(20) unsigned|NO|PRI", "full_name|varchar(100)|NO|MUL",
                                  "nickname|varchar(255)|YES|MUL", "group_id|bigint(20) unsigned|NO|MUL"}));
  EXPECT_EQ(Query("SELECT id, full_name, COALESCE(nickname, '-'), group_id FROM member ORDER BY id"),
            (V{"1|Ada Lovelace|ada|7", "2|Bob|-|7"}));
  EXPECT_EQ(Indexes("member"),
            (V{"fk_member_group_id|1|group_id", "idx_member_lookup|1|full_name", "idx_member_nickname|1|nickname",
               "PRIMARY|0|id"}));
  EXPECT_EQ(ForeignKeys("member"), (V{"fk_member_group_id|group_id|team"}));

  testing_support::ProcessResult plan = project_.Fwkgen({"db", "plan"});
  EXPECT_EQ(plan.status, 0) << plan.err;
  EXPECT_EQ(plan.out, "-- nothing to change\n");
  testing_support::ProcessResult again = project_.Fwkgen({"db", "-v", "migrate"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "");
}

// A change that can cut values the rows hold is refused, changing nothing,
// until the rows fit; the same change on values that fit goes through.
TEST_F(DbCommand, MigrateRefusesToLoseValuesTheRowsHold) {
  const char before[] = R"go(package model

// @Entity tableName="item"
type Item struct {
	// @PrimaryKey
	ID uint64
	Code string
	Note *string
	Count int
	Label string
}
)go";
  project_.Write("model/models.go", before);
  Db({"json"});
  Db({"migrate"});
  Admin("INSERT INTO item VALUES (1, 'toolong', NULL, 300, 'short'), (2, 'ok', 'n', 1, 'x')");
  const V shape = Columns("item");

  std::string after = before;
  after.replace(after.find("\tCode"), 1, "\t// @DataType varchar(4)\n\t");
  after.replace(after.find("*string"), 7, "string");
  after.replace(after.find("\tCount"), 1, "\t// @DataType mysql=tinyint\n\t");
  after.replace(after.find("\tLabel"), 1, "\t// @DataType varchar(8)\n\t");
  project_.Write("model/models.go", after);
  Db({"json"});

  EXPECT_EQ(DbError({"migrate"}),
            "cmd(db): migrate can lose data and changed nothing: `item`.`code` varchar(255) to varchar(4): 1 row "
            "longer than 4 characters; `item`.`note` to NOT NULL: 1 row holding NULL; `item`.`count` int to "
            "tinyint: 1 row out of the range of tinyint; `fwkgen db plan` shows the statements, `fwkgen db -f "
            "migrate` runs them anyway\n");
  EXPECT_EQ(Columns("item"), shape);

  const std::string statement =
      "ALTER TABLE `item` \n"
      "  CHANGE COLUMN `code` `code` varchar(4) NOT NULL AFTER `id`,\n"
      "  CHANGE COLUMN `note` `note` varchar(255) NOT NULL AFTER `code`,\n"
      "  CHANGE COLUMN `count` `count` tinyint NOT NULL AFTER `note`,\n"
      "  CHANGE COLUMN `label` `label` varchar(8) NOT NULL AFTER `count`;\n";
  testing_support::ProcessResult plan = project_.Fwkgen({"db", "plan"});
  EXPECT_EQ(plan.status, 0) << plan.err;
  EXPECT_TRUE(plan.out.starts_with(
      "-- loses data: `item`.`code` varchar(255) to varchar(4): 1 row longer than 4 characters\n"
      "-- loses data: `item`.`note` to NOT NULL: 1 row holding NULL\n"
      "-- loses data: `item`.`count` int to tinyint: 1 row out of the range of tinyint\n"
      "-- copies `item` (about "))
      << plan.out;
  EXPECT_TRUE(plan.out.ends_with(" rows); writes to it wait until the copy is done\n" + statement)) << plan.out;
  EXPECT_EQ(Columns("item"), shape);

  Admin("UPDATE item SET code = 'tool', note = '', count = 127 WHERE id = 1");
  testing_support::ProcessResult run = project_.Fwkgen({"db", "-v", "migrate"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("-- copies `item` (about ")) << run.out;
  EXPECT_TRUE(run.out.ends_with(statement)) << run.out;
  EXPECT_EQ(Query("SELECT * FROM item ORDER BY id"), (V{"1|tool||127|short", "2|ok|n|1|x"}));
}

// Each change asks the server for the cheapest way MariaDB has to make it,
// and the plan says which copy a table; the server takes every statement
// as planned, so `-v` prints the plan itself.
TEST_F(DbCommand, MigrateAsksForInstantAndInPlaceChangesAndSaysWhichCopy) {
  struct Change {
    const char *table, *before, *after, *algorithm;
  } changes[] = {
      {"a", "", "\tN int\n", "INSTANT"},                                                  // a column added
      {"b", "\t// @DataType varchar(20)\n\tS string\n", "\t// @DataType varchar(60)\n\tS string\n", "INSTANT"},
      {"c", "\tN int\n", "\tN int64\n", ""},                                                  // a type widened
      {"d", "\tS *string\n", "\tS string\n", "INPLACE"},                                 // NOT NULL
      {"e", "\tS string\n", "\t// @Unique S\n\tS string\n", ""},                         // (annotation below)
      {"f", "\tS string\n", "\t// @RenamedFrom s\n\tT string\n", "INSTANT"},
      {"g", "\t// @DataType \"enum('a')\"\n\tS string\n", "\t// @DataType \"enum('a','b')\"\n\tS string\n", "INSTANT"},
      {"h", "\tAID uint64\n", "\t// @Ref Ta.ID\n\tAID uint64\n", ""},                    // a foreign key
      {"i", "\tS string\n", "\tS *string\n", "INPLACE"},                                 // NULL allowed
      {"j", "\tS string\n", "\t// @Comment \"said\"\n\t// @DefautValue x\n\tS string\n", "INSTANT"},
  };
  auto models = [&](bool after) {
    std::string text = "package model\n";
    for (const Change& c : changes) {
      std::string fields = after ? c.after : c.before;
      std::string entity = std::string("// @Entity tableName=\"") + c.table + "\"\n";
      // An index is a type annotation.
      if (after && std::string(c.table) == "e") {
        entity += "// @Index S\n";
        fields = c.before;
      }
      text += "\n" + entity + "type T" + c.table + " struct {\n\t// @PrimaryKey\n\tID uint64\n" + fields + "}\n";
    }
    return text;
  };
  project_.Write("model/models.go", models(false));
  Db({"json"});
  Db({"migrate"});
  // A row in every table, with the empty value in each column.
  for (const Change& c : changes) Admin(std::string("INSERT IGNORE INTO `") + c.table + "` (id) VALUES (1)");
  Admin("UPDATE d SET s = 'x'");
  Admin("UPDATE h SET a_id = 1");
  changes[4].algorithm = "INPLACE";

  project_.Write("model/models.go", models(true));
  Db({"json"});
  testing_support::ProcessResult plan = project_.Fwkgen({"db", "plan"});
  ASSERT_EQ(plan.status, 0) << plan.err;
  for (const Change& c : changes) {
    const std::string header = std::string("ALTER TABLE `") + c.table + "` \n";
    const size_t at = plan.out.find(header);
    ASSERT_NE(at, std::string::npos) << c.table << "\n" << plan.out;
    const std::string statement = plan.out.substr(at, plan.out.find(";\n", at) - at);
    const std::string clause = std::string(",\n  ALGORITHM=") + c.algorithm;
    EXPECT_EQ(statement.ends_with(clause), *c.algorithm != '\0') << statement;
    EXPECT_EQ(statement.find("ALGORITHM=") == std::string::npos, *c.algorithm == '\0') << statement;
    const bool copies = plan.out.find(std::string("-- copies `") + c.table + "` (about ") != std::string::npos;
    EXPECT_EQ(copies, *c.algorithm == '\0') << c.table;
  }

  testing_support::ProcessResult run = project_.Fwkgen({"db", "-v", "migrate"});
  ASSERT_EQ(run.status, 0) << run.err;
  auto withoutEstimates = [](std::string text) {
    for (size_t at = 0; (at = text.find("(about ", at)) != std::string::npos; at += 7) {
      text.erase(at + 7, text.find(' ', at + 7) - at - 7);
    }
    return text;
  };
  EXPECT_EQ(withoutEstimates(run.out), withoutEstimates(plan.out));
  EXPECT_EQ(Query("SELECT id, t FROM f"), V{"1|"});
  EXPECT_EQ(ForeignKeys("h"), V{"fk_h_a_id|a_id|a"});
  EXPECT_EQ(run.out.find("-- refused"), std::string::npos);
}

TEST_F(DbCommand, MigrateRecreatesAForeignKeyThatKeepsItsName) {
  project_.Write("model/models.go", R"go(package model
// @Entity tableName="a"
type A struct {
	// @PrimaryKey
	ID uint64
}
// @Entity tableName="b"
type B struct {
	// @PrimaryKey
	ID uint64
}
// @Entity tableName="c"
type C struct {
	// @PrimaryKey
	ID uint64
	// @Ref A.ID name=owner
	OwnerID uint64
}
)go");
  Db({"json"});
  Db({"migrate"});
  EXPECT_EQ(ForeignKeys("c"), (V{"fk_c_owner|owner_id|a"}));

  std::string text = project_.Read("model/models.go");
  text.replace(text.find("@Ref A.ID"), 9, "@Ref B.ID");
  project_.Write("model/models.go", text);
  Db({"json"});
  Db({"migrate"});
  EXPECT_EQ(ForeignKeys("c"), (V{"fk_c_owner|owner_id|b"}));
}

TEST_F(DbCommand, MigrateReportsTheFailingStatementAndNeedsTheSchemaFile) {
  EXPECT_EQ(DbError({"migrate"}), "cmd(db): no schema file database/mysql/create.json: run `fwkgen db json` first\n");
  EXPECT_EQ(DbError({"plan"}), "cmd(db): no schema file database/mysql/create.json: run `fwkgen db json` first\n");
  // Outside every project there is nothing to migrate, and it says so.
  testing_support::ProcessResult outside = project_.FwkgenIn(project_.path("model"), {"db", "migrate"});
  EXPECT_EQ(outside.status, 1);
  EXPECT_EQ(outside.err,
            "cmd(db): no project here: neither this directory nor one below it holds a go.mod (make one with "
            "`fwkgen create NAME`, or run this command in it)\n");

  project_.Write("model/models.go", R"go(package model
// @Entity tableName="bad"
type Bad struct {
	// @DataType nonsense(1)
	Name string
}
)go");
  Db({"json"});
  std::string err = DbError({"migrate"});
  EXPECT_TRUE(err.starts_with("cmd(db): err(Error ")) << err;
  EXPECT_NE(err.find(") sqlx(CREATE TABLE `bad` (\n  `name` nonsense(1) NOT NULL\n);\n)"), std::string::npos) << err;
  EXPECT_TRUE(Tables().empty());
}

TEST_F(DbCommand, CleanDropsEveryTableBeforeTheTablesItReferences) {
  // Created in an order that a plain listing would drop wrongly.
  Admin("CREATE TABLE z_parent (id INT PRIMARY KEY) ENGINE=InnoDB");
  Admin("CREATE TABLE a_child (id INT PRIMARY KEY, p INT, FOREIGN KEY (p) REFERENCES z_parent (id)) ENGINE=InnoDB");
  Admin("CREATE TABLE m_grandchild (id INT PRIMARY KEY, c INT, FOREIGN KEY (c) REFERENCES a_child (id)) ENGINE=InnoDB");
  Admin("CREATE TABLE `odd``name` (id INT)");
  Admin("CREATE VIEW v AS SELECT id FROM z_parent");

  Db({"clean"});
  EXPECT_EQ(Tables(), V{"v"});  // views are not tables
  Db({"clean"});                // nothing left to drop
}

TEST_F(DbCommand, ExecRunsSqlFilesInOneTransaction) {
  Admin("CREATE TABLE note (id INT PRIMARY KEY, text VARCHAR(64)) ENGINE=InnoDB");
  project_.Write("database/mysql/user_seed.sql", "INSERT INTO note VALUES (9, 'from database/mysql');");
  project_.Write("database/mysql/more.sql",
                 "INSERT INTO note VALUES (1, 'a;b');\n\n  ;\nINSERT INTO note VALUES (2, 'it''s \"x;y\"')\n");
  Db({"exec", "UserSeed", "more"});
  EXPECT_EQ(Query("SELECT id, text FROM note ORDER BY id"),
            (V{"1|a;b", "2|it's \"x;y\"", "9|from database/mysql"}));

  // A file in the project directory comes before the schema directory's.
  Admin("DELETE FROM note");
  project_.Write("user_seed.sql", "INSERT INTO note VALUES (7, 'from the project');");
  Db({"exec", "UserSeed"});
  EXPECT_EQ(Query("SELECT id FROM note"), V{"7"});

  // A failing statement of the second file rolls back the first one's rows.
  Admin("DELETE FROM note");
  project_.Write("database/mysql/broken.sql", "INSERT INTO note VALUES (3, 'ok');\nINSERT INTO nowhere VALUES (1)");
  std::string err = DbError({"exec", "more", "broken"});
  EXPECT_TRUE(err.starts_with("cmd(db): err(Error 1146")) << err;
  EXPECT_TRUE(err.ends_with("sqlx(INSERT INTO nowhere VALUES (1))\n")) << err;
  EXPECT_TRUE(Query("SELECT id FROM note").empty());
  // In debug mode the failing statement is logged as well.
  std::string config = db_test::ConfigJson(*server_, database_, server_->user, server_->password);
  project_.Write("config.json", config.replace(config.find("\"app\": {"), 8, "\"app\": {\"appDebug\": true, "));
  err = DbError({"exec", "more", "broken"});
  EXPECT_NE(err.find("txExec: INSERT INTO nowhere VALUES (1)\n"), std::string::npos) << err;
  EXPECT_NE(err.find("args: []\n"), std::string::npos) << err;
  project_.Write("config.json", db_test::ConfigJson(*server_, database_, server_->user, server_->password));

  EXPECT_EQ(DbError({"exec", "gone"}), "cmd(db): file 'database/mysql/gone.sql' not exists\n");
  EXPECT_EQ(DbError({"exec"}), "cmd(db): keys required\n");
  EXPECT_EQ(DbError({"exec", "a.b"}).substr(0, 18), "cmd(db): validate(");

  // A statement beyond the splitter's limit is reported, and nothing of the
  // file runs.
  project_.Write("database/mysql/huge.sql", "INSERT INTO note VALUES (4, 'x');\nSELECT '" + std::string(70000, 'x') + "';");
  EXPECT_EQ(DbError({"exec", "huge"}), "cmd(db): database/mysql/huge.sql: statement longer than 65536 bytes\n");
  EXPECT_TRUE(Query("SELECT id FROM note").empty());
}

TEST_F(DbCommand, ActionsAreCheckedAfterTheConnectionsOpen) {
  EXPECT_EQ(DbError({"foo"}), "cmd(db): unknown action \"foo\"\n");
  EXPECT_EQ(DbError({"migrate", "x1"}).substr(0, 18), "cmd(db): validate(");

  // A server that cannot be reached fails the first action that needs it.
  project_.Write("config.json", db_test::ConfigJson(*server_, database_, "nobody", "wrong"));
  std::string err = DbError({"clean"});
  EXPECT_TRUE(err.starts_with("cmd(db): Error 1045")) << err;
  EXPECT_EQ(err.find("wrong"), std::string::npos);  // the password is not shown
}

}  // namespace
