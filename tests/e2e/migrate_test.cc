// `db migrate` on tables that hold rows: the models change (a field added, a
// type widened, a default changed, an index and a foreign key added, a field
// renamed as declared, a model added), every row and value stays, and a
// second migrate changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "e2e/stand.h"

namespace {

using e2e::Stand;

// The tables whose rows are compared before and after. The brands table that the test adds is not
// among them and is checked through Schema.
const char* const kTables[] = {"categories", "coupons", "favorites", "order_items", "orders",
                               "product_tags", "products", "reviews", "tags"};

// Changes the first occurrence only. A pattern that is not found fails the test and returns the
// text unchanged, so a model file that no longer matches is reported here with the pattern, ahead
// of the failures that follow from it.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Columns, indexes and foreign keys of the application's database.
std::vector<std::string> Schema(const Stand& app) {
  std::vector<std::string> all;
  // Each query fixes its order, so two snapshots of an unchanged schema compare equal as plain
  // vectors. A line joins the selected columns with "|": "tags|label|varchar(64)|NO|NULL|" is
  // table, column, type, nullability, default and an empty EXTRA.
  for (const char* query :
       {"SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA FROM "
        "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME, ORDINAL_POSITION",
        "SELECT TABLE_NAME, INDEX_NAME, NON_UNIQUE, COLUMN_NAME FROM information_schema.STATISTICS "
        "WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX",
        "SELECT TABLE_NAME, CONSTRAINT_NAME, COLUMN_NAME, REFERENCED_TABLE_NAME, REFERENCED_COLUMN_NAME FROM "
        "information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME, "
        "CONSTRAINT_NAME, ORDINAL_POSITION"}) {
    for (const std::string& row : app.Rows(query)) all.push_back(row);
  }
  return all;
}

// Every row of the tables, by the columns they have now.
std::map<std::string, std::vector<std::string>> Data(const Stand& app) {
  std::map<std::string, std::vector<std::string>> data;
  for (const char* table : kTables) {
    std::string list;
    for (const std::string& c : app.Rows(std::string("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE "
                                                     "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '") +
                                         table + "' ORDER BY ORDINAL_POSITION")) {
      list += (list.empty() ? "`" : ", `") + c + "`";
    }
    // Sorting by the first two selected columns keeps the comparison independent of the server's
    // row order, also where values of the first repeat. Every table listed therefore needs at
    // least two columns.
    data[table] = app.Rows("SELECT " + list + " FROM `" + table + "` ORDER BY 1, 2");
    // The column list is kept beside the rows, under a key such as "tags columns", so that a later
    // query can ask for the old columns after the table has gained others.
    data[std::string(table) + " columns"] = {list};
  }
  return data;
}

TEST(Migrate, KeepsRowsAndValues) {
  std::string why;
  Stand* app = Stand::Get(&why);
  if (app == nullptr) {
    if (testing_support::MysqlRequired() || testing_support::HasEnv("FWK_TEST_REQUIRE_GO")) FAIL() << why;
    GTEST_SKIP() << why;
  }
  // Rows that others name go in first: categories before products, products and tags before
  // product_tags, orders before order_items. The values include a negative and a zero status, a
  // NULL note and fractions, which a careless conversion would alter.
  app->Exec("INSERT INTO categories (id, name, status) VALUES (901, 'm1', 1), (902, 'm2', -1)");
  app->Exec("INSERT INTO products (id, category_id, sku_code, title, price, notes, status) VALUES "
            "(901, 901, 'a', 'Alpha', 1.5, 'n', 1), (902, 902, 'b', 'Beta', 2, NULL, 0)");
  app->Exec("INSERT INTO tags (id, label) VALUES (901, 'x'), (902, 'y')");
  app->Exec("INSERT INTO product_tags (product_id, tag_id, weight) VALUES (901, 901, 3), (902, 901, 1)");
  app->Exec("INSERT INTO favorites (user_id, product_id, created_at) VALUES (7, 901, '2024-01-02 03:04:05')");
  app->Exec("INSERT INTO coupons (code, discount) VALUES ('M1', 0.5)");
  app->Exec("INSERT INTO orders (id, user_id, total, status) VALUES (901, 7, 9.99, 1)");
  app->Exec("INSERT INTO order_items (id, order_id, product_id, quantity) VALUES (901, 901, 902, 4)");
  app->Exec("INSERT INTO reviews (id, product_id, body, status, verified) VALUES (901, 901, 'kept', 'new', 1)");
  // Must be taken before the migration: its column lists are the old ones and serve as the select
  // lists afterwards.
  const auto before = Data(*app);

  // The added column is expected to be NOT NULL without a default, on a table that already holds
  // two rows, so the migration itself has to give those rows a value.
  app->Write("model/category.go", Replace(app->Read("model/category.go"), "\tName string `json:\"name\"`\n",
                                          "\tName string `json:\"name\"`\n\t// @DataType mysql=varchar(64)\n"
                                          "\tSlug string `json:\"slug\"`\n"));
  // Two edits to one file: the label is widened and the default of the link's weight goes from 1
  // to 2. The stored weights 3 and 1 must survive, as a default concerns later inserts only. The
  // annotation has to be spelled here exactly as in the model, or Replace finds nothing.
  std::string tag = Replace(app->Read("model/tag.go"), "mysql=varchar(32)", "mysql=varchar(64)");
  app->Write("model/tag.go", Replace(tag, "@DefautValue 1", "@DefautValue 2"));
  app->Write("model/product.go", Replace(app->Read("model/product.go"), "// @Index CategoryID\n",
                                         "// @Index CategoryID\n// @Index Title\n"));
  app->Write("model/order.go", Replace(app->Read("model/order.go"), "\tTotal     float64    `json:\"total\"`\n",
                                       "\tTotal     float64    `json:\"total\"`\n\t// @Ref Coupon.Code\n"
                                       "\tCouponCode *string `json:\"couponCode\"`\n"));
  // The annotation names the old column, which tells a rename from a dropped column and a new one.
  // The row's 'kept' has to turn up under the new name.
  app->Write("model/review.go", Replace(app->Read("model/review.go"), "\tBody string `json:\"body\"`\n",
                                        "\t// @RenamedFrom body\n\tText string `json:\"text\"`\n"));
  app->Write("model/brand.go", R"(package model

// Brand of products.
// @Entity tableName="brands"
type Brand struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @DataType mysql=varchar(64)
	Name string `json:"name"`
}

// NewBrand return *Brand
func NewBrand() *Brand { return &Brand{} }

// BrandCollection Brand list
type BrandCollection []Brand
)");
  // A failed command ends the test, since the checks below read the migrated tables.
  for (std::vector<std::string> args : {std::vector<std::string>{"db", "json"}, {"db", "migrate"}}) {
    testing_support::ProcessResult r = app->Fwkgen(args);
    ASSERT_EQ(r.status, 0) << args[1] << ": " << r.err;
  }

