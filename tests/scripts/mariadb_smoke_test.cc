// The throwaway server that database tests rely on answers every account it
// promises, over TCP, the unix socket and TLS.
#include <gtest/gtest.h>

#include "support/mysql_env.h"
#include "support/process.h"
#include "support/require.h"

namespace {

using testing_support::RunProcess;

// The --no-defaults option has to be the first argument, or the client refuses it, so the
// connection options are added after the fixed ones. With -N and -B the output is bare
// tab-separated rows without a header, which lets the tests compare it exactly.
std::vector<std::string> Client(const std::vector<std::string>& connection, const std::string& sql) {
  std::vector<std::string> argv = {"mariadb", "--no-defaults", "-N", "-B"};
  argv.insert(argv.end(), connection.begin(), connection.end());
  argv.push_back("-e");
  argv.push_back(sql);
  return argv;
}

TEST(ThrowawayMariadb, AnswersOverTcpSocketAndTls) {
  FWK_REQUIRE_MYSQL(server);
  const std::string port = std::to_string(server.port);
  auto tcp = RunProcess(Client({"-h", server.host, "-P", port, "-u", server.user,
                                "-p" + server.password},
                               "SELECT CONCAT('ok ', CURRENT_USER())"));
  EXPECT_EQ(tcp.status, 0) << tcp.err;
  // CURRENT_USER() gives the account the server matched, not the name the client sent, so this
  // also checks that the host part is the wildcard.
  EXPECT_EQ(tcp.out, "ok root@%\n");

  auto socket = RunProcess(Client({"-S", server.socket, "-u", server.native_user,
                                   "-p" + server.native_password},
                                  "SELECT 1"));
  EXPECT_EQ(socket.status, 0) << socket.err;
  EXPECT_EQ(socket.out, "1\n");

  auto tls = RunProcess(Client({"-h", server.host, "-P", port, "-u", server.user,
                                "-p" + server.password, "--ssl", "--ssl-ca=" + server.ca},
                               "SHOW STATUS LIKE 'Ssl_cipher'"));
  EXPECT_EQ(tls.status, 0) << tls.err;
  // The row is name, tab, value; an empty value means the session is not encrypted. Empty output
  // would pass this comparison too, so the status check is what rules out a failed run.
  EXPECT_NE(tls.out, "Ssl_cipher\t\n");

  // Shows that the server really checks passwords, so the successful logins above mean something.
  auto wrong = RunProcess(Client({"-h", server.host, "-P", port, "-u", server.user, "-pwrong"},
                                 "SELECT 1"));
  EXPECT_NE(wrong.status, 0);
}

// The ed25519 plugin ships with the server package; the account is missing
// only when the plugin failed to load.
TEST(ThrowawayMariadb, HasAnEd25519Account) {
  FWK_REQUIRE_MYSQL(server);
  FWK_REQUIRE("MYSQL", !server.ed25519_user.empty(), "the test server has no ed25519 account (plugin not loaded)");
  auto ed = RunProcess(Client({"-h", server.host, "-P", std::to_string(server.port), "-u", server.ed25519_user,
                               "-p" + server.ed25519_password},
                              "SELECT CURRENT_USER()"));
  EXPECT_EQ(ed.status, 0) << ed.err;
  EXPECT_EQ(ed.out, server.ed25519_user + "@%\n");
}

}  // namespace
