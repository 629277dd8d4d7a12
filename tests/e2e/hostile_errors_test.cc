// The application made from examples/shop against requests that go wrong:
// writes the stored records refuse, malformed orderings, a database out of
// reach, more clients than database connections. Each answer says whose
// fault it was (409, 400, 503) in words of the application's own; the
// server's messages, keys and addresses go to the log only.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <regex>
#include <thread>

#include "e2e/stand_test.h"
#include "repository/db_fixture.h"

namespace {

using e2e::Escape;
using e2e::Key;
using e2e::Reply;
using e2e::Stand;

class Refusals : public e2e::StandTest {
 protected:
  // A call whose status must be `status`, and whose body shows nothing of
  // the database: no server message, key, constraint or address.
  Reply Expect(int status, const std::string& method, const std::string& path, const std::string& body = "",
               const std::vector<std::string>& headers = {}) {
    Reply r = app_->Call(method, path, body, "admin", headers);
    EXPECT_EQ(r.status, status) << method << " " << path << " " << body << " -> " << r.body;
    EXPECT_FALSE(std::regex_search(r.body, Internals())) << method << " " << path << " -> " << r.body;
    return r;
  }
  std::string Create(const std::string& path, const std::string& body) { return Key(Expect(201, "POST", path, body)); }

  static const std::regex& Internals() {
    static const std::regex internals("Error [0-9]|Duplicate|CONSTRAINT|udx_|fk_|`|dial |127\\.0\\.0\\.1|syntax");
    return internals;
  }

};

TEST_F(Refusals, RefusedWritesAre409NamingTheField) {
  const std::string category = Create("/category/", R"({"name":"Hostile","status":1})");
  const std::string other = Create("/category/", R"({"name":"Friendly","status":1})");
  const std::string categories = app_->Row("SELECT GROUP_CONCAT(name ORDER BY id) FROM categories");
  EXPECT_EQ(Expect(409, "POST", "/category/", R"({"name":"Hostile","status":1})").body, R"("name already exists")");
  EXPECT_EQ(Expect(409, "PUT", "/category/" + other, R"({"name":"Hostile","status":1})").body,
            R"("name already exists")");
  EXPECT_EQ(Expect(409, "PATCH", "/category/" + other, R"({"name":"Hostile"})", {"Attrs: name"}).body,
            R"("name already exists")");
  EXPECT_EQ(app_->Row("SELECT GROUP_CONCAT(name ORDER BY id) FROM categories"), categories);

  const std::string product =
      Create("/product/", R"({"categoryID":)" + category + R"(,"sku":"H1","title":"Vice","price":5,"status":1})");
  EXPECT_EQ(Expect(409, "POST", "/order-item/", R"({"orderID":999999,"productID":)" + product + R"(,"quantity":1})")
                .body,
            R"("orderID refers to a missing record")");
  EXPECT_EQ(Expect(409, "POST", "/product/", R"({"categoryID":999999,"sku":"H2","title":"x","status":1})").body,
            R"("categoryID refers to a missing record")");

  // Links, written in a transaction to the join table.
  const std::string tag = Create("/tag/", R"({"label":"hostile"})");
  Expect(201, "POST", "/product/" + product + "/tag/", "[" + tag + "]");
  EXPECT_EQ(Expect(409, "POST", "/product/" + product + "/tag/", "[" + tag + "]").body,
            R"("productID, tagID already exists")");
  EXPECT_EQ(Expect(409, "POST", "/product/" + product + "/tag/", "[999999]").body,
            R"("tagID refers to a missing record")");
  // A record still referenced is not deleted.
  EXPECT_EQ(Expect(409, "DELETE", "/tag/" + tag).body, R"("still referenced by productTag.tagID")");
  EXPECT_EQ(app_->Row("SELECT COUNT(*) FROM tags WHERE id = " + tag), "1");
  EXPECT_EQ(app_->Row("SELECT COUNT(*) FROM product_tags WHERE product_id = " + product), "1");

  // The log has what the server said, on one line with the answer.
  const std::string log = app_->log();
  EXPECT_TRUE(std::regex_search(log, std::regex(" POST /category/ 409 name already exists \\(Error 1062 .*"
                                                "'udx_categories_name'\\)\n")))
      << log;
  EXPECT_NE(log.find(" DELETE /tag/" + tag + " 409 still referenced by productTag.tagID (Error 1451 "),
            std::string::npos);
}

TEST_F(Refusals, OrderingsAreReadBeforeAnySql) {
  const std::string a = Create("/category/", R"({"name":"Ord A","status":1})");
  const std::string b = Create("/category/", R"({"name":"Ord B","status":1})");
  const std::string filter = "&filter=" + Escape("name like 'Ord %'");
  struct Case {
    std::string orderBy;
    int status;
    std::string first;  // the key listed first, for a 200
  } cases[] = {
      {"id DESC", 200, b},
      {"name Asc, id desc", 200, a},
      {"id desc, , ,", 400, ""},
      {"id,", 400, ""},
      {"desc", 400, ""},
      {"id asc desc", 400, ""},
      {"id id", 400, ""},
      {"nope", 400, ""},
      {"id;drop table categories", 400, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orderBy);
    Reply r = Expect(c.status, "GET", "/category/?orderBy=" + Escape(c.orderBy) + filter);
    if (c.status == 400) {
      EXPECT_EQ(r.body, R"("invalid orderBy")");
    } else {
      EXPECT_TRUE(r.body.starts_with(R"([{"id":)" + c.first + ",")) << r.body;
    }
  }
  EXPECT_EQ(app_->log().find("1064"), std::string::npos) << "an ordering reached the server";
}

// The database's port closed: every request that needs it is 503, and
// the detail is in the log.
TEST_F(Refusals, DatabaseOutOfReachIs503) {
  const std::string config = app_->Read("config.json");
  const std::regex port("(\"port\": )[0-9]+");
  ASSERT_TRUE(std::regex_search(config, port));
  app_->Write("config.json", std::regex_replace(config, port, "$011"));  // nothing listens on port 1
  std::string why;
  ASSERT_TRUE(app_->Restart(&why)) << why;
  EXPECT_EQ(Expect(503, "GET", "/category/").body, R"("service unavailable")");
  EXPECT_EQ(Expect(503, "POST", "/category/", R"({"name":"Unreached","status":1})").body,
            R"("service unavailable")");
  EXPECT_EQ(Expect(503, "GET", "/category/1").body, R"("service unavailable")");
  EXPECT_EQ(Expect(503, "POST", "/apply/coupon/code/").body, R"("service unavailable")");
  app_->Write("config.json", config);
  ASSERT_TRUE(app_->Restart(&why)) << why;
  Expect(200, "GET", "/category/");
  EXPECT_EQ(app_->Row("SELECT COUNT(*) FROM categories WHERE name = 'Unreached'"), "0");

  const std::string log = app_->log();
  EXPECT_NE(log.find(" GET /category/ 503 service unavailable (dial tcp 127.0.0.1:1: connect: connection refused)"),
            std::string::npos)
      << log;
}

// One GET over a socket of its own: the status and the body.
std::pair<int, std::string> Get(int port, const std::string& path, std::latch& start) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  timeval limit{60, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  start.arrive_and_wait();  // every client at once
  std::string data;
  const std::string request = "GET " + path +
                              " HTTP/1.1\r\nHost: shop\r\nAuthorization: Bearer admin\r\nConnection: close\r\n\r\n";
  if (connected && ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    char buf[4096];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  const int status = data.starts_with("HTTP/1.1 ") ? std::atoi(data.c_str() + 9) : 0;
  const size_t body = data.find("\r\n\r\n");
  return {status, body == std::string::npos ? data : data.substr(body + 4)};
}

// Far more clients at once than the pools have connections: each waits its
// turn and is answered 200 (503 only when its turn did not come within the
// write time-out). The application never holds more connections than its
// pools allow, so the server never runs out and its administrator still
// gets in meanwhile.
TEST_F(Refusals, MoreClientsThanConnectionsWaitTheirTurn) {
  for (int i = 0; i < 30; ++i) {
    Create("/product/", R"({"categoryID":)" + Create("/category/", R"({"name":"Crowd )" + std::to_string(i) +
                                                                      R"(","status":1})") +
                            R"(,"sku":"C","title":"Crowded","price":1,"status":1})");
  }
  std::optional<testing_support::MysqlServer> server = testing_support::FindMysqlServer();
  ASSERT_TRUE(server);
  const int port = std::stoi(app_->url().substr(app_->url().rfind(':') + 1));

