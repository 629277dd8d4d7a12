// The application made from examples/shop, served and asked over HTTP: each
// route with its statuses, and the tables checked after every write and
// every refused request.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <regex>
#include <thread>

#include "e2e/stand_test.h"
#include "support/process.h"

namespace {

using e2e::Escape;
using e2e::Key;
using e2e::Reply;
using e2e::Stand;

// Adds nothing to StandTest and only names the suite. Tests here take keys from Create and compare
// counts with ones read beforehand, so that rows already in a table do not matter; a new test
// should do the same.
class App : public e2e::StandTest {};

// Follows one category through its whole life: created, listed, refused bad writes, replaced,
// patched and deleted. Later steps build on the row as the earlier ones left it, so their order
// matters.
TEST_F(App, RecordWithNumericStatus) {
  const std::string id = Create("/category/", R"({"name":"Books","status":1})");
  ASSERT_NE(id, "0") << "the insert's key is answered";
  // Row gives the columns of the result joined by '|', with a null shown as NULL. updated_at is
  // still null here and is set by the PUT further down.
  EXPECT_EQ(app_->Row("SELECT name, status, created_at IS NOT NULL, updated_at FROM categories WHERE id = " + id),
            "Books|1|1|NULL");
  const std::string other = Create("/category/", R"({"name":"Music","status":1})");
  // Expects consecutive keys, so nothing else may insert a category between the two calls.
  EXPECT_EQ(std::stoull(other), std::stoull(id) + 1);

  Reply r = Expect(200, "GET", "/category/" + id);
  EXPECT_NE(r.body.find(R"("id":)" + id + R"(,"name":"Books","status":1,)"), std::string::npos) << r.body;
  r = Expect(200, "GET", "/category/?filter=" + Escape("name eq 'Music'"));
  EXPECT_NE(r.body.find("Music"), std::string::npos) << r.body;
  EXPECT_EQ(r.body.find("Books"), std::string::npos) << r.body;
  r = Expect(200, "GET", "/category/?orderBy=" + Escape("id desc") + "&pageSize=1");
  // The two categories just made have the highest keys, so descending order puts the newer one
  // first. With one row a page, page 2 then holds the older one, which also shows that pages count
  // from 1.
  EXPECT_TRUE(r.body.starts_with(R"([{"id":)" + other + ",")) << r.body;
  r = Expect(200, "GET", "/category/?orderBy=" + Escape("id desc") + "&pageSize=1&page=2");
  EXPECT_TRUE(r.body.starts_with(R"([{"id":)" + id + ",")) << r.body;
  // An unknown column in a filter or an order is the caller's mistake, answered with 400 and not
  // with an empty list.
  Expect(400, "GET", "/category/?filter=" + Escape("nope eq 1"));
  Expect(400, "GET", "/category/?orderBy=nope");
  EXPECT_EQ(Expect(404, "GET", "/category/999999").body, R"("not found")");
  Expect(400, "GET", "/category/abc");

  // Refused writes leave the table as it was.
  const std::string before = app_->Row("SELECT COUNT(*), SUM(status), GROUP_CONCAT(name ORDER BY id) FROM categories");
  Expect(400, "POST", "/category/", R"({"name":)");
  EXPECT_EQ(Expect(400, "POST", "/category/", R"({"status":1})").body, R"("name required")");
  Expect(409, "POST", "/category/", R"({"name":"Books","status":1})");  // the name is unique
  Expect(400, "PUT", "/category/abc", R"({"name":"X","status":1})");
  Expect(400, "PATCH", "/category/" + id, R"({"name":"X"})");  // no Attrs header
  // Attrs names the fields to write. A name that the record lacks is refused, just like a missing
  // header.
  Expect(400, "PATCH", "/category/" + id, R"({"name":"X"})", "admin", {"Attrs: nope"});
  Expect(400, "PATCH", "/category/" + id + "/status/", R"({"status":"high"})");
  // One comparison covers all seven refused writes above, so a write that is meant to succeed must
  // not be put between the snapshot and this line.
  EXPECT_EQ(app_->Row("SELECT COUNT(*), SUM(status), GROUP_CONCAT(name ORDER BY id) FROM categories"), before);

  // The body of a PUT or DELETE is the number of rows it changed.
  EXPECT_EQ(Expect(200, "PUT", "/category/" + id, R"({"name":"Novels","status":2})").body, "1");
  EXPECT_EQ(app_->Row("SELECT name, status, updated_at IS NOT NULL FROM categories WHERE id = " + id), "Novels|2|1");
  // The body also holds status 9, but Attrs lists only name, so the status keeps its 2.
  Expect(200, "PATCH", "/category/" + id, R"({"name":"Poetry","status":9})", "admin", {"Attrs: name"});
  EXPECT_EQ(app_->Row("SELECT name, status FROM categories WHERE id = " + id), "Poetry|2");
  // The status route writes the status alone and passes over the name in the body.
  Expect(200, "PATCH", "/category/" + id + "/status/", R"({"name":"Ignored","status":3})");
  EXPECT_EQ(app_->Row("SELECT name, status FROM categories WHERE id = " + id), "Poetry|3");

  // The soft delete keeps the row, out of every read.
  EXPECT_EQ(Expect(200, "DELETE", "/category/" + id).body, "1");
  // The delete negates the status, 3 becoming -3, so the old value can still be read from the row.
  EXPECT_EQ(app_->Row("SELECT name, status FROM categories WHERE id = " + id), "Poetry|-3");
  Expect(404, "GET", "/category/" + id);
  // A filter on the exact key must not bring the deleted row back either: the list is empty, with
  // status 200.
  EXPECT_EQ(Expect(200, "GET", "/category/?filter=" + Escape("id eq " + id)).body, "[]");
}

TEST_F(App, RecordWithoutStatusIsDeleted) {
  // Tags have no status to negate, so here the delete removes the row itself.
  const std::string id = Create("/tag/", R"({"label":"green"})");
  EXPECT_EQ(app_->Row("SELECT label FROM tags WHERE id = " + id), "green");
  Expect(200, "PATCH", "/tag/" + id, R"({"label":"lime"})", "admin", {"Attrs: label"});
  EXPECT_EQ(app_->Row("SELECT label FROM tags WHERE id = " + id), "lime");
  EXPECT_EQ(Expect(200, "DELETE", "/tag/" + id).body, "1");
  EXPECT_EQ(app_->Row("SELECT COUNT(*) FROM tags WHERE id = " + id), "0");
  Expect(404, "GET", "/tag/" + id);
  // Key 0 is refused as malformed with 400, whereas a well-formed key without a row gives 404 as
  // above.
  Expect(400, "DELETE", "/tag/0");
}

// A text key the application hands out: congruent to appID (1) modulo
// appNum (4), and after a restart continued from the largest such key in
// the table, compared as a number.
TEST_F(App, GeneratedTextKey) {
  // This route only hands out a key and inserts nothing, yet the key is used up: the next call
  // answers the one after it.
  const std::string first = Key(Expect(201, "POST", "/apply/coupon/code/"));
  const std::string second = Key(Expect(201, "POST", "/apply/coupon/code/"));
  EXPECT_EQ(std::stoull(first) % 4, 1u);
  EXPECT_EQ(std::stoull(second), std::stoull(first) + 4);
  // A coupon posted without a code draws from the same sequence, so it gets the key 4 after the
  // last one handed out.
  const std::string code = Create("/coupon/", R"({"discount":5.5})");
  EXPECT_EQ(std::stoull(code), std::stoull(second) + 4);
  // The column shows two decimals, so 5.5 reads back from the database as 5.50.
  EXPECT_EQ(app_->Row("SELECT discount FROM coupons WHERE code = '" + code + "'"), "5.50");
  // A code given by the caller is kept as it is and need not be a number.
  EXPECT_EQ(Create("/coupon/", R"({"code":"SPRING","discount":1.25})"), "SPRING");
  EXPECT_NE(Expect(200, "GET", "/coupon/SPRING").body.find(R"("discount":1.25)"), std::string::npos);
  Expect(404, "GET", "/coupon/WINTER");
  // The body carries no code: the key in the path decides which row is written.
  Expect(200, "PUT", "/coupon/SPRING", R"({"discount":2})");
  EXPECT_EQ(app_->Row("SELECT discount FROM coupons WHERE code = 'SPRING'"), "2.00");
  EXPECT_EQ(Expect(200, "DELETE", "/coupon/SPRING").body, "1");
  EXPECT_EQ(app_->Row("SELECT COUNT(*) FROM coupons WHERE code = 'SPRING'"), "0");

  // As text '97' sorts after '101', and continuing from it would give 101, which is taken.
  // Compared as numbers the largest key is 101, so the next one is 101 + 4 = 105. 'ZZZ' is no
  // number and must not disturb the search. The rows go in behind the application's back, so it
  // has to restart to take them into account.
  app_->Exec("INSERT INTO coupons (code, discount) VALUES ('97', 1), ('101', 1), ('ZZZ', 1)");
  std::string why;
  ASSERT_TRUE(app_->Restart(&why)) << why;
  EXPECT_EQ(Key(Expect(201, "POST", "/apply/coupon/code/")), "105");
}

// A text status is no number to negate: the record is deleted.
TEST_F(App, RecordWithTextStatus) {
  // A review needs a product and a product needs a category, so both are made first and their keys
  // are spliced into the bodies.
  const std::string category = Create("/category/", R"({"name":"Garden","status":1})");
  const std::string product =
      Create("/product/", R"({"categoryID":)" + category + R"(,"sku":"G1","title":"Rake","price":12,"status":1})");
  const std::string id =
      Create("/review/", R"({"productID":)" + product + R"(,"body":"sturdy","status":"new","verified":true})");
  EXPECT_EQ(app_->Row("SELECT product_id, body, status, verified FROM reviews WHERE id = " + id),
            product + "|sturdy|new|1");
  // A bool reads back, and filters.
  EXPECT_NE(Expect(200, "GET", "/review/" + id).body.find(R"("verified":true)"), std::string::npos);
  // This review leaves verified out, and the filter below must find it as false.
  const std::string other = Create("/review/", R"({"productID":)" + product + R"(,"body":"flimsy","status":"new"})");
  // The product key in the filter keeps the result to the two reviews of this test.
  Reply r = Expect(200, "GET", "/review/?filter=" + Escape("verified eq false and productID eq " + product));
  EXPECT_NE(r.body.find("flimsy"), std::string::npos) << r.body;
  EXPECT_EQ(r.body.find("sturdy"), std::string::npos) << r.body;
  // The body field in the request is passed over, as it is for a numeric status; only the status
  // changes.
  Expect(200, "PATCH", "/review/" + id + "/status/", R"({"status":"approved","body":"x"})");
  EXPECT_EQ(app_->Row("SELECT body, status FROM reviews WHERE id = " + id), "sturdy|approved");
  EXPECT_NE(Expect(200, "GET", "/review/" + id).body.find(R"("status":"approved")"), std::string::npos);
  EXPECT_EQ(Expect(200, "DELETE", "/review/" + id).body, "1");
  EXPECT_EQ(app_->Row("SELECT COUNT(*) FROM reviews WHERE id = " + id), "0");
}

// Records that belong to a parent record, and a reference that is refused.
TEST_F(App, SubResource) {
  const std::string category = Create("/category/", R"({"name":"Kitchen","status":1})");
  const std::string product =
      Create("/product/", R"({"categoryID":)" + category + R"(,"sku":"K1","title":"Pan","price":30,"status":1})");
  const std::string order = Create("/order/", R"({"userID":7,"total":30,"status":1})");
  const std::string item =
      Create("/order-item/", R"({"orderID":)" + order + R"(,"productID":)" + product + R"(,"quantity":2})");
  EXPECT_EQ(app_->Row("SELECT order_id, product_id, quantity FROM order_items WHERE id = " + item),
            order + "|" + product + "|2");
  // Order 999999 does not exist, so the insert is refused with 409. The count is taken just before
  // it and shows that no row was left behind.
  const std::string count = Count("order_items");
  Expect(409, "POST", "/order-item/", R"({"orderID":999999,"productID":)" + product + R"(,"quantity":1})");
  EXPECT_EQ(Count("order_items"), count);
  Expect(200, "PUT", "/order-item/" + item,
         R"({"orderID":)" + order + R"(,"productID":)" + product + R"(,"quantity":5})");
  EXPECT_EQ(app_->Row("SELECT quantity FROM order_items WHERE id = " + item), "5");
  // An order item has no status and its row goes, while the order below has one and stays with the
  // status -1.
  Expect(200, "DELETE", "/order-item/" + item);
  EXPECT_EQ(app_->Row("SELECT COUNT(*) FROM order_items WHERE id = " + item), "0");
  Expect(200, "DELETE", "/order/" + order);
  EXPECT_EQ(app_->Row("SELECT status FROM orders WHERE id = " + order), "-1");
}

// Products and tags joined by product_tags, which holds a weight of its own.
TEST_F(App, ManyToManyLinks) {
  const std::string category = Create("/category/", R"({"name":"Hall","status":1})");
  const std::string product =
      Create("/product/", R"({"categoryID":)" + category + R"(,"sku":"H1","title":"Lamp","price":40,"status":1})");
  const std::string t1 = Create("/tag/", R"({"label":"warm"})");
  const std::string t2 = Create("/tag/", R"({"label":"bright"})");
  const std::string t3 = Create("/tag/", R"({"label":"cold"})");
  // Reads the links of one product as tag:weight pairs in tag order, so links to tags 5 and 6 of
  // weight 1 give "5:1,6:1". GROUP_CONCAT over no rows is null, hence the "NULL" expected at the
  // end.
  const std::string links = "SELECT GROUP_CONCAT(CONCAT(tag_id, ':', weight) ORDER BY tag_id) FROM product_tags "
                            "WHERE product_id = " + product;

  EXPECT_EQ(Expect(201, "POST", "/product/" + product + "/tag/", "[" + t1 + "," + t2 + "]").body, "2");
  EXPECT_EQ(app_->Row(links), t1 + ":1," + t2 + ":1") << "a link takes the declared default weight";
  // One key that cannot be linked rolls the whole batch back.
  Expect(409, "POST", "/product/" + product + "/tag/", "[" + t3 + ",999999]");
  // A key of the wrong type is refused with 400 when the body is read, unlike a well-formed key
  // without a row, which gives 409.
  Expect(400, "POST", "/product/" + product + "/tag/", R"(["x"])");
  // Tag t3 was a valid key in the refused batch; had it been kept, it would appear here as a third
  // pair.
  EXPECT_EQ(app_->Row(links), t1 + ":1," + t2 + ":1");

  Reply r = Expect(200, "GET", "/product/" + product + "/tag/");
  EXPECT_NE(r.body.find("warm"), std::string::npos);
  EXPECT_NE(r.body.find("bright"), std::string::npos);
  // The filter names a field of the tag, not of the join record.
  r = Expect(200, "GET", "/product/" + product + "/tag/?filter=" + Escape("label eq 'warm'"));
  EXPECT_EQ(r.body.find("bright"), std::string::npos) << r.body;
  EXPECT_NE(Expect(200, "GET", "/tag/" + t1 + "/product/").body.find("Lamp"), std::string::npos);

  // A key on both sides of the path addresses the join record itself, with its weight, and not the
  // tag.
  r = Expect(200, "GET", "/product/" + product + "/tag/" + t1);
  EXPECT_EQ(r.body, R"({"productID":)" + product + R"(,"tagID":)" + t1 + R"(,"weight":1})");
  Expect(404, "GET", "/product/" + product + "/tag/" + t3);
  Expect(200, "PUT", "/product/" + product + "/tag/" + t1,
         R"({"productID":)" + product + R"(,"tagID":)" + t1 + R"(,"weight":5})");
  EXPECT_EQ(app_->Row(links), t1 + ":5," + t2 + ":1");
  // The same join record is reached from the tag's side, so the weight written through the
  // product's path shows here too.
  EXPECT_NE(Expect(200, "GET", "/tag/" + t1 + "/product/" + product).body.find(R"("weight":5)"), std::string::npos);

  // The body lists the keys to unlink, and the links to other tags stay.
  EXPECT_EQ(Expect(200, "DELETE", "/product/" + product + "/tag/", "[" + t2 + "]").body, "1");
  EXPECT_EQ(app_->Row(links), t1 + ":5");
  EXPECT_EQ(Expect(200, "DELETE", "/tag/" + t1 + "/product/", "[" + product + "]").body, "1");
  EXPECT_EQ(app_->Row(links), "NULL");
}

// The signed-in user's own products, through favorites.
TEST_F(App, UserScopedRoutes) {
  const std::string category = Create("/category/", R"({"name":"Toys","status":1})");
  const std::string p1 =
      Create("/product/", R"({"categoryID":)" + category + R"(,"sku":"T1","title":"Kite","price":9,"status":1})");
  const std::string p2 =
      Create("/product/", R"({"categoryID":)" + category + R"(,"sku":"T2","title":"Ball","price":3,"status":1})");
  // Users 7 and 8 both get the first product and only user 7 the second, which is the difference
  // that the reads below rely on.
  EXPECT_EQ(Expect(201, "POST", "/product/" + p1 + "/user/", "[7,8]").body, "2");
  EXPECT_EQ(Expect(201, "POST", "/product/" + p2 + "/user/", "[7]").body, "1");
  // MIN over the null test is 1 only if created_at is set in all the rows of the product.
  EXPECT_EQ(app_->Row("SELECT GROUP_CONCAT(user_id ORDER BY user_id), MIN(created_at IS NOT NULL) FROM favorites "
                      "WHERE product_id = " + p1),
            "7,8|1");

  // Token "admin" is user 7, "reader" user 8.
  Reply r = Expect(200, "GET", "/my/product/?orderBy=id");
  EXPECT_NE(r.body.find("Kite"), std::string::npos);
  EXPECT_NE(r.body.find("Ball"), std::string::npos);
  r = Expect(200, "GET", "/my/product/", "", "reader");
  EXPECT_NE(r.body.find("Kite"), std::string::npos);
  EXPECT_EQ(r.body.find("Ball"), std::string::npos) << r.body;
  EXPECT_NE(Expect(200, "GET", "/my/product/" + p2).body.find("Ball"), std::string::npos);
  // A product that is not among the caller's favorites is answered as not found, not as forbidden,
  // although it exists.
  Expect(404, "GET", "/my/product/" + p2, "", "reader");
  Expect(400, "GET", "/my/product/x");

  EXPECT_NE(Expect(200, "GET", "/product/" + p1 + "/user/8").body.find(R"("userID":8)"), std::string::npos);
  Expect(404, "GET", "/product/" + p2 + "/user/8");
  // The join record has nothing to update but its keys: nothing changes.
  EXPECT_EQ(Expect(200, "PUT", "/product/" + p1 + "/user/8", R"({"userID":8,"productID":)" + p1 + "}").body, "0");
  // This was user 8's only favorite in this test, so the list of "reader" is empty afterwards.
  EXPECT_EQ(Expect(200, "DELETE", "/product/" + p1 + "/user/", "[8]").body, "1");
  EXPECT_EQ(app_->Row("SELECT GROUP_CONCAT(user_id) FROM favorites WHERE product_id = " + p1), "7");
  EXPECT_EQ(Expect(200, "GET", "/my/product/", "", "reader").body, "[]");
}

TEST_F(App, RefusedCallers) {
  // One tag at least, so that the XML list below has an element to show.
  Create("/tag/", R"({"label":"listed"})");
  // Every refused write in this test is followed by a comparison with this count.
  const std::string tags = Count("tags");
  // An empty token and an unknown one both end in 401: the caller is not known. The 403 answers
  // below are for callers who are known but lack the right.
  EXPECT_EQ(Expect(401, "GET", "/tag/", "", "").body, R"("unauthorized")");
  Expect(401, "POST", "/tag/", R"({"label":"x"})", "");
  Expect(401, "GET", "/tag/", "", "stolen");
  // "reader" holds only the global read right, "writer" only the write
  // right, "nobody" none.
  Expect(200, "GET", "/tag/", "", "reader");
  EXPECT_EQ(Expect(403, "POST", "/tag/", R"({"label":"x"})", "reader").body, R"("forbidden")");
  Expect(403, "GET", "/tag/", "", "writer");
  Expect(403, "GET", "/tag/", "", "nobody");
  Expect(403, "DELETE", "/tag/1", "", "nobody");
  EXPECT_EQ(Count("tags"), tags);

  // The token is good here, so it is the origin alone that gets the request refused, before
  // anything is inserted.
  EXPECT_EQ(Expect(400, "POST", "/tag/", R"({"label":"x"})", "admin", {"Origin: https://example.net"}).body,
            R"("cross origin request blocked")");
  EXPECT_EQ(Count("tags"), tags);
  Reply r = Expect(200, "GET", "/tag/", "", "admin", {"Origin: https://shop.example.com"});
  EXPECT_EQ(r.headers["access-control-allow-origin"], "https://shop.example.com");
  Expect(200, "GET", "/tag/", "", "admin", {"Origin: http://localhost:3000"});

  // A browser sends its preflight request without credentials, so OPTIONS has to be answered
  // without a token.
  r = Expect(204, "OPTIONS", "/tag/1", "", "", {"Origin: https://shop.example.com"});
  EXPECT_EQ(r.headers["access-control-allow-origin"], "https://shop.example.com");
  EXPECT_EQ(r.headers["access-control-allow-methods"], "DELETE, GET, OPTIONS, PATCH, PUT");
  EXPECT_EQ(r.headers["access-control-allow-headers"], "Accept, Authorization, Content-Type, Attrs");
  EXPECT_EQ(r.headers["access-control-max-age"], "86400");
  r = Expect(204, "OPTIONS", "/product/1/tag/", "", "", {"Origin: https://shop.example.com"});
  // The list of methods follows the path: a collection of links offers POST but no PUT or PATCH,
  // and a single tag the other way round.
  EXPECT_EQ(r.headers["access-control-allow-methods"], "DELETE, GET, OPTIONS, POST");

  r = Expect(200, "GET", "/tag/?pageSize=1", "", "admin", {"Accept: application/xml"});
  EXPECT_EQ(r.headers["content-type"], "application/xml");
  // Only the presence of a label element matters, in whatever case its name is written.
  EXPECT_TRUE(std::regex_search(r.body, std::regex("<label>", std::regex::icase))) << r.body;
  Expect(400, "POST", "/tag/", "label=x", "admin", {"Content-Type: text/plain"});
  EXPECT_EQ(Count("tags"), tags);

  EXPECT_NE(Expect(200, "GET", "/config/rbac/").body.find(R"({"key":"tag.read","value":)"), std::string::npos);
  EXPECT_NE(Expect(200, "GET", "/config/rbac/user/right/").body.find("tag.write"), std::string::npos);
}

// A token service that does not answer in time, or not at all: 504 and 502
// without internal addresses, the detail in the application's log.
TEST_F(App, TokenServiceSlowOrDown) {
  // Measured around the whole request. The bound of 15 s leaves a slow machine room above the
  // expected 3 s and still lies well under the 60 s of the service.
  auto start = std::chrono::steady_clock::now();
  Reply r = Expect(504, "GET", "/tag/", "", "slow");
  EXPECT_EQ(r.body, R"("gateway timeout")");
  // The service would answer after 60 s; the lookup ends at 3 s, within the
  // server's write time-out of 4 s (after that no answer could be written).
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));

  const std::string config = app_->Read("config.json");
  std::smatch m;
  // Finds the address of the token service in the configuration. The match points into config, so
  // that string has to stay unchanged as long as m is in use.
  ASSERT_TRUE(std::regex_search(config, m, std::regex(R"(http://127\.0\.0\.1:[0-9]+/verify)")));
  // A port nothing listens on: the application's own, once it is stopped.
  const std::string own = app_->url().substr(app_->url().rfind(':') + 1);
  app_->Write("config.json", std::regex_replace(config, std::regex(m.str()), "http://127.0.0.1:" + own + "/verify"));
  std::string why;
  ASSERT_TRUE(app_->Restart(&why)) << why;
  r = Expect(502, "GET", "/tag/");
  EXPECT_EQ(r.body, R"("bad gateway")");
  // The saved text goes back and the application restarts with it, so that later requests find the
  // token service again; the read below proves that they do.
  app_->Write("config.json", config);
  ASSERT_TRUE(app_->Restart(&why)) << why;
  Expect(200, "GET", "/tag/");

  // The answers held only the short text. The opening bracket after it in the log is where the
  // detail begins.
  const std::string log = app_->log();
  EXPECT_NE(log.find(" 504 gateway timeout ("), std::string::npos) << log;
  EXPECT_NE(log.find(" 502 bad gateway ("), std::string::npos) << log;
}

