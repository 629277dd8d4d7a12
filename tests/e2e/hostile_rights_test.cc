// The application made from examples/shop, asked by callers who want more
// than they may have: columns marked "@Omit" on every path that reads a
// record, link routes that hand out the records of a second model, and a
// delete of a record that was never given a status.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/stand_test.h"
#include "support/process.h"

namespace {

using e2e::Escape;
using e2e::Key;
using e2e::Reply;
using e2e::Stand;

class Exposure : public e2e::StandTest {
 protected:
  // A product of a category of its own, named after `name`.
  std::string Product(const std::string& name) {
    const std::string category = Create("/category/", R"({"name":")" + name + R"(","status":1})");
    return Create("/product/", R"({"categoryID":)" + category + R"(,"sku":")" + name + R"(","title":")" + name +
                                   R"(","price":4,"status":1})");
  }

};

// Product.Notes is marked "@Omit". The detail has always hidden it; the
// lists and records reached through a link, through the signed-in user's
// routes and through the named queries must too.
TEST_F(Exposure, HiddenColumnStaysHiddenOnEveryReadPath) {
  const std::string product = Product("Hidden");
  const std::string tag = Create("/tag/", R"({"label":"hidden"})");
  app_->Exec("UPDATE products SET notes = 'hidden note' WHERE id = " + product);
  Expect(201, "POST", "/product/" + product + "/tag/", "[" + tag + "]");
  Expect(201, "POST", "/product/" + product + "/user/", "[7]");  // admin is user 7

  for (const std::string& path : {"/product/" + product, "/product/?filter=" + Escape("id eq " + product),
                                 "/tag/" + tag + "/product/", std::string("/my/product/"), "/my/product/" + product}) {
    const Reply r = Expect(200, "GET", path);
    EXPECT_NE(r.body.find(R"("title":"Hidden")"), std::string::npos) << path << " -> " << r.body;
    EXPECT_EQ(r.body.find("hidden note"), std::string::npos) << path << " -> " << r.body;
  }
  // Nor can a filter or an ordering probe it.
  Expect(400, "GET", "/tag/" + tag + "/product/?filter=" + Escape("notes eq 'hidden note'"));
  Expect(400, "GET", "/my/product/?orderBy=notes");

  // The named queries, which no route serves, through a Go test in the
  // project.
  const std::string test = app_->project() + "/repository/hidden_columns_test.go";
  testing_support::WriteFileOrDie(
      test, testing_support::ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/tests/e2e/testdata/hidden_columns_test.go.txt"));
  const testing_support::ProcessResult r = app_->Go({"test", "-count=1", "./repository"});
  std::filesystem::remove(test);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
}

// A link route hands out (or joins) records of two models, so it needs a
// right on each: the read right of both to read, the write right of the
// route's model and the read right of the other to link, unlink or update
// the link's record. The tokens (scripts/app-stand): "tags" reads and writes
// tags, "products" reads products, "curator" writes products and reads
// tags, "browser" reads both; "reader" and "writer" hold the global rights.
TEST_F(Exposure, LinkRoutesNeedTheRightsOfBothModels) {
  const std::string p = Product("Rights");
  const std::string t = Create("/tag/", R"({"label":"rights"})");
  const std::string spare = Create("/tag/", R"({"label":"spare"})");
  Expect(201, "POST", "/product/" + p + "/tag/", "[" + t + "]");
  const std::string category = app_->Row("SELECT category_id FROM products WHERE id = " + p);
  const std::string product = R"({"categoryID":)" + category + R"(,"sku":"Rights","title":"Rights","price":4,"status":1})";
  const std::string join = R"({"productID":)" + p + R"(,"tagID":)" + t + R"(,"weight":3})";
  const std::string links = "/product/" + p + "/tag/";
  const std::string backLinks = "/tag/" + t + "/product/";

  struct Case {
    const char* token;
    std::string method, path, body;
    int status;
    std::vector<std::string> headers = {};
  };
  // Writes that succeed leave the tables as they found them, or as the
  // next row expects (the spare tag is linked, then unlinked).
  const Case cases[] = {
      // Reads through a link.
      {"tags", "GET", "/tag/" + t, "", 200},
      {"tags", "GET", backLinks, "", 403},
      {"products", "GET", "/product/" + p, "", 200},
      {"products", "GET", links, "", 403},
      {"products", "GET", links + t, "", 403},
      {"browser", "GET", links, "", 200},
      {"browser", "GET", backLinks, "", 200},
      {"browser", "GET", links + t, "", 200},
      {"reader", "GET", backLinks, "", 200},
      {"reader", "GET", links + t, "", 200},
      {"curator", "GET", links, "", 403},
      // Linking, unlinking and the link's own record.
      {"tags", "POST", backLinks, "[" + p + "]", 403},
      {"tags", "DELETE", backLinks, "[" + p + "]", 403},
      {"tags", "PUT", links + t, join, 403},
      {"products", "POST", links, "[" + spare + "]", 403},
      {"writer", "POST", links, "[" + spare + "]", 403},
      {"browser", "POST", links, "[" + spare + "]", 403},
      {"curator", "POST", backLinks, "[" + p + "]", 403},
      {"curator", "POST", links, "[" + spare + "]", 201},
      {"curator", "DELETE", links, "[" + spare + "]", 200},
      {"curator", "PUT", links + t, join, 200},
      // The model's own writes ask for the model's write right alone.
      {"tags", "PUT", "/product/" + p, product, 403},
      {"tags", "PATCH", "/product/" + p, product, 403, {"Attrs: title"}},
      {"tags", "PATCH", "/product/" + p + "/status/", R"({"status":1})", 403},
      {"tags", "DELETE", "/product/" + p, "", 403},
      {"products", "PUT", "/product/" + p, product, 403},
      {"products", "PATCH", "/product/" + p + "/status/", R"({"status":1})", 403},
      {"products", "PATCH", "/tag/" + t, R"({"label":"rights"})", 403, {"Attrs: label"}},
      {"curator", "PUT", "/product/" + p, product, 200},
      {"curator", "PATCH", "/product/" + p, product, 200, {"Attrs: title"}},
      {"curator", "PATCH", "/product/" + p + "/status/", R"({"status":1})", 200},
      {"tags", "PATCH", "/tag/" + t, R"({"label":"rights"})", 200, {"Attrs: label"}},
  };
  for (const Case& c : cases) Expect(c.status, c.method, c.path, c.body, c.token, c.headers);

  // The refused writes changed nothing: the one link, with the weight the
  // curator set, and the product as it was.
  EXPECT_EQ(app_->Row("SELECT GROUP_CONCAT(CONCAT(tag_id, ':', weight)) FROM product_tags WHERE product_id = " + p),
            t + ":3");
  EXPECT_EQ(app_->Row("SELECT title, status FROM products WHERE id = " + p), "Rights|1");
}

// New records get status 0 ("pending"); deleting one must hide it like any
// other, while a non-zero status keeps its magnitude.
TEST_F(Exposure, SoftDeleteHidesARecordWhateverItsStatus) {
  struct Case {
    const char* name;
    const char* status;  // as created; none: the column's default
    const char* deleted;
  };
  for (const Case& c : {Case{"Pending", nullptr, "-1"}, Case{"Second", "2", "-2"}}) {
    SCOPED_TRACE(c.name);
    const std::string body = c.status ? R"({"name":")" + std::string(c.name) + R"(","status":)" + c.status + "}"
                                      : R"({"name":")" + std::string(c.name) + R"("})";
    const std::string id = Create("/category/", body);
    EXPECT_EQ(app_->Row("SELECT status FROM categories WHERE id = " + id), c.status ? c.status : "0");
    const std::string listed = "/category/?filter=" + Escape("id eq " + id);
    EXPECT_NE(Expect(200, "GET", listed).body, "[]");

    EXPECT_EQ(Expect(200, "DELETE", "/category/" + id).body, "1");
    EXPECT_EQ(app_->Row("SELECT name, status FROM categories WHERE id = " + id), std::string(c.name) + "|" + c.deleted);
    Expect(404, "GET", "/category/" + id);
    EXPECT_EQ(Expect(200, "GET", listed).body, "[]");
  }
}

}  // namespace