  // An administrator arriving while the clients are served, again and
  // again, on a new connection each time; each counts the application's.
  const std::string count = "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE USER = '" +
                            app_->databaseUser() + "'";
  std::atomic<bool> loaded{true};
  int adminVisits = 0, adminRefusals = 0, mostConnections = 0;
  std::string adminError;
  std::thread admin([&] {
    while (loaded) {
      std::shared_ptr<sqldb::DB> db = db_test::Connect(*server, server->user, server->password);
      base::Result<sqldb::Rows> rows = db ? db->Query(count) : base::Result<sqldb::Rows>(base::Error("no pool"));
      if (rows.ok() && rows->Next()) {
        ++adminVisits;
        std::string n;
        if (!sqldb::ConvertAssign(&n, rows->Values().at(0))) mostConnections = std::max(mostConnections, std::stoi(n));
      } else {
        ++adminRefusals;
        adminError = rows.ok() ? "no row" : rows.error().message();
      }
      if (db) db->Close();
    }
  });

  constexpr int kClients = 400;
  std::latch start(kClients);
  std::vector<std::pair<int, std::string>> answers(kClients);
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&, i] { answers[i] = Get(port, "/product/?pageSize=20", start); });
  }
  for (std::thread& t : clients) t.join();
  loaded = false;
  admin.join();

  int ok = 0;
  for (const auto& [status, body] : answers) {
    if (status == 200) {
      ++ok;
    } else if (status == 503) {
      EXPECT_EQ(body, "\"service unavailable\"\n");
    } else {
      ADD_FAILURE() << status << " " << body;
    }
  }
  EXPECT_GT(ok, 0);
  EXPECT_EQ(adminRefusals, 0) << adminError;
  EXPECT_GT(adminVisits, 0);
  // The write pool and the read pool, 10 connections each by default.
  EXPECT_LE(mostConnections, 20);
  EXPECT_EQ(app_->log().find("1040"), std::string::npos) << "the server ran out of connections";
}

}  // namespace
