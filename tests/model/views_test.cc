/*
 * Checks what attributes and models derive from their annotations: column names, defaults, keys,
 * references, data types and the column lists for the different statements. The attribute views
 * consult several tags in a fixed order of preference, and where no tag answers they fall back to
 * the attribute's own name or type or to an empty string. The model views then select attributes
 * by these answers. The records are built directly with MakeTag and MakeAttribute, so no source
 * text is parsed.
 */
#include <gtest/gtest.h>

#include "model/builders.h"
#include "model/records.h"

namespace {

using namespace model;

using model_test::MakeAttribute;
using model_test::MakeTag;
using model_test::Names;

using V = std::vector<std::string>;

TEST(AttributeViews, ColumnNameDefaultAndComment) {
  // A run of capitals counts as one word, so "ID" becomes "id" and not "i_d".
  EXPECT_EQ(MakeAttribute("UserID", "uint64").ColumnName(), "user_id");
  EXPECT_EQ(MakeAttribute("A", "int", {MakeTag("@Column", {{"name", "col_a"}})}).ColumnName(), "col_a");
  // "@Name" wins over "@Column name=".
  EXPECT_EQ(MakeAttribute("A", "int", {MakeTag("@Column", {{"name", "c"}}), MakeTag("@Name", {{"", "n"}})}).ColumnName(), "n");
  Attribute a = MakeAttribute("Total", "float64",
                     {MakeTag("@Column", {{"defautValue", "1"}, {"comment", "col"}}), MakeTag("@DefautValue", {{"", "0"}})});
  // Both lines give a default, and the dedicated "@DefautValue" wins over the item in "@Column".
  // The comment has only the "@Column" item to come from. The keys must be spelled as they are
  // here.
  EXPECT_EQ(a.DefautValue(), "0");
  EXPECT_EQ(a.Comment(), "col");
  EXPECT_EQ(MakeAttribute("X", "int").DefautValue(), "");
  EXPECT_EQ(a.VariableName(), "total");
  EXPECT_EQ(MakeAttribute("UserID", "uint64").PluralVariable(), "userIDs");
  EXPECT_EQ(MakeAttribute("UserID", "uint64").KebabName(), "user-id");
}

TEST(AttributeViews, KeysAndAutoIncrement) {
  EXPECT_TRUE(MakeAttribute("ID", "uint64", {MakeTag("@PrimaryKey")}).PrimaryKey());
  // Inside "@Column" the flags are bare values with an empty key.
  EXPECT_TRUE(MakeAttribute("ID", "uint64", {MakeTag("@Column", {{"", "primaryKey"}, {"", "autoIncrement"}})}).PrimaryKey());
  EXPECT_TRUE(MakeAttribute("ID", "uint64", {MakeTag("@Column", {{"", "autoIncrement"}})}).AutoIncrement());
  // A pointer to an integer type may auto-increment as well. The types listed next may not, even
  // with the annotation, although byte, rune and uintptr are integers in Go.
  EXPECT_TRUE(MakeAttribute("ID", "*int32", {MakeTag("@AutoIncrement")}).AutoIncrement());
  for (const char* type : {"string", "byte", "rune", "uintptr", ""})
    EXPECT_FALSE(MakeAttribute("ID", type, {MakeTag("@AutoIncrement")}).AutoIncrement()) << type;
  // A leading * makes an attribute nullable; an empty type has none and counts as not null.
  EXPECT_TRUE(MakeAttribute("N", "*string").Null());
  EXPECT_TRUE(MakeAttribute("N", "").NotNull());
}

TEST(AttributeViews, References) {
  // The reference is stored as three items, so the model is item 0 and the attribute item 2. With
  // "User" alone there is no item 2 and the attribute falls back to "ID".
  Attribute ref = MakeAttribute("OwnerID", "uint64", {MakeTag("@Ref", {{"", "User"}, {"", "."}, {"", "UID"}})});
  EXPECT_TRUE(ref.ForeignKey());
  EXPECT_EQ(ref.RefModelName(), "User");
  EXPECT_EQ(ref.RefAttributeName(), "UID");
  EXPECT_EQ(MakeAttribute("A", "int", {MakeTag("@Ref", {{"", "User"}})}).RefAttributeName(), "ID");
  EXPECT_EQ(MakeAttribute("A", "int").RefModelName(), "");
  // The name is "fk_", the table and the column name. A "name" item in "@Ref" replaces the column
  // part, which gives fk_posts_author below.
  EXPECT_EQ(ref.ForeignKeyName("posts"), "fk_posts_owner_id");
  Attribute named = MakeAttribute("A", "int", {MakeTag("@Ref", {{"", "User"}, {"name", "author"}})});
  EXPECT_EQ(named.ForeignKeyName("posts"), "fk_posts_author");
  // 64 bytes stay whole; longer names are cut to 63.
  std::string table64(64 - 5, 't');  // "fk_" + table + "_a"
  EXPECT_EQ(MakeAttribute("A", "int").ForeignKeyName(table64).size(), 64u);
  std::string table70(70 - 5, 't');
  // "fk_" and 65 letters already make 68 bytes, so the cut falls inside the table name and the
  // "_a" is lost.
  EXPECT_EQ(MakeAttribute("A", "int").ForeignKeyName(table70), ("fk_" + table70).substr(0, 63));
}

TEST(AttributeViews, AnnotatedDataType) {
  Attribute a = MakeAttribute("A", "string", {MakeTag("@Column", {{"dataType", "text"}, {"dataType_mysql", "longtext"}})});
  // The key for the given database, "dataType_mysql", goes before the general "dataType", which
  // serves the others.
  EXPECT_EQ(a.AnnotatedDataType("mysql"), "longtext");
  EXPECT_EQ(a.AnnotatedDataType("postgres"), "text");
  // In "@DataType" the key is the bare database name, and an empty key holds the general type.
  Attribute b = MakeAttribute("B", "string", {MakeTag("@DataType", {{"", "char(2)"}, {"mysql", "varchar(127)"}})});
  EXPECT_EQ(b.AnnotatedDataType("mysql"), "varchar(127)");
  EXPECT_EQ(b.AnnotatedDataType("sqlite"), "char(2)");
  EXPECT_EQ(MakeAttribute("C", "string").AnnotatedDataType("mysql"), "");
}

TEST(ModelViews, ColumnListsAroundTimestamps) {
  Model m{"Item",
          AttributeCollection({
              MakeAttribute("ID", "uint64", {MakeTag("@PrimaryKey"), MakeTag("@AutoIncrement")}),
              MakeAttribute("Code", "string", {MakeTag("@PrimaryKey")}),
              MakeAttribute("Secret", "*string", {MakeTag("@Omit")}),
              MakeAttribute("Hash", "string", {MakeTag("@Omit")}),
              MakeAttribute("CreatedAt", "*time.Time"),
              MakeAttribute("UpdatedAt", "*time.Time"),
              MakeAttribute("DeletedAt", "*time.Time"),
              MakeAttribute("Cache", "string", {MakeTag("@Ignore")}),
          }),
          TagCollection({MakeTag("@Entity")})};
  EXPECT_EQ(Names(m.TableColumns()), (V{"ID", "Code", "Secret", "Hash", "CreatedAt", "UpdatedAt", "DeletedAt"}));
  // Each attribute here is a key, omitted, a timestamp or ignored, and Columns keeps none of
  // these.
  EXPECT_EQ(Names(m.Columns()), V{});
  // ID is left out because the database numbers it. Of the two omitted attributes only Hash stays:
  // it is not nullable, so an insert has to supply it, while the pointer Secret may remain null.
  EXPECT_EQ(Names(m.CreateColumns()), (V{"Code", "Hash", "CreatedAt"}));
  // Keys and omitted attributes are not updated, which leaves the timestamp of the change.
  EXPECT_EQ(Names(m.UpdateColumns()), (V{"UpdatedAt"}));
  EXPECT_EQ(Names(m.ViewColumns()), (V{"ID", "Code", "CreatedAt", "UpdatedAt", "DeletedAt"}));
  EXPECT_EQ(Names(m.OmitColumns()), (V{"Secret", "Hash"}));
  EXPECT_FALSE(m.AutoIncrement());  // Code is a key and not auto-increment
  EXPECT_EQ(m.TableName(), "");     // "@Entity" without tableName
  EXPECT_TRUE(m.Exist({}));
  EXPECT_TRUE(m.Exist({"ID", "DeletedAt"}));
  EXPECT_FALSE(m.Exist({"ID", "Cache"}));  // ignored attributes are no table columns
  EXPECT_TRUE(m.Any({"Cache", "Code"}));
  // Any needs at least one match, so no names give false, where Exist gives true.
  EXPECT_FALSE(m.Any({}));
  // A model without keys has none that fails to auto-increment, so the answer is true.
  EXPECT_TRUE((Model{"Empty", {}, {}}).AutoIncrement());
}

TEST(ModelViews, RefAndNamedOperations) {
  // "Odd" has a "@Ref" with only a "name" item, so its model name is empty. An empty argument to
  // Ref must not match it.
  Model m{"Post",
          AttributeCollection({MakeAttribute("Cache", "int", {MakeTag("@Ignore"), MakeTag("@Ref", {{"", "User"}})}),
                               MakeAttribute("Odd", "int", {MakeTag("@Ref", {{"name", "x"}})})}),
          TagCollection({MakeTag("@Query", {{"name", "byUser"}}), MakeTag("@Query", {{"where", "a = ?"}}),
                         MakeTag("@Query", {{"name", ""}, {"name", "late"}}), MakeTag("@Update", {{"name", "touch"}})})};
  EXPECT_TRUE(m.Ref("User"));  // ignored attributes count
  EXPECT_FALSE(m.Ref(""));     // even though Odd refers to no model
  EXPECT_FALSE(m.Ref("user"));
  // Of the three "@Query" lines the second has no "name" at all, and the third starts with an
  // empty one, so its later "late" is not considered.
  EXPECT_EQ(m.QueryFilter("name").Len(), 1);  // the first "name" item decides
  EXPECT_EQ(m.UpdateFilter("name").Len(), 1);
  EXPECT_EQ(m.DeleteFilter("name").Len(), 0);
}

}  // namespace
