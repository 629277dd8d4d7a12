/*
 * Checks the SQL that creates a table and the SQL that brings a live table to its target form.
 * Small builders make model tables in memory, and the expected statements are compared character
 * for character, so spaces and line breaks are part of the contract. createColumn writes one
 * column definition, compareColumn decides whether a column needs changing, and UpdateTable and
 * AlterTable take the target first and the live table second. AlterTable also reports the cost of
 * a statement and the rows whose values it would lose.
 */
#include "stub/ddl.h"

#include <gtest/gtest.h>

namespace {

using model::Column;
using model::ForeignKey;
using model::Index;
using model::KeyColumn;
using model::KeyColumnCollection;
using model::Table;

// Columns are NOT NULL unless a test says otherwise, the reverse of SQL, where a column without
// the words accepts NULL.
Column Col(std::string name, std::string type, bool notNull = true) {
  Column c;
  c.ColumnName = std::move(name);
  c.DataType = std::move(type);
  c.NotNull = notNull;
  return c;
}

// Wraps Col, so a key column reads as Key(Col(...)). The column is taken by value and the one
// passed in stays unmarked, which lets a test use the same column with and without the key.
Column Key(Column c, bool autoIncrement = false) {
  c.PrimaryKey = true;
  c.AutoIncrement = autoIncrement;
  return c;
}

Index Idx(std::string name, bool unique, std::vector<std::string> columns) {
  KeyColumnCollection keys;
  for (auto& c : columns) keys.Add(KeyColumn{c});
  return Index{std::move(name), unique, keys};
}

// The primary key is not an argument: it follows from the columns marked by Key, in column order.
Table MakeTable(std::string name, std::vector<Column> columns, std::vector<Index> indexes = {},
                std::vector<ForeignKey> keys = {}) {
  Table t;
  t.TableName = std::move(name);
  t.TableType = "BASE TABLE";
  t.Columns = model::ColumnCollection(std::move(columns));
  t.Indexes = model::IndexCollection(std::move(indexes));
  t.ForeignKeys = model::ForeignKeyCollection(std::move(keys));
  return t;
}

// Clauses come as columns, primary key, indexes and foreign keys, with a comma after each but the
// last. The expected texts also pin the two-space indent and the closing newline.
TEST(CreateTable, WritesColumnsKeysIndexesAndConstraints) {
  Table user = MakeTable("user", {Key(Col("id", "bigint(20) unsigned"), true), Col("name", "varchar(255)")},
                         {Idx("idx_user_name", false, {"name"})});
  EXPECT_EQ(stub::CreateTable(user),
            "CREATE TABLE `user` (\n"
            "  `id` bigint(20) unsigned NOT NULL AUTO_INCREMENT,\n"
            "  `name` varchar(255) NOT NULL,\n"
            "  PRIMARY KEY (`id`),\n"
            "  KEY `idx_user_name` (`name`)\n"
            ");\n");

  // A key over two columns is written as one PRIMARY KEY clause after the columns, since SQL
  // allows a single primary key per table and marking both columns separately would be rejected.
  Table link = MakeTable("post_tag", {Key(Col("post_id", "int(10)")), Key(Col("tag_id", "int(10)")), Col("a", "int")},
                         {Idx("udx_post_tag_a", true, {"a", "tag_id"})},
                         {ForeignKey{"fk_post_tag_post_id", "post_id", "post", "id"}});
  EXPECT_EQ(stub::CreateTable(link),
            "CREATE TABLE `post_tag` (\n"
            "  `post_id` int(10) NOT NULL,\n"
            "  `tag_id` int(10) NOT NULL,\n"
            "  `a` int NOT NULL,\n"
            "  PRIMARY KEY (`post_id`, `tag_id`),\n"
            "  UNIQUE KEY `udx_post_tag_a` (`a`, `tag_id`),\n"
            "  CONSTRAINT `fk_post_tag_post_id` FOREIGN KEY (`post_id`) REFERENCES `post` (`id`)\n"
            ");\n");

  // With no key or index the column is the last entry and takes no comma, and a nullable int is
  // written without the word NULL.
  EXPECT_EQ(stub::CreateTable(MakeTable("t", {Col("a", "int", false)})), "CREATE TABLE `t` (\n  `a` int\n);\n");
}

// A nullable date column spells out NULL because servers without explicit_defaults_for_timestamp
// make a bare timestamp NOT NULL. The type is matched without regard to case but as a whole, so
// DateTime gets the word and datetime(3) does not.
TEST(CreateColumn, NullDefaultsAndComments) {
  // An empty default stands for no DEFAULT clause, as the id case shows, where the comment follows
  // AUTO_INCREMENT directly. A default that is present is quoted even for numbers, so 0 on an int
  // column becomes DEFAULT '0'.
  auto with = [](Column c, std::string def, std::string comment = "") {
    c.DefaultValue = std::move(def);
    c.Comment = std::move(comment);
    return c;
  };
  struct Case {
    Column column;
    const char* text;
  } cases[] = {
      {Col("d", "timestamp", false), "`d` timestamp NULL"},
      {Col("d", "DateTime", false), "`d` DateTime NULL"},
      {Col("d", "datetime(3)", false), "`d` datetime(3)"},  // only the bare type names
      {Col("d", "year", false), "`d` year NULL"},
      {Col("n", "varchar(255)", false), "`n` varchar(255)"},
      {with(Col("n", "int(10)"), "0"), "`n` int(10) NOT NULL DEFAULT '0'"},
      {with(Col("s", "varchar(9)"), "it's", "it's a \\path"), "`s` varchar(9) NOT NULL DEFAULT 'it''s' COMMENT 'it''s a \\path'"},
      {with(Key(Col("id", "int(10)"), true), "", "key"), "`id` int(10) NOT NULL AUTO_INCREMENT COMMENT 'key'"},
      {Col("we`ird", "int"), "`we``ird` int NOT NULL"},
  };
  for (const Case& c : cases) {
    // createColumn writes into the caller's string, so a fresh one per case keeps the text of one
    // column out of the next.
    std::string out;
    stub::createColumn(c.column, out);
    EXPECT_EQ(out, c.text);
  }
}

// compareColumn has to see through the ways a server rewrites a default, or an unchanged column
// would be altered on each run. How far it goes depends on the type: 0 equals 0.00 for
// decimal(12,2), but the same two texts differ for varchar(255).
TEST(CompareColumn, DefaultsOfDateTypesIgnoreAZeroTimeOfDay) {
  auto def = [](std::string type, std::string value) {
    Column c = Col("c", std::move(type));
    c.DefaultValue = std::move(value);
    return c;
  };
  Column base = Col("c", "int");
  // Edits a copy of base, so a row differs from it in just the field its lambda sets.
  auto changed = [&](auto edit) {
    Column c = base;
    edit(c);
    return c;
  };
  // A differing PrimaryKey flag still compares as equal, because keys are changed by clauses of
  // their own, and a CHANGE COLUMN for the flag would be needless. A differing column name counts
  // even when only its case changed.
  struct Case {
    Column a, b;
    bool equal;
  } cases[] = {
      {base, base, true},
      {base, changed([](Column& c) { c.PrimaryKey = true; }), true},
      {base, changed([](Column& c) { c.ColumnName = "C"; }), false},
      {base, changed([](Column& c) { c.DataType = "bigint"; }), false},
      {base, changed([](Column& c) { c.DataType = "INT(11)"; }), true},  // as the server reports it
      {base, changed([](Column& c) { c.NotNull = false; }), false},
      {base, changed([](Column& c) { c.AutoIncrement = true; }), false},
      {base, changed([](Column& c) { c.Comment = "x"; }), false},
      {def("datetime", "2024-01-01"), def("datetime", "2024-01-01 00:00:00"), true},
      {def("DATE", "2024-01-01 00:00:00"), def("DATE", "2024-01-01"), true},
      {def("varchar(255)", "2024-01-01"), def("varchar(255)", "2024-01-01 00:00:00"), false},
      {def("datetime", "2024-01-01 00:00:01"), def("datetime", "2024-01-01"), false},
      {def("timestamp", " 00:00:00"), def("timestamp", ""), true},
      // Numbers as the server writes them back; text stays text.
      {def("decimal(12,2)", "0"), def("decimal(12,2)", "0.00"), true},
      {def("double", "-0.50"), def("double", "-.5"), true},
      {def("int(10)", "-0"), def("int(10)", "0"), true},
      {def("decimal(12,2)", "1.5"), def("decimal(12,2)", "1.05"), false},
      {def("int(10)", "7"), def("int(10)", ""), false},
      {def("int(10)", "1e1"), def("int(10)", "10"), false},
      {def("varchar(255)", "0"), def("varchar(255)", "0.00"), false},
      {changed([](Column& c) { c.DataType = "bit"; }), changed([](Column& c) { c.DataType = "bit(1)"; }), true},
      {changed([](Column& c) { c.DataType = "bit"; }), changed([](Column& c) { c.DataType = "bit(2)"; }), false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(stub::compareColumn(&cases[i].a, &cases[i].b), cases[i].equal) << "case " << i;
    // Equality has to hold in both directions, since a rule that tidied up just one side's default
    // would pass the first check and fail here.
    EXPECT_EQ(stub::compareColumn(&cases[i].b, &cases[i].a), cases[i].equal) << "case " << i << " reversed";
  }
  // Null stands for a column that is absent: two absent columns are equal, while an absent and a
  // present one differ, whichever side is null.
  EXPECT_TRUE(stub::compareColumn(nullptr, nullptr));
  EXPECT_FALSE(stub::compareColumn(&base, nullptr));
  EXPECT_FALSE(stub::compareColumn(nullptr, &base));
}

// Columns and indexes found only in the live table are kept, while live-only foreign keys and a
// surplus primary key are dropped. New and changed columns are placed with FIRST or AFTER,
// following the target's order.
TEST(UpdateTable, ClausesBringTheLiveTableToTheTarget) {
  const Column id = Key(Col("id", "int(10)"), true);
  const Column a = Col("a", "int(10)");
  const Table plain = MakeTable("t", {id, a});
  // In a row the target stands before the live table, as in the call. Swapping them would describe
  // the opposite migration.
  struct Case {
    const char* name;
    Table target, current;
    const char* text;
  } cases[] = {
      {"identical", plain, plain, ""},
      // A live-only column stays with its data; inserts no longer name it,
      // so NOT NULL without a default gives way to NULL.
      {"live-only column stays", plain, MakeTable("t", {id, a, Col("old", "int", false)}), ""},
      {"live-only NOT NULL column takes NULL", plain, MakeTable("t", {id, a, Col("old", "int")}),
       "ALTER TABLE `t` \n  MODIFY COLUMN `old` int"},
      {"live-only date column takes NULL", plain, MakeTable("t", {id, a, Col("at", "datetime")}),
       "ALTER TABLE `t` \n  MODIFY COLUMN `at` datetime NULL"},
      {"live-only column with a default stays", plain,
       MakeTable("t", {id, a, [] {
                         // Built in place by a lambda because Col takes no default. With DEFAULT 0
                         // an insert that leaves the column out still succeeds, so NOT NULL can
                         // stay and no statement is needed.
                         Column c = Col("old", "int");
                         c.DefaultValue = "0";
                         return c;
                       }()}),
       ""},
      {"new first column", MakeTable("t", {Col("deleted_at", "timestamp", false), id, a}), plain,
       "ALTER TABLE `t` \n  ADD COLUMN `deleted_at` timestamp NULL FIRST"},
      {"changed and added columns, placed after their target predecessor",
       MakeTable("t", {id, Col("a", "bigint(20)"), Col("b", "int")}), plain,
       "ALTER TABLE `t` \n"
       "  CHANGE COLUMN `a` `a` bigint(20) NOT NULL AFTER `id`,\n"
       "  ADD COLUMN `b` int NOT NULL AFTER `a`"},
      {"primary key widened", MakeTable("t", {id, Key(Col("lang", "char(2)"))}),
       MakeTable("t", {id, Col("lang", "char(2)")}),
       "ALTER TABLE `t` \n  DROP PRIMARY KEY,\n  ADD PRIMARY KEY (`id`, `lang`)"},
      {"primary key added", MakeTable("t", {Key(a)}), MakeTable("t", {a}), "ALTER TABLE `t` \n  ADD PRIMARY KEY (`a`)"},
      {"primary key dropped", MakeTable("t", {a}), MakeTable("t", {Key(a)}), "ALTER TABLE `t` \n  DROP PRIMARY KEY"},
      {"index uniqueness changed", MakeTable("t", {id, a}, {Idx("idx_t_a", true, {"a"})}),
       MakeTable("t", {id, a}, {Idx("idx_t_a", false, {"a"})}),
       "ALTER TABLE `t` \n  DROP INDEX `idx_t_a` ,\n  ADD UNIQUE INDEX `idx_t_a` (`a`)"},
      {"index columns reordered", MakeTable("t", {id, a}, {Idx("i", false, {"id", "a"})}),
       MakeTable("t", {id, a}, {Idx("i", false, {"a", "id"})}),
       "ALTER TABLE `t` \n  DROP INDEX `i` ,\n  ADD INDEX `i` (`id`, `a`)"},
      {"new index; live-only index stays", MakeTable("t", {id, a}, {Idx("n", false, {"a"})}),
       MakeTable("t", {id, a}, {Idx("old", false, {"a"})}), "ALTER TABLE `t` \n  ADD INDEX `n` (`a`)"},
      {"foreign key renamed", MakeTable("t", {id, a}, {}, {ForeignKey{"fk_new", "a", "u", "id"}}),
       MakeTable("t", {id, a}, {}, {ForeignKey{"fk_old", "a", "u", "id"}}),
       "ALTER TABLE `t` \n  DROP FOREIGN KEY `fk_old` ,\n"
       "  ADD CONSTRAINT `fk_new` FOREIGN KEY (`a`) REFERENCES `u` (`id`)"},
      {"foreign key retargeted: dropped by a statement of its own", MakeTable("t", {id, a}, {}, {ForeignKey{"fk", "a", "v", "id"}}),
       MakeTable("t", {id, a}, {}, {ForeignKey{"fk", "a", "u", "id"}}),
       "ALTER TABLE `t` \n  DROP FOREIGN KEY `fk` ;\n"
       "ALTER TABLE `t` \n  ADD CONSTRAINT `fk` FOREIGN KEY (`a`) REFERENCES `v` (`id`)"},
      {"a two-column live key is dropped once", MakeTable("t", {id, a}),
       MakeTable("t", {id, a}, {}, {ForeignKey{"fk2", "id", "u", "x"}, ForeignKey{"fk2", "a", "u", "y"}}),
       "ALTER TABLE `t` \n  DROP FOREIGN KEY `fk2` "},
  };
  // UpdateTable joins its statements with a semicolon and a newline and puts nothing after the
  // last one. The space after a dropped index or foreign key name is part of the text and shows up
  // before the comma or semicolon.
  for (const Case& c : cases) EXPECT_EQ(stub::UpdateTable(c.target, c.current), c.text) << c.name;
  EXPECT_TRUE(stub::UpdateTableStatements(plain, plain).empty());
  // Picks the retargeted foreign key by position, so a row inserted above it shifts the index.
  // Dropping and adding a constraint under the same name takes two statements, whereas the renamed
  // key one row earlier fits into one.
  EXPECT_EQ(stub::UpdateTableStatements(cases[14].target, cases[14].current).size(), 2u);
}

// The order is columns, primary key, indexes, then foreign keys with drops before adds. Here the
// index and the new foreign key both use column b, which the same statement adds first.
TEST(UpdateTable, ClausesComeInTheirFixedOrder) {
  Table target = MakeTable("t", {Key(Col("id", "int")), Col("b", "int")}, {Idx("i", false, {"b"})},
                           {ForeignKey{"fk", "b", "u", "id"}});
  // The live id lacks the key flag and is otherwise the same, so the output has ADD PRIMARY KEY
  // and no CHANGE COLUMN for it.
  Table current = MakeTable("t", {Col("id", "int")}, {}, {ForeignKey{"gone", "id", "u", "id"}});
  EXPECT_EQ(stub::UpdateTable(target, current),
            "ALTER TABLE `t` \n"
            "  ADD COLUMN `b` int NOT NULL AFTER `id`,\n"
            "  ADD PRIMARY KEY (`id`),\n"
            "  ADD INDEX `i` (`b`),\n"
            "  DROP FOREIGN KEY `gone` ,\n"
            "  ADD CONSTRAINT `fk` FOREIGN KEY (`b`) REFERENCES `u` (`id`)");
}

}  // namespace

namespace {

// Former names are tried in order against the live table. With gone and FullName listed and a live
// column full_name, the first finds nothing and the second matches in snake form.
Column Renamed(Column c, std::vector<std::string> formerNames) {
  c.RenamedFrom = std::move(formerNames);
  return c;
}

// Without a declared rename a new name looks like one column added and another left behind, and
// the values stay under the old name. These cases pin when a rename is recognized, how costly the
// statement is and which rows have to be checked before it runs.
TEST(AlterTable, RenamesLossesAndAlgorithms) {
  using stub::Algorithm;
  const Column id = Key(Col("id", "int(10)"), true);
  const Column name = Col("name", "varchar(255)");
  const ForeignKey fk{"fk_t_u", "name", "u", "id"};
  struct Case {
    const char* name;
    Table target, current;
    const char* text;
    // The algorithm of the whole statement, set by its most expensive clause: dropping a foreign
    // key is instant and adding one copies the table, so a statement doing both is kCopy.
    Algorithm algorithm;
    // Conditions use the live column's name, because they are evaluated before the ALTER, while
    // the new name does not exist yet. An empty list means that no loss is expected.
    std::vector<std::string> conditions;  // of the losses, in order
  } cases[] = {
      {"a declared rename keeps the column's index",
       MakeTable("t", {id, Renamed(Col("full_name", "varchar(255)"), {"name"})}, {Idx("idx_t_lookup", false, {"full_name"})}),
       MakeTable("t", {id, name}, {Idx("idx_t_lookup", false, {"name"})}),
       "ALTER TABLE `t` \n  CHANGE COLUMN `name` `full_name` varchar(255) NOT NULL AFTER `id`", Algorithm::kInstant, {}},
      {"an index named after a renamed column takes the new name",
       MakeTable("t", {id, Renamed(Col("full_name", "varchar(255)"), {"name"})}, {Idx("idx_t_full_name", false, {"full_name"}), Idx("idx_t_id", false, {"id"})}),
       MakeTable("t", {id, name}, {Idx("idx_t_name", false, {"name"}), Idx("idx_t_key", false, {"id"})}),
       "ALTER TABLE `t` \n  CHANGE COLUMN `name` `full_name` varchar(255) NOT NULL AFTER `id`,\n"
       "  RENAME INDEX `idx_t_name` TO `idx_t_full_name`,\n  ADD INDEX `idx_t_id` (`id`)",
       Algorithm::kInplace, {}},
      {"a renamed key column keeps the key", MakeTable("t", {Renamed(Key(Col("lang", "char(2)")), {"code"})}),
       MakeTable("t", {Key(Col("code", "char(2)"))}), "ALTER TABLE `t` \n  CHANGE COLUMN `code` `lang` char(2) NOT NULL FIRST",
       Algorithm::kInstant, {}},
      {"renamed already: the annotation that stays changes nothing",
       MakeTable("t", {id, Renamed(Col("full_name", "varchar(255)"), {"name"})}),
       MakeTable("t", {id, Col("full_name", "varchar(255)")}), "", Algorithm::kInstant, {}},
      {"the first former name the table has, or a field's name in snake form",
       MakeTable("t", {id, Renamed(Col("display", "varchar(255)"), {"gone", "FullName"})}),
       MakeTable("t", {id, Col("full_name", "varchar(255)")}),
       "ALTER TABLE `t` \n  CHANGE COLUMN `full_name` `display` varchar(255) NOT NULL AFTER `id`", Algorithm::kInstant, {}},
      {"a former name a target column keeps is no rename",
       MakeTable("t", {id, Renamed(Col("a", "int"), {"b"}), Col("b", "int")}), MakeTable("t", {id, Col("b", "int")}),
       "ALTER TABLE `t` \n  ADD COLUMN `a` int NOT NULL AFTER `id`", Algorithm::kInstant, {}},
      {"renamed and narrowed: the old column's values are checked",
       MakeTable("t", {id, Renamed(Col("full_name", "varchar(64)"), {"name"})}), MakeTable("t", {id, name}),
       "ALTER TABLE `t` \n  CHANGE COLUMN `name` `full_name` varchar(64) NOT NULL AFTER `id`", Algorithm::kCopy,
       {"CHAR_LENGTH(`name`) > 64"}},
      {"a new column and a gone one of the same type may be a rename", MakeTable("t", {id, Col("title", "varchar(255)")}),
       MakeTable("t", {id, name}),
       "ALTER TABLE `t` \n  ADD COLUMN `title` varchar(255) NOT NULL AFTER `id`,\n  MODIFY COLUMN `name` varchar(255)",
       Algorithm::kInplace, {"`name` IS NOT NULL"}},
      {"of another type they are not", MakeTable("t", {id, Col("n", "int")}), MakeTable("t", {id, name}),
       "ALTER TABLE `t` \n  ADD COLUMN `n` int NOT NULL AFTER `id`,\n  MODIFY COLUMN `name` varchar(255)",
       Algorithm::kInplace, {}},
      {"NOT NULL on a column that may hold NULL", MakeTable("t", {id, name}), MakeTable("t", {id, Col("name", "varchar(255)", false)}),
       "ALTER TABLE `t` \n  CHANGE COLUMN `name` `name` varchar(255) NOT NULL AFTER `id`", Algorithm::kInplace,
       {"`name` IS NULL"}},
      {"a primary key dropped alone copies the table", MakeTable("t", {Col("id", "int(10)")}), MakeTable("t", {Key(Col("id", "int(10)"))}),
       "ALTER TABLE `t` \n  DROP PRIMARY KEY", Algorithm::kCopy, {}},
      {"a foreign key added copies the table; one dropped is instant", MakeTable("t", {id, name}, {}, {fk}),
       MakeTable("t", {id, name}, {}, {ForeignKey{"fk_old", "name", "u", "id"}}),
       "ALTER TABLE `t` \n  DROP FOREIGN KEY `fk_old` ,\n  ADD CONSTRAINT `fk_t_u` FOREIGN KEY (`name`) REFERENCES `u` (`id`)",
       Algorithm::kCopy, {}},
  };
  for (const Case& c : cases) {
    std::vector<stub::AlterStatement> statements = stub::AlterTable(c.target, c.current);
    // The checks below look at the first statement alone, so a second one must stop the test. A
    // case that reuses a foreign key name would give two and belongs with the UpdateTable tests.
    ASSERT_LE(statements.size(), 1u) << c.name;
    EXPECT_EQ(statements.empty() ? "" : statements[0].text, c.text) << c.name;
    // A row whose tables already agree yields no statement, so its algorithm and conditions are
    // not compared.
    if (statements.empty()) continue;
    EXPECT_EQ(statements[0].algorithm, c.algorithm) << c.name;
    std::vector<std::string> conditions;
    for (const stub::Loss& loss : statements[0].losses) conditions.push_back(loss.condition);
    EXPECT_EQ(conditions, c.conditions) << c.name;
  }
  // A column whose collation is not its table's keeps it through a change
  // or a MODIFY, where the model names none.
  auto latin1 = [](Column c) {
    c.CharacterSet = "latin1";
    c.Collation = "latin1_swedish_ci";
    return c;
  };
  // Both text columns are latin1 inside a utf8mb4 table. An ALTER that left out the character set
  // would give them the table's default and convert the stored text.
  Table live = MakeTable("t", {id, latin1(Col("s", "varchar(9)")), latin1(Col("old", "varchar(9)"))});
  live.Collation = "utf8mb4_general_ci";
  Column commented = Col("s", "varchar(9)");
  commented.Comment = "x";
  // Column s changes for its comment and old turns nullable as a live-only column. Neither has a
  // character set in the target, so both clauses repeat the live one, written between the type and
  // the NULL part.
  EXPECT_EQ(stub::UpdateTable(MakeTable("t", {id, commented}), live),
            "ALTER TABLE `t` \n"
            "  CHANGE COLUMN `s` `s` varchar(9) CHARACTER SET latin1 COLLATE latin1_swedish_ci NOT NULL COMMENT 'x' "
            "AFTER `id`,\n"
            "  MODIFY COLUMN `old` varchar(9) CHARACTER SET latin1 COLLATE latin1_swedish_ci");
  // Now the table's collation equals that of the columns, so leaving the character set out gives
  // the same result and the clauses get shorter.
  live.Collation = "latin1_swedish_ci";
  // The target lists old here, so it is altered by CHANGE COLUMN with a position, and not by the
  // MODIFY COLUMN that a live-only column gets.
  EXPECT_EQ(stub::UpdateTable(MakeTable("t", {id, commented, Col("old", "varchar(9)", false)}), live),
            "ALTER TABLE `t` \n  CHANGE COLUMN `s` `s` varchar(9) NOT NULL COMMENT 'x' AFTER `id`,\n"
            "  CHANGE COLUMN `old` `old` varchar(9) AFTER `s`");
  // A character set named in the model's type wins over the live one and is written as part of the
  // type. The latin1 set on old matches the table's default and is left out.
  EXPECT_EQ(stub::UpdateTable(MakeTable("t", {id, Col("s", "varchar(9) CHARACTER SET utf8mb4"), latin1(Col("old", "varchar(9)", false))}), live),
            "ALTER TABLE `t` \n  CHANGE COLUMN `s` `s` varchar(9) CHARACTER SET utf8mb4 NOT NULL AFTER `id`,\n"
            "  CHANGE COLUMN `old` `old` varchar(9) AFTER `s`");

  // The algorithm is added as one more clause after a comma, and the trailing space of the DROP
  // INDEX clause stays in front of it.
  EXPECT_EQ(stub::WithAlgorithm("ALTER TABLE `t` \n  DROP INDEX `i` ", Algorithm::kInplace),
            "ALTER TABLE `t` \n  DROP INDEX `i` ,\n  ALGORITHM=INPLACE");
  // A copying statement is returned unchanged, leaving the server to choose how to run it.
  EXPECT_EQ(stub::WithAlgorithm("ALTER TABLE `t` \n  DROP PRIMARY KEY", Algorithm::kCopy), "ALTER TABLE `t` \n  DROP PRIMARY KEY");
}

}  // namespace
