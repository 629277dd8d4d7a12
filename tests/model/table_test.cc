/*
 * Checks the records that describe database tables: their order by foreign key, lookups by name,
 * the length limit of key names and the JSON form. Sort returns a new collection in which a
 * referenced table comes before the tables that refer to it, as far as cycles allow. TablesJson
 * and MarshalIndent turn a collection into text, and DecodeTables fills one from parsed JSON or
 * returns an error that names the offending field. An error that tests false means success.
 */
#include "model/table.h"

#include <gtest/gtest.h>

#include "model/table_json.h"
#include "utils/json_file.h"

namespace {

using namespace model;

// Each entry of `refs` becomes a foreign key: "user" gives one named fk_user that refers to table
// user. The referenced table need not exist.
Table MakeTable(std::string name, std::vector<std::string> refs = {}) {
  Table t;
  t.TableName = std::move(name);
  for (const std::string& ref : refs) t.ForeignKeys.Add(ForeignKey{"fk_" + ref, ref + "_id", ref, "id"});
  return t;
}

std::vector<std::string> Names(const TableCollection& tables) {
  std::vector<std::string> out;
  for (const Table& t : tables) out.push_back(t.TableName);
  return out;
}

using V = std::vector<std::string>;

TEST(TableCollection, SortPlacesReferencedTablesFirst) {
  TableCollection tables({MakeTable("a", {"b"}), MakeTable("b")});
  // Less is not the order Sort produces: it puts "a" before "b" here, while Sort places "b" first
  // because "a" refers to it.
  EXPECT_TRUE(tables.Less(0, 1));
  EXPECT_FALSE(tables.Less(1, 0));
  EXPECT_EQ(Names(tables.Sort()), (V{"b", "a"}));
  EXPECT_EQ(Names(tables.Sort().Reverse()), (V{"a", "b"}));
  EXPECT_EQ(Names(tables), (V{"a", "b"}));  // the input is left as it was

  // A chain released within one pass, and tables without references kept
  // in input order around it.
  TableCollection chain({MakeTable("x"), MakeTable("c", {"d"}), MakeTable("d", {"e"}), MakeTable("e"), MakeTable("y")});
  // x, e and y refer to nothing and keep their input order. d can follow once e is placed, and c
  // once d is, although the input lists them the other way round.
  EXPECT_EQ(Names(chain.Sort()), (V{"x", "e", "y", "d", "c"}));
}

TEST(TableCollection, SortEndsOnCyclesAndSelfReferences) {
  TableCollection tables({MakeTable("tree", {"tree"}), MakeTable("p", {"q"}), MakeTable("q", {"p"}), MakeTable("r", {"q"})});
  // p and q refer to each other, so neither can wait for the other. Sort must still end, and the
  // count of 4 shows that no table is lost or listed twice.
  V sorted = Names(tables.Sort());
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_EQ(sorted[0], "tree");  // its own reference does not hold it back
  // r waits for q, whichever of the pair goes first.
  EXPECT_EQ(sorted[3], "r");
}

TEST(Collections, LookupsByExactName) {
  Table t = MakeTable("post", {"user"});
  // The three flags are primary key, not null and auto-increment, in that order, so only "id"
  // counts as a primary key below.
  t.Columns = ColumnCollection({Column{"id", "int(10)", "", true, true, true, ""}, Column{"title", "varchar(255)", "", false, false, false, ""}});
  t.Indexes = IndexCollection({Index{"idx_post_title", false, KeyColumnCollection({KeyColumn{"title"}})}});

  ASSERT_TRUE(t.Columns.Column("title"));
  EXPECT_EQ(t.Columns.Column("title")->DataType, "varchar(255)");
  EXPECT_FALSE(t.Columns.Column("Title"));
  EXPECT_FALSE(t.Columns.Exists("missing"));
  EXPECT_FALSE(t.Indexes.Index("idx_missing"));
  EXPECT_TRUE(t.Indexes.Exists("idx_post_title"));
  EXPECT_TRUE(t.ForeignKeys.Ref("user"));
  // Ref asks for the table referred to, not for the one that owns the key.
  EXPECT_FALSE(t.ForeignKeys.Ref("post"));
  EXPECT_TRUE(t.ForeignKeys.Exists("fk_user"));
  EXPECT_EQ(t.PrimaryKeys().size(), 1u);
  // Names without a match are skipped, so "nope" adds nothing.
  EXPECT_EQ(t.Columns.NameFilter({"title", "nope"}).size(), 1u);
}

TEST(LimitKeyName, CutsNamesBeyondSixtyFourBytes) {
  // 64 bytes is the longest name left alone. Anything longer is cut to 63 and not to 64, so a name
  // of 65 bytes loses two.
  EXPECT_EQ(LimitKeyName(std::string(64, 'a')).size(), 64u);
  EXPECT_EQ(LimitKeyName(std::string(65, 'a')).size(), 63u);
  EXPECT_EQ(LimitKeyName(std::string(70, 'a')).size(), 63u);
}

TEST(TableJson, WritesEveryKeyInOrderAndReadsItBack) {
  Table t = MakeTable("post", {"user"});
  t.Comment = "a <b> & c";
  t.Columns.Add(Column{"id", "int(10)", "", true, true, true, ""});
  t.Indexes.Add(Index{"udx_post_a", true, KeyColumnCollection({KeyColumn{"a"}, KeyColumn{"b"}})});
  Table empty = MakeTable("empty");

  const std::string text = utils::MarshalIndent(TablesJson(TableCollection({t, empty})));
  EXPECT_NE(text.find(R"j("comment": "a \u003cb\u003e \u0026 c")j"), std::string::npos) << text;
  // The expected text spans lines on purpose: it fixes the order of the keys as well as the
  // indent, here 8 spaces for four levels of two.
  EXPECT_NE(text.find(R"j("columnName": "id",
        "dataType": "int(10)",
        "defaultValue": "",
        "primaryKey": true,
        "notNull": true,
        "autoIncrement": true,
        "comment": "")j"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"j("IndexName": "udx_post_a",
        "Unique": true,
        "Columns": [
          {
            "ColumnName": "a")j"),
            std::string::npos)
      << text;
  // Empty lists must be written as [] and not as null.
  EXPECT_NE(text.find(R"j("tableName": "empty",
    "comment": "",
    "columns": [],
    "foreignKeys": [],
    "indexes": [])j"),
            std::string::npos)
      << text;

  TableCollection back;
  ASSERT_FALSE(DecodeTables(utils::Json::parse(text), back));
  ASSERT_EQ(back.size(), 2u);
  // Writing the decoded tables again and comparing the texts covers each field that is written,
  // without comparing the records one by one.
  EXPECT_EQ(utils::MarshalIndent(TablesJson(back)), text);
}

TEST(TableJson, ReadsKeysWithoutRegardToCaseAndMissingListsAsEmpty) {
  TableCollection tables;
  // One input covers several liberties: keys in other letter case, a null list, an unknown key
  // "extra" that is ignored, and keys that are absent.
  ASSERT_FALSE(DecodeTables(utils::Json::parse(R"j([
    {"TABLENAME": "t", "columns": null, "Indexes": [{"indexname": "i", "unique": true, "columns": [{"columnName": "c"}]}],
     "extra": 1, "foreignKeys": [{"ForeignKeyName": "fk", "refTableName": "u"}]}
  ])j"),
                            tables));
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].TableName, "t");
  EXPECT_TRUE(tables[0].Columns.empty());
  ASSERT_EQ(tables[0].Indexes.size(), 1u);
  EXPECT_TRUE(tables[0].Indexes[0].Unique);
  EXPECT_EQ(tables[0].Indexes[0].Columns[0].ColumnName, "c");
  EXPECT_EQ(tables[0].ForeignKeys[0].RefTableName, "u");

  // `tables` still holds the table decoded above, so this shows that a JSON null is accepted and
  // empties the collection.
  EXPECT_FALSE(DecodeTables(utils::Json(nullptr), tables));
  EXPECT_TRUE(tables.empty());
}

TEST(TableJson, RefusesValuesOfTheWrongKind) {
  // The messages follow the wording of Go's encoding/json. A nested field is named by its path
  // from the table, so a bad flag inside a column reads Table.columns.notNull.
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"j({"tableName": "t"})j", "json: cannot unmarshal object into Go value of type model.TableCollection"},
      {R"j([{"tableName": 1}])j", "json: cannot unmarshal number 1 into Go struct field Table.tableName of type string"},
      {R"j([{"columns": [{"notNull": "yes"}]}])j",
       "json: cannot unmarshal string into Go struct field Table.columns.notNull of type bool"},
      {R"j([{"indexes": {}}])j", "json: cannot unmarshal object into Go struct field Table.indexes of type model.IndexCollection"},
  };
  for (const Case& c : cases) {
    TableCollection tables;
    base::Error err = DecodeTables(utils::Json::parse(c.json), tables);
    EXPECT_EQ(err.message(), c.message) << c.json;
  }
}

}  // namespace