// SIGTERM ends serve cleanly: it answers what it holds, removes its unix
// socket and exits 0.
TEST_F(App, ServeStopsOnSignal) {
  // A second instance runs in a directory of its own, so that stopping it leaves the application
  // of the other tests running.
  testing_support::TempDir dir;
  std::string config = app_->Read("config.json");
  config = std::regex_replace(config, std::regex(R"("network": "tcp")"), R"("network": "unix")");
  config = std::regex_replace(config, std::regex(R"("addr": "127\.0\.0\.1:[0-9]+")"), R"("addr": "./log/unix.sock")");
  testing_support::WriteFileOrDie(dir / "config.json", config);
  // The configured address is relative to the directory serve is started in, so the test reaches
  // the same socket through dir.
  const std::string socket = dir / "log/unix.sock";
  // The shell waits for serve and reports its exit status.
  const std::string script = "'" + app_->binary() + "' serve >serve.log 2>&1 & pid=$!; echo $pid >serve.pid; "
                             "wait $pid; echo $? >serve.status";
  testing_support::ProcessOptions options;
  options.dir = dir.path();
  // The outer shell puts the script in the background and sends its output away, so this call
  // returns while serve goes on running.
  testing_support::RunProcess({"bash", "-c", "(" + script + ") >/dev/null 2>&1 &"}, options);
  bool up = false;
  // Polls for about 10 s, 100 tries with 100 ms between them. Without -f, curl exits 0 on any HTTP
  // answer, so even a refusal counts as being up.
  for (int i = 0; i < 100 && !up; ++i) {
    up = testing_support::RunProcess({"curl", "-s", "--unix-socket", socket, "http://x/"}).status == 0;
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(up) << testing_support::ReadFileOrDie(dir / "serve.log");
  auto r = testing_support::RunProcess({"curl", "-s", "--unix-socket", socket, "-H", "Authorization: Bearer admin",
                                        "http://x/tag/?pageSize=1"});
  EXPECT_TRUE(r.out.starts_with("[")) << r.out;

  const std::string pid = testing_support::ReadFileOrDie(dir / "serve.pid");
  // The pid file ends with the newline of echo, which must not become part of the argument of
  // kill.
  testing_support::RunProcess({"kill", "-TERM", pid.substr(0, pid.find('\n'))});
  for (int i = 0; i < 100 && !std::filesystem::exists(dir / "serve.status"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(std::filesystem::exists(dir / "serve.status"));
  // A process ended by the signal itself would be reported by the shell as 128 + 15 = 143, so 0
  // means that serve handled SIGTERM and returned normally.
  EXPECT_EQ(testing_support::ReadFileOrDie(dir / "serve.status"), "0\n");
  EXPECT_FALSE(std::filesystem::exists(socket));
  EXPECT_NE(testing_support::ReadFileOrDie(dir / "serve.log").find(" stopped\n"), std::string::npos);
}

// config.json holds the database password and the application key: the
// config command writes it for its owner alone, also over a file others
// could read.
TEST_F(App, ConfigIsWrittenForItsOwnerAlone) {
  testing_support::TempDir dir;
  testing_support::ProcessOptions options;
  options.dir = dir.path();
  const std::string file = dir / "config.json";
  // Gives the permission bits of the file without the bits for its type, so that the result
  // compares directly with an octal mode.
  auto mode = [&] {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st.st_mode & 07777;
  };
  testing_support::ProcessResult r = testing_support::RunProcess({app_->binary(), "config"}, options);
  ASSERT_EQ(r.err, "");
  EXPECT_EQ(mode(), 0600u);
  // Opens the existing file to other readers, so the second run has to narrow the mode again and
  // not merely keep it.
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  r = testing_support::RunProcess({app_->binary(), "config", "-f"}, options);
  ASSERT_EQ(r.err, "");
  EXPECT_EQ(mode(), 0600u);
}

// The named queries, row query, update and delete of the models'
// annotations, which no route serves, through a Go test in the project.
TEST_F(App, NamedOperations) {
  // The test is copied into the project's repository directory, so go compiles it together with
  // that package.
  app_->Write("repository/named_test.go",
              testing_support::ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/tests/e2e/testdata/named_test.go.txt"));
  // The option -count=1 keeps go from answering with a cached result of an earlier run.
  testing_support::ProcessResult r = app_->Go({"test", "-count=1", "./repository"});
  // EXPECT and not ASSERT, so that the copied file is removed even when the test fails.
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  std::filesystem::remove(app_->project() + "/repository/named_test.go");
}

// Every function of every generated request script, run against the
// application with the variables the scripts read (baseUrl, accessToken,
// the keys, the record files): each request succeeds.
TEST_F(App, RequestScripts) {
  // The scripts link the sample keys 1 to 4.
  app_->Exec("INSERT IGNORE INTO categories (id, name, status) VALUES (1, 'c1', 1)");
  // IGNORE passes over keys that exist already, so rows made by other tests do not get in the way.
  // The products refer to category 1, which is why it is inserted first.
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    app_->Exec("INSERT IGNORE INTO tags (id, label) VALUES (" + n + ", 't" + n + "')");
    app_->Exec("INSERT IGNORE INTO products (id, category_id, sku_code, title, status) VALUES (" + n + ", 1, 's', 'p', 1)");
  }
  const std::string category = Create("/category/", R"({"name":"Scripts","status":1})");
  const std::string product =
      Create("/product/", R"({"categoryID":)" + category + R"(,"sku":"S","title":"Script","price":1,"status":1})");
  const std::string order = Create("/order/", R"({"userID":7,"total":1,"status":1})");

  testing_support::TempDir work;
  // Each pair is a file name and its text, written to the working directory of the scripts.
  // References use the category, product and order made above, so that the inserts are not
  // refused.
  const std::string records[][2] = {
      {"category.json", R"({"name":"ScriptCategory","status":1})"},
      {"coupon.json", R"({"discount":3})"},
      {"order.json", R"({"userID":7,"total":2.5,"status":1})"},
      {"orderItem.json", R"({"orderID":)" + order + R"(,"productID":)" + product + R"(,"quantity":1})"},
      {"product.json", R"({"categoryID":)" + category + R"(,"sku":"S2","title":"Script2","price":2,"status":1})"},
      {"productTag.json", R"({"weight":3})"},
      {"favorite.json", "{}"},
      {"review.json", R"({"productID":)" + product + R"(,"body":"ok","status":"new"})"},
      {"tag.json", R"({"label":"script"})"},
      {"_env.bash", "baseUrl=" + app_->url() + "\naccessToken=admin\n"},
  };
  for (const auto& [name, text] : records) testing_support::WriteFileOrDie(work / name, text);
  // Each curl call reports its status on a line of its own.
  const std::string shim = "curl() { command curl -sS -o /dev/null -w 'status %{http_code}\\n' \"$@\"; }; ";
  const std::string dir = app_->project() + "/stub/bash/";
  testing_support::ProcessOptions options;
  options.dir = work.path();

  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".bash") continue;
    ++scripts;
    const std::string script = entry.path().string();
    SCOPED_TRACE(script);
    // Run as written: the list request.
    testing_support::ProcessResult r = testing_support::RunProcess({"bash", script}, options);
    EXPECT_EQ(r.status, 0) << r.err;
    // Looks for a label ending in a colon with a JSON array on the next line, which tells a list
    // from an error text.
    EXPECT_NE(r.out.find(":\n["), std::string::npos) << r.out;

    // Then every function: the record made by create* gives the key of the
    // others; links before the reads of join records, unlinks and deletes
    // last.
    std::vector<std::string> functions, creates, links, reads, unlinks, deletes;
    const std::string text = testing_support::ReadFileOrDie(script);
    std::istringstream source(text);
    for (std::string line; std::getline(source, line);) {
      // Takes only lines whose single space stands before the brace. In "createTag() {" of 13
      // characters the space is at 11, and dropping the last 4 characters leaves createTag. Any
      // line with an earlier space, such as indented code, is passed over.
      if (!line.ends_with("() {") || line.find(' ') != line.size() - 2) continue;
      const std::string f = line.substr(0, line.size() - 4);
      if (f.starts_with("create")) {
        creates.push_back(f);
      } else if (f.starts_with("link")) {
        links.push_back(f);
      } else if (f.starts_with("unLink")) {
        unlinks.push_back(f);
      } else if (f.starts_with("destroy")) {
        deletes.push_back(f);
      } else {
        // Whatever has none of the prefixes above lands here, so updates count as reads and no
        // function is dropped.
        reads.push_back(f);
      }
    }
    // The key for all later calls comes from this one function, so none or several would leave it
    // unclear.
    ASSERT_EQ(creates.size(), 1u);
    r = testing_support::RunProcess(
        {"bash", "-c", "source '" + script + "' none; " + creates[0]}, options);
    ASSERT_EQ(r.status, 0) << r.err;
    // The answer's first line is the key. A text key comes as a JSON string, so its quotes are
    // removed: "13" becomes 13.
    std::string key = r.out.substr(0, r.out.find('\n'));
    key.erase(std::remove(key.begin(), key.end(), '"'), key.end());
    // Without a usable key the remaining requests would fail for a misleading reason, so the test
    // stops here.
    ASSERT_FALSE(key.empty() || key == "0") << r.out;

    const std::string keyName = entry.path().stem() == "coupon" ? "_code" : "_id";
    // The shell function curl from shim takes precedence over the program when the script's
    // functions call it. The variables follow the source command, so they replace values that the
    // script may have set, and 1 is among the sample keys inserted above.
    std::string calls = shim + "source '" + script + "' none; " + keyName + "=" + key + "; _tagID=1; _userID=1; _productID=1; ";
    for (const auto* group : {&links, &reads, &unlinks, &deletes}) {
      // Each call is preceded by its own name in the output, which lets the loop below tell which
      // function a status belongs to.
      for (const std::string& f : *group) calls += "echo " + f + "; " + f + "; ";
    }
    r = testing_support::RunProcess({"bash", "-c", calls}, options);
    EXPECT_EQ(r.status, 0) << r.err;
    std::string function;
    std::istringstream lines(r.out);
    std::string line;
    int requests = 0;
    while (std::getline(lines, line)) {
      // A line that is no status is the name of the function called next.
      if (!line.starts_with("status ")) {
        function = line;
        continue;
      }
      ++requests;
      // The text "status " has 7 characters, so index 7 is the first digit of the code, and all
      // the 2xx codes pass.
      EXPECT_TRUE(line[7] == '2') << function << ": " << line;
    }
    // Each function must have made exactly one request. One that never reached curl prints no
    // status and would otherwise go unnoticed. The create function ran earlier and is not counted.
    EXPECT_EQ(requests, static_cast<int>(links.size() + reads.size() + unlinks.size() + deletes.size()));
  }
  // Guards against a loop that passes because it found no scripts or too few; a change in the
  // number of generated scripts has to be made here too.
  EXPECT_EQ(scripts, 7);
}

}  // namespace
