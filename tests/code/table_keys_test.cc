#include "code/table_keys.h"

#include <gtest/gtest.h>

#include "stub/parse_models.h"
#include "support/process.h"

namespace {

std::vector<std::string> Keys(const code::TableKeyIndex& index, const model::Model& m) {
  std::vector<std::string> keys;
  for (const code::TableKey& k : index.Of(m)) keys.push_back(k.name + "|" + k.fields + "|" + k.referencedBy);
  return keys;
}

// The keys of each table by the names the schema gives them, with the JSON
// names of the fields: a composite unique index (its columns in declaration
// order, as the schema has them), a named one, a table that refers to
// itself, a join table, and a reference to a model without a table, which
// has no foreign key.
TEST(TableKeyIndex, NamesEachKeyAsTheSchemaDoesWithTheFieldsItIsAbout) {
  testing_support::TempDir dir;
  testing_support::WriteFileOrDie(dir / "m.go", R"(package model

// @Entity tableName="categories"
// @Unique Name
type Category struct {
	// @PrimaryKey
	ID uint64
	Name string
	// @Ref Category.ID
	ParentID uint64
}

// @Entity tableName="products"
// @Unique name=SkuCode Sku
// @Unique Title CategoryID
type Product struct {
	// @PrimaryKey
	ID uint64
	// @Ref Category.ID
	CategoryID uint64
	// @Name sku_code
	Sku string
	Title string
	// @Ref User.ID
	OwnerID uint64
}

// @Entity tableName="product_tags"
// @Ignore
type ProductTag struct {
	// @PrimaryKey
	// @Ref Product.ID
	ProductID uint64
	// @PrimaryKey
	TagID uint64
}

// @Entity
type User struct {
	// @PrimaryKey
	ID uint64
}
)");
  base::Result<model::ModelCollection> models = stub::ParseModels(dir.path());
  ASSERT_TRUE(models.ok()) << models.error().message();
  const code::TableKeyIndex index(*models);
  using V = std::vector<std::string>;
  EXPECT_EQ(Keys(index, (*models)[0]), (V{"PRIMARY|id|", "udx_categories_name|name|",
                                          "fk_categories_parent_id|parentID|category.parentID",
                                          "fk_products_category_id||product.categoryID"}));
  EXPECT_EQ(Keys(index, (*models)[1]),
            (V{"PRIMARY|id|", "udx_products_sku_code|sku|", "udx_products_category_id_title|categoryID, title|",
               "fk_products_category_id|categoryID|", "fk_product_tags_product_id||productTag.productID"}));
  EXPECT_EQ(Keys(index, (*models)[2]), (V{"PRIMARY|productID, tagID|", "fk_product_tags_product_id|productID|"}));
  EXPECT_EQ(Keys(index, (*models)[3]), V{});
}

}  // namespace
