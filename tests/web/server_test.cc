/*
 * Drives a real server over loopback, Unix and TLS sockets and checks status lines, headers,
 * bodies, log lines and time-outs. The fixture registers the routes; a test then starts a
 * TestServer on that application, which runs on a background thread until it goes out of scope.
 * Ordinary exchanges go through curl, while RawClient sends malformed, slow or pipelined bytes and
 * reports whether the peer closed. Tests that need special limits pass them as extra options.
 * Time-out tests set the competing limits far apart, so the elapsed time tells which one fired.
 */
#include "web/server.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "log_capture.h"
#include "test_server.h"
#include "web/application.h"
#include "web/errors.h"

namespace web {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Reply body of the /pair route. The order in Fields() is the order of the JSON keys, which the
// tests compare as text.
struct Pair {
  std::string A;
  std::string B;
  static constexpr std::string_view kTypeName = "Pair";
  static constexpr auto Fields() { return std::tuple{Field{"A", &Pair::A}, Field{"B", &Pair::B}}; }
};

// The shell returns 0 only if curl was found and ran, so tests that need it can skip instead of
// fail.
bool haveCurl() { return std::system("curl --version >/dev/null 2>&1") == 0; }

// Run with the default thread pool and with a single thread, whose
// sessions do without strands.
class ServerTest : public ::testing::TestWithParam<int> {
 protected:
  // The routes are in place before a test body starts its server, so registration does not run
  // alongside request handling.
  ServerTest() {
    app.SetLogger(&log.logger());
    app.Get("/pair/:a/:b", [](Ctx& c) -> Reply {
      return Pair{std::string(c.Param("a")), std::string(c.Param("b"))};
    });
    // The string is sent as a JSON value, so clients get the body back in quotes with a newline
    // after it.
    app.Post("/echo", [](Ctx& c) -> Reply { return std::string(c.Body()); });
    app.Get("/missing", [](Ctx&) -> Reply { return ErrNotFound; });
    app.Get("/boom", [](Ctx&) -> Reply { throw std::runtime_error("kaput"); });
    // The callback writes 64 MiB (64 << 20 bytes), meant to be far more than socket buffers take
    // in, so a client that does not read leaves the write pending.
    app.Get("/big", [](Ctx& c) -> Reply {
      return Reply::WithCallback([](Response& w, Request&) {
        w.SetHeader("Content-Type", "application/octet-stream");
        w.Write(std::string(64 << 20, 'x'));
        return base::Error();
      });
      (void)c;
    });
  }

  // The server settings of this run of the test plus `more`.
  std::vector<Option> options(std::initializer_list<Option> more = {}) {
    // The thread count is copied into the lambda because the option runs later, when the server is
    // being set up on another thread.
    std::vector<Option> all{[threads = GetParam()](Server& s) { s.Threads = threads; }};
    all.insert(all.end(), more.begin(), more.end());
    return all;
  }

