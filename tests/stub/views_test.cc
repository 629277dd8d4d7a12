// Views of models read from source, and the template record.
#include <gtest/gtest.h>

#include "stub/data.h"
#include "stub/fixture.h"

namespace {

using namespace stub_test;
using V = std::vector<std::string>;

// Each view is compared as an ordered list of field names. Cache carries @Ignore and appears in
// none of them, while Note carries @Omit and stays in TableColumns but is left out of Columns,
// ViewColumns, CreateColumns and UpdateColumns.
TEST(Views, OrdersExample) {
  model::ModelCollection models = ReadModels(R"(package model

import "time"

// @Entity tableName="orders"
// @Comment "customer orders"
type Order struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
	// @Ref User.ID
	UserID uint64
	// @DataType mysql=decimal(12,2)
	// @DefautValue 0
	Total float64
	// @Omit
	Note *string
	// @Ignore
	Cache string
	CreatedAt *time.Time
	UpdatedAt *time.Time
}
)");
  ASSERT_EQ(models.Len(), 1);
  const model::Model& m = models[0];
  EXPECT_EQ(m.TableName(), "orders");
  EXPECT_EQ(m.Comment(), "customer orders");
  EXPECT_EQ(Names(m.TableColumns()), (V{"ID", "UserID", "Total", "Note", "CreatedAt", "UpdatedAt"}));
  EXPECT_EQ(Names(m.PrimaryKeys()), (V{"ID"}));
  EXPECT_EQ(Names(m.ForeignKeys()), (V{"UserID"}));
  EXPECT_EQ(Names(m.NonKeys()), (V{"Total", "Note", "CreatedAt", "UpdatedAt"}));
  EXPECT_EQ(Names(m.NonPrimaryKeys()), (V{"UserID", "Total", "Note", "CreatedAt", "UpdatedAt"}));
  // Columns drops the auto-increment key ID, the omitted Note and both timestamps. CreateColumns
  // is expected to be this list plus CreatedAt, and UpdateColumns this list plus UpdatedAt.
  EXPECT_EQ(Names(m.Columns()), (V{"UserID", "Total"}));
  EXPECT_EQ(Names(m.ViewColumns()), (V{"ID", "UserID", "Total", "CreatedAt", "UpdatedAt"}));
  EXPECT_EQ(Names(m.CreateColumns()), (V{"UserID", "Total", "CreatedAt"}));
  EXPECT_EQ(Names(m.UpdateColumns()), (V{"UserID", "Total", "UpdatedAt"}));
  EXPECT_EQ(Names(m.OmitColumns()), (V{"Note"}));
  EXPECT_TRUE(m.AutoIncrement());
  EXPECT_EQ(m.VariableName(), "order");
  EXPECT_EQ(m.PluralName(), "Orders");

  const model::Attribute& user_id = m.Attributes[1];
  EXPECT_EQ(user_id.ColumnName(), "user_id");
  EXPECT_EQ(user_id.RefModelName(), "User");
  EXPECT_EQ(user_id.RefAttributeName(), "ID");
  // Built from the table name passed in and the column's own name: orders and user_id give
  // fk_orders_user_id.
  EXPECT_EQ(user_id.ForeignKeyName("orders"), "fk_orders_user_id");
  EXPECT_EQ(m.Attributes[2].DefautValue(), "0");
  // The comma belongs to the value, so decimal(12,2) must come back whole rather than split there.
  EXPECT_EQ(m.Attributes[2].AnnotatedDataType("mysql"), "decimal(12,2)");
  EXPECT_TRUE(m.Attributes[3].Null());

  // The template record answers the model's views, with Columns for both
  // create and update columns.
  stub::Data data(m, models[0], std::nullopt, std::string("shop"));
  // The model's own CreateColumns also holds CreatedAt, so this would fail if the record simply
  // forwarded to it; both sides are UserID and Total.
  EXPECT_EQ(Names(data.CreateColumns()), Names(m.Columns()));
  EXPECT_EQ(Names(data.UpdateColumns()), Names(m.Columns()));
  EXPECT_EQ(Names(data.ViewColumns()), Names(m.ViewColumns()));
  EXPECT_EQ(data.ModelName, "Order");
  ASSERT_TRUE(data.Link().has_value());
  EXPECT_EQ(data.Link()->TableName(), "orders");
  EXPECT_FALSE(data.Children().has_value());
  EXPECT_EQ(data.Ex().AsString(), "shop");
}

TEST(Views, NamedOperations) {
  model::ModelCollection models = ReadModels(R"(package model

// @Entity tableName="users"
// @Query name=byStatus where="Status = ?" orderBy="id desc"
// @Query where="Status = 1"
// @QueryRow name=byEmail where="Email = ?"
// @Update name=rename set=Name where="ID = ?"
// @Delete name=purge where="Status = -1"
// @Create name=signUp Email,Name
// @Index name=idx_email Email
// @Unique Email Name
type User struct {
	ID     uint64
	Email  string
	Name   string
	Status int
}
)");
  const model::Model& u = models[0];
  EXPECT_EQ(u.QueryFilter("name").Len(), 1);
  // Both @Query lines have a where but just the first has a name, hence two here against one
  // above.
  EXPECT_EQ(u.QueryFilter("where").Len(), 2);
  EXPECT_EQ(u.QueryRowFilter("name")[0].Value("where"), "Email = ?");
  EXPECT_EQ(u.UpdateFilter("name")[0].Value("set"), "Name");
  // The quoted value keeps its inner equals sign, spaces and minus.
  EXPECT_EQ(u.DeleteFilter("name")[0].Value("where"), "Status = -1");
  EXPECT_EQ(u.CreateFilter("name")[0].Name(), "signUp");
  EXPECT_EQ(u.Indexes().Len(), 1);
  EXPECT_EQ(u.Indexes()[0].Name(), "idx_email");
  // The @Unique line is counted here and not among Indexes, which holds idx_email alone.
  EXPECT_EQ(u.Uniques().Len(), 1);
  EXPECT_TRUE(u.Uniques()[0].IndexUnique());
}

}  // namespace
