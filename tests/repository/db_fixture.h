// A fresh database on the throwaway server for each test, a project whose
// config.json names it, and an administrator connection to look inside.
#pragma once

#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sqldb/db.h"
#include "support/mysql_env.h"
#include "support/project.h"

namespace db_test {

// The rows of a query as text, one string per row with columns joined by
// "|" (NULL as "NULL").
inline std::vector<std::string> Rows(sqldb::DB& db, const std::string& query, const sqldb::Args& args = {}) {
  std::vector<std::string> out;
  base::Result<sqldb::Rows> rows = db.Query(query, args);
  EXPECT_TRUE(rows.ok()) << query << ": " << rows.error().message();
  if (!rows.ok()) return out;
  while (rows->Next()) {
    std::string line;
    for (const sqldb::Value& v : rows->Values()) {
      if (!line.empty()) line += "|";
      std::string text = "NULL";
      if (!std::holds_alternative<sqldb::Null>(v)) {
        EXPECT_FALSE(sqldb::ConvertAssign(&text, v));
      }
      line += text;
    }
    out.push_back(line);
  }
  EXPECT_FALSE(rows->Err()) << rows->Err().message();
  return out;
}

inline std::string UniqueName(const std::string& prefix) {
  static std::atomic<int> counter{0};
  return prefix + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

// The config.json of a project on `server`, for `database` and the
// application account `username`/`password`; `write_host` replaces the
// write host's address when set.
inline std::string ConfigJson(const testing_support::MysqlServer& server, const std::string& database,
                              const std::string& username, const std::string& password,
                              const std::string& write_host = "") {
  const std::string port = std::to_string(server.port);
  auto quoted = [](const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out + "\"";
  };
  return R"({"app": {"timeLocation": "UTC"}, "database": {"driver": "mysql", "database": )" + quoted(database) +
         R"(, "username": )" + quoted(username) + R"(, "password": )" + quoted(password) +
         R"(, "charset": "utf8mb4", "collation": "utf8mb4_general_ci", "write": {"host": )" +
         quoted(write_host.empty() ? server.host : write_host) + R"(, "port": )" + port +
         R"(}, "read": [{"host": )" + quoted(server.host) + R"(, "port": )" + port + "}]}}";
}

inline std::shared_ptr<sqldb::DB> Connect(const testing_support::MysqlServer& server, const std::string& user,
                                          const std::string& password, const std::string& database = "") {
  auto db = sqldb::Open("mysql", user + ":" + password + "@tcp(" + server.host + ":" + std::to_string(server.port) +
                                     ")/" + database + "?parseTime=true");
  EXPECT_TRUE(db.ok()) << db.error().message();
  return db.ok() ? *db : nullptr;
}

// Each test gets its own database, dropped afterwards, and a project whose
// config.json reaches it with the administrator's account.
class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = testing_support::FindMysqlServer();
    if (!server_) {
      if (testing_support::MysqlRequired()) FAIL() << "FWK_TEST_MYSQL_* is not set but FWK_TEST_REQUIRE_MYSQL=1";
      GTEST_SKIP() << "no MariaDB server configured (scripts/test-mariadb)";
    }
    database_ = UniqueName("fwk_db_");
    admin_ = Connect(*server_, server_->user, server_->password);
    ASSERT_TRUE(admin_);
    auto created = admin_->Exec("CREATE DATABASE `" + database_ + "`");
    ASSERT_TRUE(created.ok()) << created.error().message();
    db_ = Connect(*server_, server_->user, server_->password, database_);
    ASSERT_TRUE(db_);
    project_.Write("config.json", ConfigJson(*server_, database_, server_->user, server_->password));
  }
  void TearDown() override {
    if (db_) db_->Close();
    if (admin_) {
      admin_->Exec("DROP DATABASE IF EXISTS `" + database_ + "`");
      admin_->Close();
    }
  }

  // A statement in the test's database.
  void Admin(const std::string& statement) {
    auto r = db_->Exec(statement);
    ASSERT_TRUE(r.ok()) << statement << ": " << r.error().message();
  }
  // A query in the test's database.
  std::vector<std::string> Query(const std::string& query, const sqldb::Args& args = {}) {
    return Rows(*db_, query, args);
  }
  // The table names of the test's database, in name order.
  std::vector<std::string> Tables() {
    return Query("SELECT TABLE_NAME FROM information_schema.tables WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME",
                 {database_});
  }
  // Runs `fwkgen db ARGS...` in the project and expects it to be silent.
  void Db(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"db"};
    all.insert(all.end(), args.begin(), args.end());
    testing_support::ProcessResult r = project_.Fwkgen(all);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "") << "db " << (args.empty() ? "" : args[0]);
  }
  // Runs `fwkgen db ARGS...` and returns what it reported (a failure ends
  // the process with status 1).
  std::string DbError(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"db"};
    all.insert(all.end(), args.begin(), args.end());
    testing_support::ProcessResult r = project_.Fwkgen(all);
    EXPECT_EQ(r.status, r.err.empty() ? 0 : 1);
    return r.err;
  }

  std::optional<testing_support::MysqlServer> server_;
  std::string database_;
  std::shared_ptr<sqldb::DB> admin_;  // no database selected
  std::shared_ptr<sqldb::DB> db_;     // in the test's database
  testing_support::Project project_;
};

}  // namespace db_test
