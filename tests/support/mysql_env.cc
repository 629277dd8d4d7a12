/*
 * Collects the database server's settings from environment variables into one record; host and
 * port decide whether there is a server at all, and the other settings may be empty.
 */
#include "support/mysql_env.h"

#include <cstdlib>

namespace testing_support {

namespace {
// getenv returns null for an unset variable, which must not reach std::string, so unset and empty
// read the same.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
}  // namespace

std::optional<MysqlServer> FindMysqlServer() {
  MysqlServer s;
  s.host = Env("FWK_TEST_MYSQL_HOST");
  std::string port = Env("FWK_TEST_MYSQL_PORT");
  if (s.host.empty() || port.empty()) return std::nullopt;
  s.port = std::atoi(port.c_str());
  s.socket = Env("FWK_TEST_MYSQL_SOCKET");
  s.user = Env("FWK_TEST_MYSQL_USER");
  s.password = Env("FWK_TEST_MYSQL_PASSWORD");
  s.native_user = Env("FWK_TEST_MYSQL_NATIVE_USER");
  s.native_password = Env("FWK_TEST_MYSQL_NATIVE_PASSWORD");
  s.ed25519_user = Env("FWK_TEST_MYSQL_ED25519_USER");
  s.ed25519_password = Env("FWK_TEST_MYSQL_ED25519_PASSWORD");
  s.ca = Env("FWK_TEST_MYSQL_CA");
  s.restart = Env("FWK_TEST_MYSQL_RESTART");
  return s;
}

bool MysqlRequired() { return Env("FWK_TEST_REQUIRE_MYSQL") == "1"; }

}  // namespace testing_support
