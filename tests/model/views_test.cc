#include <gtest/gtest.h>

#include "model/records.h"

namespace {

using namespace model;

Tag MakeTag(std::string_view name, std::vector<Value> values = {}) {
  Tag t;
  t.SetTagName(name);
  t.SetValues(ValueCollection(std::move(values)));
  return t;
}

Attribute Attr(std::string name, std::string type, std::vector<Tag> tags = {}) {
  return Attribute{std::move(name), std::move(type), TagCollection(std::move(tags))};
}

std::vector<std::string> Names(const AttributeCollection& c) {
  std::vector<std::string> out;
  for (const Attribute& a : c) out.push_back(a.AttributeName);
  return out;
}

using V = std::vector<std::string>;

TEST(AttributeViews, ColumnNameDefaultAndComment) {
  EXPECT_EQ(Attr("UserID", "uint64").ColumnName(), "user_id");
  EXPECT_EQ(Attr("A", "int", {MakeTag("@Column", {{"name", "col_a"}})}).ColumnName(), "col_a");
  // "@Name" wins over "@Column name=".
  EXPECT_EQ(Attr("A", "int", {MakeTag("@Column", {{"name", "c"}}), MakeTag("@Name", {{"", "n"}})}).ColumnName(), "n");
  Attribute a = Attr("Total", "float64",
                     {MakeTag("@Column", {{"defautValue", "1"}, {"comment", "col"}}), MakeTag("@DefautValue", {{"", "0"}})});
  EXPECT_EQ(a.DefautValue(), "0");
  EXPECT_EQ(a.Comment(), "col");
  EXPECT_EQ(Attr("X", "int").DefautValue(), "");
  EXPECT_EQ(a.VariableName(), "total");
  EXPECT_EQ(Attr("UserID", "uint64").PluralVariable(), "userIDs");
  EXPECT_EQ(Attr("UserID", "uint64").KebabName(), "user-id");
}

TEST(AttributeViews, KeysAndAutoIncrement) {
  EXPECT_TRUE(Attr("ID", "uint64", {MakeTag("@PrimaryKey")}).PrimaryKey());
  EXPECT_TRUE(Attr("ID", "uint64", {MakeTag("@Column", {{"", "primaryKey"}, {"", "autoIncrement"}})}).PrimaryKey());
  EXPECT_TRUE(Attr("ID", "uint64", {MakeTag("@Column", {{"", "autoIncrement"}})}).AutoIncrement());
  EXPECT_TRUE(Attr("ID", "*int32", {MakeTag("@AutoIncrement")}).AutoIncrement());
  for (const char* type : {"string", "byte", "rune", "uintptr", ""})
    EXPECT_FALSE(Attr("ID", type, {MakeTag("@AutoIncrement")}).AutoIncrement()) << type;
  EXPECT_TRUE(Attr("N", "*string").Null());
  EXPECT_TRUE(Attr("N", "").NotNull());
}

TEST(AttributeViews, References) {
  Attribute ref = Attr("OwnerID", "uint64", {MakeTag("@Ref", {{"", "User"}, {"", "."}, {"", "UID"}})});
  EXPECT_TRUE(ref.ForeignKey());
  EXPECT_EQ(ref.RefModelName(), "User");
  EXPECT_EQ(ref.RefAttributeName(), "UID");
  EXPECT_EQ(Attr("A", "int", {MakeTag("@Ref", {{"", "User"}})}).RefAttributeName(), "ID");
  EXPECT_EQ(Attr("A", "int").RefModelName(), "");
  EXPECT_EQ(ref.ForeignKeyName("posts"), "fk_posts_owner_id");
  Attribute named = Attr("A", "int", {MakeTag("@Ref", {{"", "User"}, {"name", "author"}})});
  EXPECT_EQ(named.ForeignKeyName("posts"), "fk_posts_author");
  // 64 bytes stay whole; longer names are cut to 63.
  std::string table64(64 - 5, 't');  // "fk_" + table + "_a"
  EXPECT_EQ(Attr("A", "int").ForeignKeyName(table64).size(), 64u);
  std::string table70(70 - 5, 't');
  EXPECT_EQ(Attr("A", "int").ForeignKeyName(table70), ("fk_" + table70).substr(0, 63));
}

TEST(AttributeViews, AnnotatedDataType) {
  Attribute a = Attr("A", "string", {MakeTag("@Column", {{"dataType", "text"}, {"dataType_mysql", "longtext"}})});
  EXPECT_EQ(a.AnnotatedDataType("mysql"), "longtext");
  EXPECT_EQ(a.AnnotatedDataType("postgres"), "text");
  Attribute b = Attr("B", "string", {MakeTag("@DataType", {{"", "char(2)"}, {"mysql", "varchar(127)"}})});
  EXPECT_EQ(b.AnnotatedDataType("mysql"), "varchar(127)");
  EXPECT_EQ(b.AnnotatedDataType("sqlite"), "char(2)");
  EXPECT_EQ(Attr("C", "string").AnnotatedDataType("mysql"), "");
}

TEST(ModelViews, ColumnListsAroundTimestamps) {
  Model m{"Item",
          AttributeCollection({
              Attr("ID", "uint64", {MakeTag("@PrimaryKey"), MakeTag("@AutoIncrement")}),
              Attr("Code", "string", {MakeTag("@PrimaryKey")}),
              Attr("Secret", "*string", {MakeTag("@Omit")}),
              Attr("Hash", "string", {MakeTag("@Omit")}),
              Attr("CreatedAt", "*time.Time"),
              Attr("UpdatedAt", "*time.Time"),
              Attr("DeletedAt", "*time.Time"),
              Attr("Cache", "string", {MakeTag("@Ignore")}),
          }),
          TagCollection({MakeTag("@Entity")})};
  EXPECT_EQ(Names(m.TableColumns()), (V{"ID", "Code", "Secret", "Hash", "CreatedAt", "UpdatedAt", "DeletedAt"}));
  EXPECT_EQ(Names(m.Columns()), V{});
  EXPECT_EQ(Names(m.CreateColumns()), (V{"Code", "Hash", "CreatedAt"}));
  EXPECT_EQ(Names(m.UpdateColumns()), (V{"UpdatedAt"}));
  EXPECT_EQ(Names(m.ViewColumns()), (V{"ID", "Code", "CreatedAt", "UpdatedAt", "DeletedAt"}));
  EXPECT_EQ(Names(m.OmitColumns()), (V{"Secret", "Hash"}));
  EXPECT_FALSE(m.AutoIncrement());  // Code is a key and not auto-increment
  EXPECT_EQ(m.TableName(), "");     // "@Entity" without tableName
  EXPECT_TRUE(m.Exist({}));
  EXPECT_TRUE(m.Exist({"ID", "DeletedAt"}));
  EXPECT_FALSE(m.Exist({"ID", "Cache"}));  // ignored attributes are no table columns
  EXPECT_TRUE(m.Any({"Cache", "Code"}));
  EXPECT_FALSE(m.Any({}));
  EXPECT_TRUE((Model{"Empty", {}, {}}).AutoIncrement());
}

TEST(ModelViews, RefAndNamedOperations) {
  Model m{"Post",
          AttributeCollection({Attr("Cache", "int", {MakeTag("@Ignore"), MakeTag("@Ref", {{"", "User"}})}),
                               Attr("Odd", "int", {MakeTag("@Ref", {{"name", "x"}})})}),
          TagCollection({MakeTag("@Query", {{"name", "byUser"}}), MakeTag("@Query", {{"where", "a = ?"}}),
                         MakeTag("@Query", {{"name", ""}, {"name", "late"}}), MakeTag("@Update", {{"name", "touch"}})})};
  EXPECT_TRUE(m.Ref("User"));  // ignored attributes count
  EXPECT_FALSE(m.Ref(""));     // even though Odd refers to no model
  EXPECT_FALSE(m.Ref("user"));
  EXPECT_EQ(m.QueryFilter("name").Len(), 1);  // the first "name" item decides
  EXPECT_EQ(m.UpdateFilter("name").Len(), 1);
  EXPECT_EQ(m.DeleteFilter("name").Len(), 0);
}

}  // namespace
