/*
 * Checks that the snake, Pascal and camel spellings of a name give identical model, variable,
 * plural and table names, and that the second argument comes back as Ref.
 */
#include "code/model_file.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelFileData, NameFormsOfTheNameTyped) {
  for (const char* typed : {"order_item", "OrderItem", "orderItem"}) {
    code::ModelFileData d = code::MakeModelFileData(typed, "x");
    EXPECT_EQ(d.ModelName, "OrderItem") << typed;
    EXPECT_EQ(d.PluralName, "OrderItems");
    EXPECT_EQ(d.VariableName, "orderItem");
    EXPECT_EQ(d.PluralVariable, "orderItems");
    EXPECT_EQ(d.TableName, "order_items");
    EXPECT_EQ(d.Ref, "x");
  }
  EXPECT_EQ(code::MakeModelFileData("category", "").TableName, "categories");
}

}  // namespace