  // Members are destroyed in reverse order, so the application goes before the logger whose
  // address it was given. Keep log declared first.
  test::LogCapture log;
  Application app;
};

// The value becomes Server::Threads: 0 selects the default pool and 1 a single thread. The lambda
// only makes readable test names.
INSTANTIATE_TEST_SUITE_P(Threads, ServerTest, ::testing::Values(0, 1), [](const auto& info) {
  return info.param == 1 ? std::string("OneThread") : std::string("Pool");
});

TEST_P(ServerTest, CurlGetsStatusesBodiesAndHeaders) {
  if (!haveCurl()) GTEST_SKIP() << "curl is not installed";
  // As a local of the test body the server is stopped and joined before the fixture's application
  // is destroyed.
  test::TestServer server(app, options());
  std::string out = test::Run("curl -sS -i " + server.url("/pair/x/y%20z"));
  EXPECT_THAT(out, StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_THAT(out, HasSubstr("Content-Type: application/json\r\n"));
  // The body is {"A":"x","B":"y z"}, 19 bytes, plus the newline that ends it. The %20 has been
  // decoded to a space by then.
  EXPECT_THAT(out, HasSubstr("Content-Length: 20\r\n"));
  EXPECT_THAT(out, HasSubstr("\r\n\r\n{\"A\":\"x\",\"B\":\"y z\"}\n"));

  // A POST that succeeds is answered with 201 and not 200. The newline sent by printf comes back
  // escaped inside the string, followed by the real one that ends the body.
  out = test::Run("printf 'hello\\n' | curl -sS -i --data-binary @- " + server.url("/echo"));
  EXPECT_THAT(out, StartsWith("HTTP/1.1 201 Created\r\n"));
  EXPECT_THAT(out, HasSubstr("\"hello\\n\"\n"));

  // A body above curl's 1 KiB threshold goes through "Expect: 100-continue".
  std::string big(200000, 'a');
  std::string file = ::testing::TempDir() + "/body.txt";
  std::ofstream(file) << big;
  auto start = std::chrono::steady_clock::now();
  out = test::Run("curl -sS -o /dev/null -w '%{http_code} %{size_download}' --data-binary @" + file + " " +
                  server.url("/echo"));
  // 200000 letters, two quotes and the final newline make 200003 bytes.
  EXPECT_EQ(out, "201 200003");
  // Without a 100 Continue curl waits about a second before it sends the body anyway, so finishing
  // under 900 ms shows that the server sent the interim answer.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);

  out = test::Run("curl -sS -i " + server.url("/missing"));
  EXPECT_THAT(out, StartsWith("HTTP/1.1 404 Not Found\r\n"));
  EXPECT_THAT(out, HasSubstr("\r\n\r\n\"not found\"\n"));
  out = test::Run("curl -sS -I " + server.url("/pair/a/b"));
  EXPECT_THAT(out, StartsWith("HTTP/1.1 404 Not Found\r\n"));  // HEAD has no route here
  // No route matches here, so the body is plain text. For /missing a callback returned the error,
  // which was sent as a JSON string.
  out = test::Run("curl -sS -i " + server.url("/nothing"));
  EXPECT_THAT(out, HasSubstr("\r\n\r\n404 page not found\n"));
  EXPECT_THAT(log.text(), HasSubstr(" 0 GET /missing 404 not found\n"));
}

TEST_P(ServerTest, KeepAliveServesManyRequestsOnOneConnection) {
  test::TestServer server(app, options());
  test::RawClient c(server.port());
  for (int i = 0; i < 3; ++i) {
    c.send("GET /pair/" + std::to_string(i) + "/b HTTP/1.1\r\nHost: t\r\n\r\n");
    std::string res = c.readResponse();
    EXPECT_THAT(res, StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(res, HasSubstr("{\"A\":\"" + std::to_string(i) + "\""));
  }
  // Pipelined requests are answered in order.
  c.send("GET /pair/p/1 HTTP/1.1\r\nHost: t\r\n\r\nGET /pair/p/2 HTTP/1.1\r\nHost: t\r\n\r\n");
  // readResponse takes the header byte by byte and then exactly Content-Length bytes, so the
  // second answer stays in the socket for the next call.
  EXPECT_THAT(c.readResponse(), HasSubstr("\"B\":\"1\""));
  EXPECT_THAT(c.readResponse(), HasSubstr("\"B\":\"2\""));
  // HTTP/1.0 without keep-alive is closed after the answer.
  c.send("GET /pair/a/b HTTP/1.0\r\n\r\n");
  bool closed = false;
  // The 1.0 request is accepted without a Host field, which a 1.1 request may not omit. The flag
  // tells a real close from two seconds of silence.
  std::string last = c.readUntilClosed(2s, &closed);
  EXPECT_THAT(last, StartsWith("HTTP/1.0 200 OK\r\n"));
  EXPECT_TRUE(closed);
}

TEST_P(ServerTest, UnixSocket) {
  if (!haveCurl()) GTEST_SKIP() << "curl is not installed";
  // The process id keeps parallel test processes apart, and the removal clears a socket file left
  // by an earlier run, which would make the bind fail.
  std::string path = ::testing::TempDir() + "/web-test-" + std::to_string(::getpid()) + ".sock";
  std::filesystem::remove(path);
  {
    test::TestServer server(app, options(), "unix", path);
    EXPECT_EQ(server.address(), path);
    std::string out = test::Run("curl -sS -i --unix-socket " + path + " http://localhost/pair/u/s");
    EXPECT_THAT(out, StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(out, HasSubstr("{\"A\":\"u\",\"B\":\"s\"}"));
    // Stop joins the server thread and returns what the listen call returned. The destructor calls
    // it again, which does nothing more since the thread is no longer joinable.
    EXPECT_EQ(server.Stop(), ErrServerClosed);
  }
  EXPECT_FALSE(std::filesystem::exists(path));  // the socket file goes with the server
}

TEST_P(ServerTest, BadRequestsAreAnsweredAndClosed) {
  // The 4096-byte limit is what the case with an 8000-byte field runs into.
  test::TestServer server(app, options({[](Server& s) { s.MaxHeaderBytes = 4096; }}));
  struct Case {
    std::string request;
    std::string status;
  } cases[] = {
      {"GARBAGE\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
      {"GET /x HTTP/1.1 extra\r\nHost: t\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
      {"GET /x HTTP/1.1\r\nBad Header\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
      {"GET /x HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},  // no Host
      {"GET nope HTTP/1.1\r\nHost: t\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
      {"GET /%zz HTTP/1.1\r\nHost: t\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
      {"GET /x HTTP/2.0\r\nHost: t\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
      {"GET /x HTTP/1.2\r\nHost: t\r\n\r\n", "HTTP/1.1 400 Bad Request\r\n"},
      {"GET /x HTTP/1.1\r\nHost: t\r\nX-Big: " + std::string(8000, 'b') + "\r\n\r\n",
       "HTTP/1.1 431 Request Header Fields Too Large\r\n"},
      {"POST /echo HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: gzip\r\n\r\n", "HTTP/1.1 501 Not Implemented\r\n"},
      {"POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 99999999999\r\n\r\n",
       "HTTP/1.1 413 Request Entity Too Large\r\n"},
  };
  for (const auto& c : cases) {
    // Each case needs its own connection because the server closes it after the error. The 413
    // case sends no body at all: the announced length alone is enough to refuse it.
    test::RawClient client(server.port());
    client.send(c.request);
    bool closed = false;
    std::string got = client.readUntilClosed(2s, &closed);
    EXPECT_THAT(got, StartsWith(c.status)) << c.request.substr(0, 40);
    EXPECT_TRUE(closed) << c.request.substr(0, 40);
  }
  // A good request at the end shows that none of the bad ones harmed the server.
  test::RawClient fine(server.port());
  fine.send("GET /pair/still/up HTTP/1.1\r\nHost: t\r\n\r\n");
  EXPECT_THAT(fine.readResponse(), StartsWith("HTTP/1.1 200 OK\r\n"));
}

// Beast's fields cannot hold 64 KiB; such a field is too large however
// high the header limit is, in the header and in a chunked body's trailer.
TEST_P(ServerTest, FieldsOf64KiBGet431AndServerGoesOn) {
  test::TestServer server(app, options());
  // One byte short of 64 KiB. The requests place it in a field value, twice over in a value, in a
  // field name and in the trailer after a complete chunked body.
  const std::string big(65535, 'a');
  const std::string requests[] = {
      "GET /x HTTP/1.1\r\nHost: t\r\nX: " + big + "\r\n\r\n",
      "GET /x HTTP/1.1\r\nHost: t\r\nX: " + big + big + "\r\n\r\n",
      "GET /x HTTP/1.1\r\nHost: t\r\n" + big + ": v\r\n\r\n",
      "POST /echo HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nz\r\n0\r\nT: " + big +
          "\r\n\r\n",
  };
  for (const std::string& request : requests) {
    test::RawClient client(server.port());
    client.send(request);
    bool closed = false;
    EXPECT_THAT(client.readUntilClosed(2s, &closed), StartsWith("HTTP/1.1 431 Request Header Fields Too Large\r\n"));
    EXPECT_TRUE(closed);
  }
  test::RawClient fine(server.port());
  fine.send("GET /pair/still/up HTTP/1.1\r\nHost: t\r\n\r\n");
  EXPECT_THAT(fine.readResponse(), StartsWith("HTTP/1.1 200 OK\r\n"));
}

// An exception from a callback must stay within its own request: the client gets a 500, the
// connection lives on, and the log line holds the peer address, host, method, path and exception
// text.
TEST_P(ServerTest, ThrowingCallbackGets500AndServerGoesOn) {
  test::TestServer server(app, options());
  test::RawClient c(server.port());
  c.send("GET /boom HTTP/1.1\r\nHost: t\r\n\r\n");
  EXPECT_THAT(c.readResponse(), StartsWith("HTTP/1.1 500 Internal Server Error\r\n"));
  c.send("GET /pair/after/boom HTTP/1.1\r\nHost: t\r\n\r\n");  // same connection still served
  EXPECT_THAT(c.readResponse(), HasSubstr("{\"A\":\"after\""));
  EXPECT_THAT(log.text(), HasSubstr("127.0.0.1:"));
  EXPECT_THAT(log.text(), HasSubstr(" t GET /boom rcv: kaput\n"));
}

TEST_P(ServerTest, SlowHeaderClientIsCutOffByReadHeaderTimeout) {
  test::TestServer server(app, options({[](Server& s) {
    s.ReadHeaderTimeout = 300ms;
    s.ReadTimeout = 5s;
  }}));
  test::RawClient slow(server.port());
  // The request is 85 bytes long, so at 50 ms a byte it would take about 4.2 s: far past the 300
  // ms header limit, yet within the 5 s read limit.
  const std::string request = "GET /pair/a/b HTTP/1.1\r\nHost: t\r\nX-Long: " + std::string(40, 'z') + "\r\n\r\n";
  auto start = std::chrono::steady_clock::now();
  size_t sent = 0;
  // With an error code the write reports a connection closed by the server instead of throwing.
  boost::system::error_code ec;
  for (; sent < request.size(); ++sent) {
    boost::asio::write(slow.socket(), boost::asio::buffer(&request[sent], 1), ec);
    // The poll serves as the 50 ms pause between bytes and ends early when the server answers or
    // closes, as both make the socket readable.
    if (ec || slow.readable(50ms)) break;
  }
  bool closed = false;
  slow.readUntilClosed(2s, &closed);
  EXPECT_TRUE(closed);
  EXPECT_LT(sent, request.size());
  // Well below ReadTimeout, so the shorter header limit must have ended the connection.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);

  // A prompt client on another connection is not held up.
  test::RawClient prompt(server.port());
  prompt.send("GET /pair/a/b HTTP/1.1\r\nHost: t\r\n\r\n");
  EXPECT_THAT(prompt.readResponse(), StartsWith("HTTP/1.1 200 OK\r\n"));
}

TEST_P(ServerTest, ClientThatNeverReadsIsCutOffByWriteTimeout) {
  test::TestServer server(app, options({[](Server& s) { s.WriteTimeout = 500ms; }}));
  test::RawClient lazy(server.port());
  lazy.send("GET /big HTTP/1.1\r\nHost: t\r\n\r\n");
  std::this_thread::sleep_for(1200ms);  // never reads while the server writes

  // With a single server thread this would hang if the stalled write blocked the thread.
  test::RawClient other(server.port());
  other.send("GET /pair/a/b HTTP/1.1\r\nHost: t\r\n\r\n");
  EXPECT_THAT(other.readResponse(), StartsWith("HTTP/1.1 200 OK\r\n"));

  bool closed = false;
  // Data already in the socket buffers can still be read after the cut, so the client sees part of
  // the body before the close.
  std::string got = lazy.readUntilClosed(3s, &closed);
  EXPECT_TRUE(closed);
  EXPECT_LT(got.size(), size_t{64} << 20);  // the response was cut short
}

TEST_P(ServerTest, ThousandIdleConnectionsAreClosedByIdleTimeout) {
  // Must come before the connections are opened: a thousand of them take two thousand descriptors
  // in this process, more than the common soft limit of 1024.
  test::RaiseFileLimit();
  test::TestServer server(app, options({[](Server& s) {
    s.IdleTimeout = 400ms;
    s.ReadTimeout = 10s;
  }}));
  std::vector<std::unique_ptr<test::RawClient>> idle;
  for (int i = 0; i < 1000; ++i) {
    auto c = std::make_unique<test::RawClient>(server.port());
    c->send("GET /pair/a/b HTTP/1.1\r\nHost: t\r\n\r\n");
    idle.push_back(std::move(c));
  }
  // Reading starts only after all requests are sent, so the thousand connections are open
  // together. An answer stays readable even if the server closes the connection meanwhile.
  for (auto& c : idle) ASSERT_THAT(c->readResponse(), StartsWith("HTTP/1.1 200 OK\r\n"));

  // While they sit idle, fresh requests are served.
  test::RawClient fresh(server.port());
  fresh.send("GET /pair/a/b HTTP/1.1\r\nHost: t\r\n\r\n");
  EXPECT_THAT(fresh.readResponse(), StartsWith("HTTP/1.1 200 OK\r\n"));

  // More than twice the idle limit but far below ReadTimeout, so only the idle limit can explain
  // the closes.
  std::this_thread::sleep_for(900ms);
  int closed = 0;
  for (auto& c : idle) {
    bool isClosed = false;
    // Returns at once on a closed connection; the full second is spent only on one that is still
    // open.
    c->readUntilClosed(1000ms, &isClosed);
    closed += isClosed;
  }
  EXPECT_EQ(closed, 1000);
}

TEST_P(ServerTest, IdleTimeoutCountsFromTheLastResponse) {
  test::TestServer server(app, options({[](Server& s) {
    s.IdleTimeout = 300ms;
    s.ReadHeaderTimeout = 5s;
  }}));
  // Requests 200 ms apart keep the connection for well past one idle period.
  test::RawClient c(server.port());
  // Five rounds of 200 ms last about a second, over three idle periods. A timer counted from the
  // start of the connection would cut it off on the way.
  for (int i = 0; i < 5; ++i) {
    c.send("GET /pair/a/b HTTP/1.1\r\nHost: t\r\n\r\n");
    ASSERT_THAT(c.readResponse(), StartsWith("HTTP/1.1 200 OK\r\n")) << "request " << i;
    std::this_thread::sleep_for(200ms);
  }
  auto start = std::chrono::steady_clock::now();
  bool closed = false;
  c.readUntilClosed(2s, &closed);
  EXPECT_TRUE(closed);
  // The last pause has used 200 ms of the 300, so about 100 ms remain. A wait governed by the 5 s
  // header limit would break this bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

TEST_P(ServerTest, TLSServesAndCutsOffSilentClients) {
  if (!haveCurl() || std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no curl or openssl";
  std::string dir = ::testing::TempDir() + "/web-server-tls-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  std::string cmd = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                    "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1 -keyout " +
                    dir + "/key.pem -out " + dir + "/cert.pem 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  TLSConfig tls{dir + "/cert.pem", dir + "/key.pem", "", ""};
  test::TestServer server(app, options({[](Server& s) {
                            s.ReadHeaderTimeout = 300ms;
                            s.IdleTimeout = 300ms;
                          }}),
                          "tcp", "127.0.0.1:0", &tls);
  std::string out = test::Run("curl -sS -i --cacert " + dir + "/cert.pem https://" + server.address() + "/pair/t/s");
  EXPECT_THAT(out, StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_THAT(out, HasSubstr("{\"A\":\"t\",\"B\":\"s\"}"));

  // A client that never starts the handshake is closed by the header time-out.
  test::RawClient silent(server.port());
  // The client sends nothing, so the limit has to cover the time before the handshake too, not
  // just the HTTP header after it.
  auto start = std::chrono::steady_clock::now();
  bool closed = false;
  silent.readUntilClosed(2s, &closed);
  EXPECT_TRUE(closed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
  std::filesystem::remove_all(dir);
}

TEST_P(ServerTest, ServeFilesSendsFilesAndNothingOutsideTheRoot) {
  if (!haveCurl()) GTEST_SKIP() << "curl is not installed";
  std::string root = ::testing::TempDir() + "/web-files-" + std::to_string(::getpid());
  std::filesystem::create_directories(root + "/sub");
  std::ofstream(root + "/sub/a.css") << "body{}";
  std::ofstream(root + "/index.html") << "<p>home</p>";
  // The route is added before the server starts, like those of the fixture.
  app.ServeFiles("/static/*filepath", root);
  test::TestServer server(app, options());
  std::string out = test::Run("curl -sS -i " + server.url("/static/sub/a.css"));
  EXPECT_THAT(out, StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_THAT(out, HasSubstr("Content-Type: text/css; charset=utf-8\r\n"));
  EXPECT_THAT(out, HasSubstr("\r\n\r\nbody{}"));
  // A request for the directory itself is answered with its index.html.
  EXPECT_THAT(test::Run("curl -sS " + server.url("/static/")), "<p>home</p>");
  // Without --path-as-is curl would resolve the ".." parts itself and the server would not see
  // them.
  out = test::Run("curl -sS -i --path-as-is " + server.url("/static/../../../etc/passwd"));
  EXPECT_THAT(out, StartsWith("HTTP/1.1 404 Not Found\r\n"));
  EXPECT_THAT(test::Run("curl -sS -o /dev/null -w '%{http_code}' " + server.url("/static/nope")), "404");
  std::filesystem::remove_all(root);
}

TEST_P(ServerTest, ListenErrorsAreReturned) {
  test::TestServer first(app, options());
  // The first server still holds the port, so the bind fails and the call returns; a successful
  // one would go on serving and block the test.
  EXPECT_THAT(app.ListenAndServe("tcp", first.address()).message(), HasSubstr("bind: "));
  // The network name is refused before the address is looked at, though "x" has no port either.
  EXPECT_EQ(app.ListenAndServe("udp", "x").message(), "listen udp: unknown network udp");
  EXPECT_EQ(app.ListenAndServe("tcp", "nohost").message(), "listen tcp: address nohost: missing port in address");
}

}  // namespace
}  // namespace web
