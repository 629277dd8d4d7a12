/*
 * Starts a small HTTP service on a local socket and calls it through Do, so a request crosses both
 * the server and the client code. The fixture registers the routes, and the tests wrap its
 * application in a TestServer, then compare the decoded value or the returned error. An error that
 * tests false means success, and the result arrives in the object passed by address.
 * DefaultClient() is shared between the tests: the time-out changed here is put back after use,
 * while the root certificate is added only after the request that must fail without it.
 */
#include "web/client.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "log_capture.h"
#include "support/require.h"
#include "test_server.h"
#include "web/application.h"

namespace web {
namespace {

// The third name of a Field is the JSON key, so the service answers {"userID":42,"userRight":3}
// and the client reads the same keys back.
struct Auth {
  uint64_t userID = 0;
  int64_t userRight = 0;
  static constexpr std::string_view kTypeName = "Auth";
  static constexpr auto Fields() {
    return std::tuple{Field{"UserID", &Auth::userID, "userID"}, Field{"UserRight", &Auth::userRight, "userRight"}};
  }
};

// A token-verification service of the kind the serve command calls.
class ClientTest : public ::testing::Test {
 protected:
  ClientTest() {
    app.SetLogger(&log.logger());
    app.Get("/auth", [](Ctx& c) -> Reply {
      if (c.BearerToken() != "good") return ErrUnauthorized;
      // The client sends this header by default. The check lets a test notice when a `prepare`
      // function has taken the defaults away.
      if (c.Get("Accept") != "application/json") return ErrUnexpected;
      return Auth{42, 3};
    });
    app.Post("/names", [](Ctx& c) -> Reply {
      std::string name;
      if (base::Error err = c.TryParseBody(&name)) return err;
      if (name.empty()) return Invalid("bad name");
      return std::string("created " + name);
    });
    app.Get("/status/:code", [](Ctx& c) -> Reply {
      // The callback runs after the handler has returned, so it keeps its own copy of the code
      // instead of a reference to the context.
      return Reply::WithCallback([code = *c.ParamInt("code")](Response& w, Request&) {
        w.WriteHeader(static_cast<int>(code));
        return base::Error();
      });
    });
    app.Get("/header", [](Ctx& c) -> Reply { return std::string(c.Get("X-Custom")); });
    app.Get("/moved", [](Ctx& c) -> Reply {
      // The target has no host, so the client must resolve it against the address it has just
      // called.
      c.Writer().SetHeader("Location", "/auth");
      return ErrFound;
    });
  }

