// Where the throwaway MariaDB server of the test command listens.
#pragma once

#include <optional>
#include <string>

namespace testing_support {

struct MysqlServer {
  std::string host, socket, user, password;
  int port = 0;
  std::string native_user, native_password;
  std::string ed25519_user, ed25519_password;  // empty when the server lacks the plugin
  std::string ca;                              // CA certificate of the server's TLS key
  std::string restart;                         // shell command restarting the server
};

// The server from FWK_TEST_MYSQL_* variables, or nothing when they are absent.
std::optional<MysqlServer> FindMysqlServer();

// True when the suite must not skip database tests (FWK_TEST_REQUIRE_MYSQL=1).
bool MysqlRequired();

}  // namespace testing_support

// Skips the current test when no server is configured, or fails it when the
// suite requires one. Declares `server` in the calling scope.
#define FWK_REQUIRE_MYSQL(server)                                                 \
  auto server##_found = ::testing_support::FindMysqlServer();                    \
  if (!server##_found) {                                                         \
    if (::testing_support::MysqlRequired()) {                                    \
      FAIL() << "FWK_TEST_MYSQL_* is not set but FWK_TEST_REQUIRE_MYSQL=1";      \
    }                                                                            \
    GTEST_SKIP() << "no MariaDB server configured (scripts/test-mariadb)";        \
  }                                                                              \
  const ::testing_support::MysqlServer& server = *server##_found
