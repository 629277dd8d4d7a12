// The base of the stand's tests: the stand of this process, which fails the
// test where the suite requires MariaDB and Go and skips it otherwise, and
// calls whose status is checked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/stand.h"
#include "support/mysql_env.h"
#include "support/process.h"

namespace e2e {

class StandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    app_ = Stand::Get(&why);
    if (app_ != nullptr) return;
    if (testing_support::MysqlRequired() || testing_support::HasEnv("FWK_TEST_REQUIRE_GO")) FAIL() << why;
    GTEST_SKIP() << why;
  }

  // A call whose status must be `status`; returns the reply.
  Reply Expect(int status, const std::string& method, const std::string& path, const std::string& body = "",
               const std::string& token = "admin", const std::vector<std::string>& headers = {}) {
    Reply r = app_->Call(method, path, body, token, headers);
    EXPECT_EQ(r.status, status) << token << " " << method << " " << path << " " << body << " -> " << r.body;
    return r;
  }
  // POSTs `body` to `path` (201) and returns the key answered.
  std::string Create(const std::string& path, const std::string& body) { return Key(Expect(201, "POST", path, body)); }
  std::string Count(const std::string& table) { return app_->Row("SELECT COUNT(*) FROM `" + table + "`"); }

  Stand* app_ = nullptr;
};

}  // namespace e2e