  // Declared before the application, which logs into it: members are destroyed in reverse order,
  // so the log outlives its user.
  test::LogCapture log;
  Application app;
};

TEST_F(ClientTest, StatusesMapToResultsAndErrors) {
  test::TestServer server(app);
  Auth a;
  ASSERT_FALSE(Do("GET", server.url("/auth"), "good", "", nullptr, &a));
  EXPECT_EQ(a.userID, 42u);
  EXPECT_EQ(a.userRight, 3);
  // A redirect is followed, the credentials with it on the same host.
  Auth b;
  ASSERT_FALSE(Do("GET", server.url("/moved"), "good", "", nullptr, &b));
  EXPECT_EQ(b.userID, 42u);

  EXPECT_EQ(Do("GET", server.url("/auth"), "", "", nullptr, &a), ErrUnauthorized);
  EXPECT_EQ(Do("GET", server.url("/status/403"), "", "", nullptr, &a), ErrForbidden);
  EXPECT_EQ(Do("GET", server.url("/nowhere"), "", "", nullptr, &a), ErrNotFound);
  EXPECT_EQ(Do("GET", server.url("/status/500"), "", "", nullptr, &a), ErrUnexpected);
  // A 204 carries no body, and the client must not report the missing JSON as a decoding error.
  EXPECT_FALSE(Do("GET", server.url("/status/204"), "", "", nullptr, &a));

  std::string created;
  ASSERT_FALSE(Do("POST", server.url("/names"), "", "\"ann\"", nullptr, &created));
  EXPECT_EQ(created, "created ann");
  // The body is the JSON string "", which decodes to an empty name, so the handler refuses it. The
  // default error mapping strips the JSON quotes and the newline from the answer.
  EXPECT_EQ(Do("POST", server.url("/names"), "", "\"\"", nullptr, &created).message(), "bad name");
  int seen = 0;
  // An error handler takes the place of the default mapping. It gets the status and the raw body,
  // hence the quotes and the newline in the expected message.
  auto handler = [&](int status, std::string_view body) {
    seen = status;
    return base::Errorf("handled {}", body);
  };
  EXPECT_EQ(Do("POST", server.url("/names"), "", "\"\"", nullptr, &created, handler).message(),
            "handled \"bad name\"\n");
  EXPECT_EQ(seen, 400);

  // `prepare` replaces the default headers.
  std::string header;
  ASSERT_FALSE(Do("GET", server.url("/header"), "", "",
                  [](ClientRequest& r) { r.set("X-Custom", "yes"); }, &header));
  EXPECT_EQ(header, "yes");
  // Without the JSON "Accept" the service answers 400 "unexpected".
  EXPECT_EQ(Do("GET", server.url("/auth"), "good", "", [](ClientRequest&) {}, &a).message(), "unexpected");
}

TEST_F(ClientTest, TransportAndDecodingErrorsAreReturned) {
  Auth a;
  EXPECT_EQ(Do("GET", "ftp://x/", "", "", nullptr, &a).message(), "unsupported protocol scheme \"ftp\"");
  // Down: a bad gateway whose detail stays out of what a client is told.
  base::Error down = Do("GET", "http://127.0.0.1:1/", "", "", nullptr, &a);
  EXPECT_THAT(down.message(), ::testing::HasSubstr("dial tcp 127.0.0.1:1: "));
  EXPECT_TRUE(down.Is(ErrBadGateway));
  EXPECT_EQ(StatusOf(down), 502);
  EXPECT_EQ(PublicMessage(down), "bad gateway");
  // Too slow: a gateway time-out once the client's time is up.
  boost::asio::io_context io;
  // Port 0 lets the system pick a free port. The socket listens but nothing accepts, so the system
  // completes the connection and the client then waits for an answer that never comes.
  boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  const std::string url = "http://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) + "/";
  DefaultClient().Timeout = std::chrono::milliseconds(300);
  auto start = std::chrono::steady_clock::now();
  base::Error slow = Do("GET", url, "", "", nullptr, &a);
  // Put back before the next request, which would otherwise run under the 300 ms limit too.
  DefaultClient().Timeout = {};
  // The wide margin over 300 ms keeps a slow machine from failing the test, yet still shows that
  // the limit ended the call.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_TRUE(slow.Is(ErrGatewayTimeout)) << slow.message();
  EXPECT_EQ(StatusOf(slow), 504);
  EXPECT_EQ(PublicMessage(slow), "gateway timeout");
  test::TestServer server(app);
  // The request itself succeeds; only the JSON object does not fit an integer, so the error comes
  // from decoding.
  int wrong = 0;
  EXPECT_EQ(Do("GET", server.url("/auth"), "good", "", nullptr, &wrong).message(),
            "json: cannot unmarshal object into Go value of type int32");
}

TEST_F(ClientTest, HTTPS) {
  FWK_REQUIRE_PROGRAM("OPENSSL", "openssl");
  FWK_REQUIRE_PROGRAM("CURL", "curl");
  // The process ID keeps test processes running at the same time from overwriting each other's key
  // and certificate.
  std::string dir = ::testing::TempDir() + "/web-tls-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  std::string cmd = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                    "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout " +
                    dir + "/key.pem -out " + dir + "/cert.pem 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  TLSConfig tls{dir + "/cert.pem", dir + "/key.pem", "", ""};
  test::TestServer server(app, {}, "tcp", "127.0.0.1:0", &tls);
  std::string url = "https://" + server.address() + "/auth";

  Auth a;
  // Not trusted yet: the handshake fails.
  EXPECT_THAT(Do("GET", url, "good", "", nullptr, &a).message(), ::testing::HasSubstr("tls handshake"));
  ASSERT_FALSE(DefaultClient().AddRootCAFile(dir + "/cert.pem"));
  ASSERT_FALSE(Do("GET", url, "good", "", nullptr, &a));
  EXPECT_EQ(a.userID, 42u);
  // The name must match the certificate.
  std::string wrongName = "https://127.0.0.2:" + std::to_string(server.port()) + "/auth";
  EXPECT_TRUE(Do("GET", wrongName, "good", "", nullptr, &a));
  // A second, independent client checks the certificate and the exact bytes of the answer, which
  // Do would hide by decoding them.
  std::string out = test::Run("curl -sS --cacert " + dir + "/cert.pem -H 'Authorization: Bearer good' "
                              "-H 'Accept: application/json' " + url);
  EXPECT_EQ(out, "{\"userID\":42,\"userRight\":3}\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace web
