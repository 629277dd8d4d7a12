// The schema reader in this process: the configuration and the handles are
// process-wide, so one test reads one fresh database.
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "config/config.h"
#include "db_fixture.h"
#include "repository/data_repository.h"
#include "repository/database.h"
#include "stub/ddl.h"

namespace {

class SchemaReader : public db_test::DbTest {};

// The tables are made over the fixture's connection and read back through the repository's own
// handles. config::Init has to come first, since repository::Init takes its settings from
// config::Database().
TEST_F(SchemaReader, ReadsTablesColumnsKeysAndIndexes) {
  Admin("CREATE TABLE parent (a INT, b INT, PRIMARY KEY (a, b)) COMMENT 'the parent'");
  // idx_pair lists pb before pa, against both the column order and the foreign key, so a reader
  // that ignored the position within the key would be caught below.
  Admin("CREATE TABLE child (id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT COMMENT 'key', pa INT NOT NULL, "
        "pb INT NOT NULL, note VARCHAR(20) CHARACTER SET latin1 NULL, kind ENUM('x', 'y') NOT NULL, PRIMARY KEY (id), "
        "KEY idx_pair (pb, pa), UNIQUE KEY udx_note (note), "
        "CONSTRAINT fk_parent FOREIGN KEY (pa, pb) REFERENCES parent (a, b))");
  Admin("CREATE VIEW child_view AS SELECT id FROM child");

  // Defaults as the schema file holds them; the server reports some of them
  // quoted, escaped or as NULL.
  model::Table setting;
  setting.TableName = "setting";
  setting.Columns.Add(model::Column{"id", "int(11)", "", true, true, false, ""});
  setting.Columns.Add(model::Column{"label", "varchar(20)", "it's", false, true, false, ""});
  // This default is the four-letter text NULL, while note below has no default. They must come
  // back as "NULL" and "", not as the same thing.
  setting.Columns.Add(model::Column{"word", "varchar(20)", "NULL", false, false, false, ""});
  setting.Columns.Add(model::Column{"note", "varchar(20)", "", false, false, false, ""});
  setting.Columns.Add(model::Column{"size", "int(11)", "7", false, true, false, ""});
  setting.Columns.Add(model::Column{"day", "datetime", "2024-01-01", false, false, false, ""});
  setting.Columns.Add(model::Column{"shown", "bit", "", false, true, false, ""});
  setting.Columns.Add(model::Column{"price", "decimal(12,2)", "0", false, true, false, ""});
  setting.Columns.Add(model::Column{"ratio", "double", "-0.50", false, true, false, ""});
  Admin(stub::CreateTable(setting));
  // After C++ unescaping the server sees \n, a doubled backslash and a doubled apostrophe, so the
  // stored default is x, a newline, y, one backslash, z and one apostrophe.
  Admin("CREATE TABLE quoted (a VARCHAR(20) DEFAULT 'x\\ny\\\\z''')");

  char start[4096];
  ASSERT_NE(::getcwd(start, sizeof start), nullptr);
  // The project's config.json is found through the current directory. The old directory is
  // restored before the result is asserted, so a failed Init does not leave the process in the
  // project.
  ASSERT_EQ(::chdir(project_.dir().c_str()), 0);
  base::Error err = config::Init();
  ASSERT_EQ(::chdir(start), 0);
  ASSERT_FALSE(err) << err.message();
  ASSERT_FALSE(repository::Init(config::Database()));

  base::Result<model::TableCollection> tables = repository::CreateDataRepository().getTables();
  ASSERT_TRUE(tables.ok()) << tables.error().message();
  // The four are parent, child, setting and quoted.
  ASSERT_EQ(tables->size(), 4u);  // the view is no table
  model::TableCollection sorted = tables->Sort();
  // Returns a copy, or an empty Table after a recorded failure, because an ASSERT cannot leave a
  // lambda that returns a value. Check the size or the name before indexing into the result.
  auto named = [&](const std::string& name) {
    auto t = std::find_if(sorted.begin(), sorted.end(), [&](const model::Table& t) { return t.TableName == name; });
    EXPECT_NE(t, sorted.end()) << name;
    return t != sorted.end() ? *t : model::Table{};
  };
  ASSERT_EQ(named("quoted").Columns.size(), 1u);
  EXPECT_EQ(named("quoted").Columns[0].DefaultValue, "x\ny\\z'");
  std::vector<std::string> defaults;
  for (const model::Column& c : named("setting").Columns) defaults.push_back(c.DefaultValue);
  // Three values return in the server's form: the date gains midnight, 0 in a decimal(12,2)
  // becomes 0.00, and -0.50 in a double becomes -0.5.
  EXPECT_EQ(defaults, (std::vector<std::string>{"", "it's", "NULL", "", "7", "2024-01-01 00:00:00", "", "0.00", "-0.5"}));
  // So a migration finds nothing to change.
  EXPECT_EQ(stub::UpdateTableStatements(setting, named("setting")), std::vector<std::string>{});

  // Every table follows the tables it references.
  EXPECT_LT(std::find_if(sorted.begin(), sorted.end(), [](const model::Table& t) { return t.TableName == "parent"; }),
            std::find_if(sorted.begin(), sorted.end(), [](const model::Table& t) { return t.TableName == "child"; }));
  const model::Table parent = named("parent");
  const model::Table child = named("child");
  ASSERT_EQ(parent.TableName, "parent");
  EXPECT_EQ(parent.TableType, "BASE TABLE");
  EXPECT_EQ(parent.Comment, "the parent");
  // The expected collation is asked of the server, because it depends on how that server is set
  // up.
  EXPECT_EQ(parent.Collation, db_test::Rows(*db_, "SELECT @@collation_database").at(0));
  EXPECT_EQ(parent.PrimaryKeys().size(), 2u);
  EXPECT_TRUE(parent.Indexes.empty());  // never the primary key

  ASSERT_EQ(child.Columns.size(), 5u);
  const model::Column& id = child.Columns[0];
  EXPECT_EQ(id.ColumnName, "id");
  EXPECT_EQ(id.DataType, "bigint(20) unsigned");
  EXPECT_TRUE(id.PrimaryKey && id.AutoIncrement && id.NotNull);
  EXPECT_EQ(id.Comment, "key");
  EXPECT_EQ(id.DefaultValue, "");
  EXPECT_FALSE(child.Columns[3].NotNull);
  EXPECT_EQ(child.Columns[3].CharacterSet, "latin1");
  // The table definition names just the character set; this is the collation latin1 brings with
  // it. A numeric column such as id has neither.
  EXPECT_EQ(child.Columns[3].Collation, "latin1_swedish_ci");
  EXPECT_EQ(id.CharacterSet, "");
  // The server drops the space written after the comma in the definition.
  EXPECT_EQ(child.Columns[4].DataType, "enum('x','y')");

  // A key over two columns is two records of one name.
  ASSERT_EQ(child.ForeignKeys.size(), 2u);
  for (const model::ForeignKey& f : child.ForeignKeys) {
    EXPECT_EQ(f.ForeignKeyName, "fk_parent");
    EXPECT_EQ(f.RefTableName, "parent");
  }

  ASSERT_TRUE(child.Indexes.Index("idx_pair"));
  model::Index pair = *child.Indexes.Index("idx_pair");
  EXPECT_FALSE(pair.Unique);
  ASSERT_EQ(pair.Columns.size(), 2u);
  EXPECT_EQ(pair.Columns[0].ColumnName, "pb");  // key order, not column order
  EXPECT_EQ(pair.Columns[1].ColumnName, "pa");
  ASSERT_TRUE(child.Indexes.Index("udx_note"));
  EXPECT_TRUE(child.Indexes.Index("udx_note")->Unique);

  // Closes the process-wide handles while the database still exists; TearDown drops it after the
  // test body.
  EXPECT_FALSE(repository::Close());
}

}  // namespace