  // The old columns hold the same rows (the renamed one by its new name).
  for (const char* table : kTables) {
    // Selecting by the old list leaves new columns such as slug and coupon_code out, so the rows
    // must match the first snapshot exactly. The backquotes in the pattern make it match a whole
    // column name.
    std::string columns = before.at(std::string(table) + " columns")[0];
    if (std::string(table) == "reviews") columns = Replace(columns, "`body`", "`text`");
    EXPECT_EQ(app->Rows("SELECT " + columns + " FROM `" + table + "` ORDER BY 1, 2"), before.at(table)) << table;
  }
  const std::vector<std::string> schema = Schema(*app);
  // Compares whole lines, so a wrong type, nullability or default fails as surely as a missing
  // column.
  auto has = [&](const std::string& line) {
    return std::find(schema.begin(), schema.end(), line) != schema.end();
  };
  EXPECT_TRUE(has("categories|slug|varchar(64)|NO|NULL|")) << "added";
  EXPECT_TRUE(has("tags|label|varchar(64)|NO|NULL|")) << "widened";
  EXPECT_TRUE(has("product_tags|weight|int(10)|NO|2|")) << "default";
  EXPECT_TRUE(has("products|idx_products_title|1|title")) << "index";
  EXPECT_TRUE(has("orders|fk_orders_coupon_code|coupon_code|coupons|code")) << "foreign key";
  EXPECT_TRUE(has("reviews|text|varchar(255)|NO|NULL|")) << "renamed";
  // The check for the text column would also pass if body had stayed beside it, so its absence is
  // tested separately.
  EXPECT_EQ(app->Row("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                     "TABLE_NAME = 'reviews' AND COLUMN_NAME = 'body'"),
            "0");
  EXPECT_TRUE(has("brands|name|varchar(64)|NO|NULL|")) << "model added";
  EXPECT_EQ(app->Row("SELECT text FROM reviews WHERE id = 901"), "kept");

  // A second snapshot, now with the new columns, is what the repeated migration is measured
  // against.
  const auto after = Data(*app);
  // The plan is asked for before the second migrate, so work the first one left undone shows up
  // here instead of being quietly finished by the second.
  testing_support::ProcessResult plan = app->Fwkgen({"db", "plan"});
  EXPECT_EQ(plan.out, "-- nothing to change\n") << plan.err;
  testing_support::ProcessResult r = app->Fwkgen({"db", "migrate"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Schema(*app), schema);
  EXPECT_EQ(Data(*app), after);
}

}  // namespace
