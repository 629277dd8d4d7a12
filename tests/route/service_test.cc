// The service end to end: a real server on loopback, a real client, and a
// token-verification service of our own that the configuration points at.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/config.h"
#include "middleware/middleware.h"
#include "route/route.h"
#include "support/process.h"
#include "web/application.h"
#include "web/client.h"
#include "web/later.h"
#include "web/log_capture.h"
#include "web/test_server.h"

namespace route {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// What the verification service answers for an accepted token. userRight is a bit mask over the
// configured rights: 3 is read (1) plus write (2), and 4 is admin.
struct Auth {
  uint64_t userID = 0;
  int64_t userRight = 0;
  static constexpr std::string_view kTypeName = "Auth";
  static constexpr auto Fields() {
    return std::tuple{web::Field{"UserID", &Auth::userID, "userID"},
                      web::Field{"UserRight", &Auth::userRight, "userRight"}};
  }
};

// Every token the tests use; none may ever reach a log line.
const char* const kTokens[] = {"tok-read-write", "tok-admin", "tok-expired", "tok-banned",
                               "tok-unknown", "tok-garbage", "tok-echo", "tok-slow"};

// Answers a raw status and body, as a verification service of any make might.
web::Reply Raw(int status, std::string body) {
  // Status and body are captured by copy, because the callback runs after Raw has returned.
  return web::Reply::WithCallback([status, body](web::Response& w, web::Request&) {
    w.WriteHeader(status);
    w.Write(body);
    return base::Error();
  });
}

// Both servers are shared by the whole suite. A call goes from Request() to the service under
// test, which asks the verification service; the handler there chooses its answer by the token.
// Handlers run on server threads while the tests read what they recorded, so mu guards lastAccept
// and held, and the counter is atomic.
class ServiceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    verifier = new web::Application;
    verifierLog = new test::LogCapture;
    verifier->SetLogger(&verifierLog->logger());
    verifier->Get("/authorize/fwkgen", [](web::Ctx& c) -> web::Reply {
      // Counted before the token is looked at, so a lookup that ends in a refusal counts as well.
      ++verifications;
      {
        std::lock_guard<std::mutex> lock(mu);
        lastAccept = std::string(c.Accept());
      }
      std::string_view token = c.BearerToken();
      if (token == "tok-read-write") return Auth{7, 3};
      if (token == "tok-admin") return Auth{1, 4};
      if (token == "tok-expired") return web::ErrUnauthorized;
      if (token == "tok-banned") return Raw(403, "");
      if (token == "tok-unknown") return Raw(404, "");
      if (token == "tok-garbage") return Raw(200, "<html>not json</html>");
      // The body repeats the token on purpose: a later test checks that the log keeps the message
      // but masks the token.
      if (token == "tok-echo") return Raw(400, "\"no such token: tok-echo\"");
      // Held without an answer until the test lets go.
      if (token == "tok-slow") {
        // Gives the thread back at once and leaves the request open. The stored resume is what
        // LetGo() later uses to answer it, and the notification wakes WaitForHeld().
        return web::Reply::Later([](const web::Resume& resume) {
          std::lock_guard<std::mutex> lock(mu);
          held.push_back(resume);
          heldChanged.notify_all();
        });
      }
      return Raw(500, "");
    });
    // Has to be listening before the configuration is written, because its address goes into the
    // auth section.
    verifierServer = new test::TestServer(*verifier);

    // The configuration is read once per process, from the current directory.
    dir = new testing_support::TempDir;
    // The rights are listed out of name order, so the tests can tell that the service sorts them
    // by key.
    testing_support::WriteFileOrDie(
        *dir / "config.json",
        R"({"app": {"domain": "example.com", "appName": "svc"},
            "auth": {"addr": [")" + verifierServer->url("/authorize/fwkgen") + R"("]},
            "rbac": [{"Key": "write", "Value": 2}, {"Key": "read", "Value": 1}, {"Key": "admin", "Value": 4}]})");
    char start[4096];
    ASSERT_NE(::getcwd(start, sizeof start), nullptr);
    // The directory is changed just for the read and restored before the error is asserted, so a
    // failure does not leave the process in the temporary directory.
    ASSERT_EQ(::chdir(dir->path().c_str()), 0);
    base::Error err = config::Init();
    ASSERT_EQ(::chdir(start), 0);
    ASSERT_FALSE(err) << err.message();

    app = new web::Application;
    log = new test::LogCapture;
    app->SetLogger(&log->logger());
    app->SetCORS(middleware::Cors);
    // This is route::Init, which adds the service's own routes, not config::Init from above.
    Init(*app);
    // Routes that ask for rights, which the service's own routes do not.
    auto who = [](web::Ctx& c) -> web::Reply { return std::to_string(c.UserID()); };
    app->Get("/need/admin/", middleware::Chain(who, {4}));
    // Rights 1 and 2 admit a caller with mask 3, while mask 4 shares no bit with either.
    app->Get("/need/read-and-write/", middleware::Chain(who, {1, 2}));
    app->Get("/need/nothing-valid/", middleware::Chain(who, {0}));
    server = new test::TestServer(*app);
  }

  static void TearDownTestSuite() {
    LetGo();  // before the verification service's loop stops
    // Each server goes before the application it serves, and each application before the log it
    // writes to. The service under test goes before the verification service it calls.
    delete server;
    delete app;
    delete log;
    delete verifierServer;
    delete verifier;
    delete verifierLog;
    delete dir;
  }

  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Sends one request and waits for the answer. A failed send is recorded as a test failure and
  // returns an empty response, so the caller's own checks still run.
  static web::ClientResponse Request(const std::string& path, const Headers& headers = {},
                                     web::http::verb method = web::http::verb::get) {
    web::ClientRequest req;
    req.method(method);
    req.version(11);
    // set() replaces a field of the same name, so a name given twice keeps its last value.
    for (const auto& [k, v] : headers) req.set(k, v);
    req.prepare_payload();
    auto url = web::ParseURL(server->url(path));
    EXPECT_TRUE(url.ok());
    auto res = web::DefaultClient().Send(std::move(req), *url);
    EXPECT_TRUE(res.ok()) << res.error().message();
    return res.ok() ? *res : web::ClientResponse{};
  }

  // Waits until the verification service holds `count` slow lookups.
  static bool WaitForHeld(size_t count) {
    std::unique_lock<std::mutex> lock(mu);
    // The wait releases mu, which lets the handler add to held. The minute is just an upper limit:
    // the call returns as soon as the count is reached, and false if it is not.
    return heldChanged.wait_for(lock, std::chrono::seconds(60), [count] { return held.size() >= count; });
  }

  // Answers every held lookup, long after anyone listens.
  static void LetGo() {
    // The list is taken under the lock but finished outside it, so code run by Finish may take mu
    // itself. held is left empty, and a second call, as at tear-down, finds nothing to answer.
    std::vector<web::Resume> resumes;
    {
      std::lock_guard<std::mutex> lock(mu);
      resumes.swap(held);
    }
    for (const web::Resume& r : resumes) r.Finish([] { return web::Reply(web::ErrUnauthorized); });
  }

  static Headers Bearer(const std::string& token, Headers more = {}) {
    more.emplace_back("Authorization", "Bearer " + token);
    return more;
  }

  static inline web::Application* verifier;
  static inline test::LogCapture* verifierLog;
  static inline test::TestServer* verifierServer;
  static inline testing_support::TempDir* dir;
  static inline web::Application* app;
  static inline test::LogCapture* log;
  static inline test::TestServer* server;
  // Runs on through the whole suite, so tests compare it with a value taken beforehand, not with a
  // fixed number.
  static inline std::atomic<int> verifications{0};
  static inline std::mutex mu;
  static inline std::string lastAccept;
  static inline std::vector<web::Resume> held;
  static inline std::condition_variable heldChanged;
};

TEST_F(ServiceTest, WithoutABearerTokenTheAnswerIs401AndNobodyIsAsked) {
  int before = verifications;
  // No header, another scheme, and the right scheme with an empty token: the three are refused
  // before a lookup is made.
  for (const Headers& headers : {Headers{}, Headers{{"Authorization", "Basic dTpw"}}, Headers{{"Authorization", "Bearer "}}}) {
    web::ClientResponse res = Request("/config/rbac/", headers);
    EXPECT_EQ(res.result_int(), 401);
    EXPECT_EQ(res.body(), "\"unauthorized\"\n");
  }
  EXPECT_EQ(verifications, before);
}

TEST_F(ServiceTest, TheCallersRightsAreTheKeysSharingABit) {
  // Mask 3 shares a bit with read (1) and write (2) but not with admin (4), so two keys come back,
  // in name order and not in the order of the configuration.
  web::ClientResponse res = Request("/config/rbac/user/right/", Bearer("tok-read-write"));
  EXPECT_EQ(res.result_int(), 200);
  EXPECT_EQ(res[web::http::field::content_type], "application/json");
  EXPECT_EQ(res.body(), "\"read,write\"\n");
  {
    // The service asks for JSON when it looks up a token. The lock is needed because a server
    // thread writes this string.
    std::lock_guard<std::mutex> lock(mu);
    EXPECT_EQ(lastAccept, "application/json");
  }
  EXPECT_EQ(Request("/config/rbac/user/right/", Bearer("tok-admin")).body(), "\"admin\"\n");
}

TEST_F(ServiceTest, TheRightsListIsEncodedAsTheCallerAccepts) {
  // The JSON form ends with a newline; the XML form has neither a newline nor an element around
  // the list.
  const std::string json = R"([{"Key":"admin","Value":4},{"Key":"read","Value":1},{"Key":"write","Value":2}])" "\n";
  const std::string xml =
      "<Right><Key>admin</Key><Value>4</Value></Right><Right><Key>read</Key><Value>1</Value></Right>"
      "<Right><Key>write</Key><Value>2</Value></Right>";
  struct Case {
    std::string accept;
    std::string contentType;
    std::string body;
  };
  const Case cases[] = {
      {"", "application/json", json},
      {"application/json", "application/json", json},
      {"application/xml", "application/xml", xml},
      // Only an exact name selects an encoding.
      {"application/xml, text/html", "application/json", json},
      {"text/html", "application/json", json},
  };
  for (const Case& c : cases) {
    // An empty accept means that the header is not sent at all, which selects JSON.
    Headers headers = c.accept.empty() ? Bearer("tok-read-write") : Bearer("tok-read-write", {{"Accept", c.accept}});
    web::ClientResponse res = Request("/config/rbac/", headers);
    EXPECT_EQ(res.result_int(), 200) << c.accept;
    EXPECT_EQ(res[web::http::field::content_type], c.contentType) << c.accept;
    EXPECT_EQ(res.body(), c.body) << c.accept;
  }
  web::ClientResponse gob = Request("/config/rbac/", Bearer("tok-read-write", {{"Accept", "application/x-gob"}}));
  EXPECT_EQ(gob[web::http::field::content_type], "application/x-gob");
  // This format is binary, so the test looks for one key name instead of comparing the whole body.
  EXPECT_THAT(gob.body(), HasSubstr("admin"));
}

TEST_F(ServiceTest, OriginsOtherThanTheDomainAndTheDevelopmentServerAreBlocked) {
  struct Case {
    std::string origin;
    int status;
  };
  // The refused origins are near misses: the domain as a mere suffix without a dot before it, a
  // subdomain of localhost, and the domain as the start of a longer host name.
  const Case cases[] = {
      {"https://example.com", 200},
      {"https://app.example.com", 200},
      {"http://localhost:3000", 200},
      {"https://evil-example.com", 400},
      {"https://evil.localhost:3000", 400},
      {"https://example.com.evil.net", 400},
  };
  for (const Case& c : cases) {
    int before = verifications;
    web::ClientResponse res = Request("/config/rbac/user/right/", Bearer("tok-read-write", {{"Origin", c.origin}}));
    EXPECT_EQ(res.result_int(), c.status) << c.origin;
    if (c.status == 200) {
      // The caller's own origin is echoed, not a wildcard or the configured domain.
      EXPECT_EQ(res["Access-Control-Allow-Origin"], c.origin);
      EXPECT_EQ(res.body(), "\"read,write\"\n");
    } else {
      EXPECT_EQ(res.body(), "\"cross origin request blocked\"\n") << c.origin;
      EXPECT_EQ(res.count("Access-Control-Allow-Origin"), 0u) << c.origin;
      EXPECT_EQ(verifications, before) << "a blocked request reached the verification service";
    }
  }
}

TEST_F(ServiceTest, TheVerificationServicesRefusalsBecomeTheAnswer) {
  struct Case {
    std::string token;
    int status;
    ::testing::Matcher<std::string> body;
  };
  // The service's 401, 403 and 404 pass through with this service's own wording. A 200 that cannot
  // be decoded and a 400 both turn into 500.
  const Case cases[] = {
      {"tok-expired", 401, "\"unauthorized\"\n"},
      {"tok-banned", 403, "\"forbidden\"\n"},
      {"tok-unknown", 404, "\"not found\"\n"},
      // An answer that is no answer, and the service's own complaint, are
      // this service's failures: the client learns nothing of them.
      {"tok-garbage", 500, "\"internal error\"\n"},
      {"tok-echo", 500, "\"internal error\"\n"},
  };
  for (const Case& c : cases) {
    web::ClientResponse res = Request("/config/rbac/", Bearer(c.token));
    EXPECT_EQ(res.result_int(), c.status) << c.token;
    EXPECT_THAT(res.body(), c.body) << c.token;
  }
  // The log has the detail: the decoder's complaint, the service's words
  // without the token they echo.
  EXPECT_THAT(log->text(), HasSubstr(" 500 invalid character"));
  // Depends on the tok-echo request in the loop above. The words arrive without their JSON quotes,
  // and the token is replaced by asterisks.
  EXPECT_THAT(log->text(), HasSubstr(" 500 no such token: ***\n"));
}

TEST_F(ServiceTest, RequiredRightsMustShareABitWithTheCallers) {
  struct Case {
    std::string path;
    std::string token;
    int status;
  };
  // Worked through: 3 and 4 have no common bit, hence 403 for read-write on the admin route; 3
  // shares bits with 1 and 2, hence 200; 4 shares none with either, hence 403.
  const Case cases[] = {
      {"/need/admin/", "tok-admin", 200},
      {"/need/admin/", "tok-read-write", 403},
      {"/need/read-and-write/", "tok-read-write", 200},
      {"/need/read-and-write/", "tok-admin", 403},
      // A required right below 1 is never held.
      {"/need/nothing-valid/", "tok-read-write", 403},
  };
  for (const Case& c : cases) {
    web::ClientResponse res = Request(c.path, Bearer(c.token));
    EXPECT_EQ(res.result_int(), c.status) << c.path << " " << c.token;
    if (c.status == 200) {
      // The route answers with the user's ID as a JSON string: 1 for the admin token, 7 for the
      // other.
      EXPECT_EQ(res.body(), c.token == "tok-admin" ? "\"1\"\n" : "\"7\"\n");
    } else {
      EXPECT_EQ(res.body(), "\"forbidden\"\n");
    }
  }
}

TEST_F(ServiceTest, PreflightAnswersWithTheAllowedMethods) {
  // A preflight carries no token, so it has to be answered before authentication would turn it
  // into a 401.
  web::ClientResponse res = Request("/config/rbac/", {{"Origin", "http://localhost:3000"}}, web::http::verb::options);
  EXPECT_EQ(res.result_int(), 204);
  EXPECT_EQ(res["Access-Control-Allow-Origin"], "http://localhost:3000");
  EXPECT_EQ(res["Access-Control-Allow-Methods"], "GET, OPTIONS");
  EXPECT_EQ(res["Access-Control-Allow-Headers"], "Accept, Authorization, Content-Type, Attrs");
  EXPECT_EQ(res["Access-Control-Max-Age"], "86400");
  // The answer differs by origin, so Origin is named here to keep a cache from reusing it for
  // another one.
  EXPECT_EQ(res["Vary"], "Accept-Encoding, Origin");
  // Without an origin there is nothing to allow, and an origin whose
  // requests are refused is allowed nothing either.
  for (const char* origin : {"", "https://evil-example.com", "https://.example.com", "null",
                             "javascript://example.com"}) {
    // The empty entry sends no Origin header at all. The status stays 204 for refused origins too;
    // the missing headers are what tell a browser no.
    res = Request("/config/rbac/", *origin ? Headers{{"Origin", origin}} : Headers{}, web::http::verb::options);
    EXPECT_EQ(res.result_int(), 204) << origin;
    EXPECT_EQ(res.count("Access-Control-Allow-Origin"), 0u) << origin;
    EXPECT_EQ(res.count("Access-Control-Allow-Methods"), 0u) << origin;
    EXPECT_EQ(res.count("Access-Control-Max-Age"), 0u) << origin;
  }
}

// A verification service that keeps many callers waiting holds none of the
// server's threads: requests without a token and with a token it answers
// are served meanwhile, and each waiting one ends with a gateway time-out
// within its own write time-out.
TEST_F(ServiceTest, SlowVerificationsHoldNoThreadOfTheServer) {
  constexpr size_t kSlow = 8;  // four times the server's threads
  // A second server over the same application, so the small thread count and the short time-out do
  // not affect the shared one.
  test::TestServer bounded(*app, {[](web::Server& s) {
                             s.Threads = 2;
                             s.WriteTimeout = std::chrono::seconds(4);
                           }});
  // Connection: close makes the server end the connection after its answer, which
  // readUntilClosed() below relies on.
  const std::string slowRequest =
      "GET /config/rbac/ HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer tok-slow\r\nConnection: close\r\n\r\n";
  std::vector<std::unique_ptr<test::RawClient>> slow;
  for (size_t i = 0; i < kSlow; ++i) {
    slow.push_back(std::make_unique<test::RawClient>(bounded.port()));
    slow.back()->send(slowRequest);
  }
  // Without this wait the quick requests might be served before the slow ones are pending, and the
  // test would show nothing.
  ASSERT_TRUE(WaitForHeld(kSlow)) << "not every slow request reached the verification service";

  test::RawClient anonymous(bounded.port());
  anonymous.send("GET /config/rbac/ HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_THAT(anonymous.readResponse(), StartsWith("HTTP/1.1 401 Unauthorized\r\n"));
  // Unlike the anonymous request, this one needs a lookup of its own, so it also shows that the
  // verification service still answers while it holds eight others.
  test::RawClient admin(bounded.port());
  admin.send("GET /need/admin/ HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer tok-admin\r\n\r\n");
  std::string answer = admin.readResponse();
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_THAT(answer, HasSubstr("\r\n\r\n\"1\"\n"));
  // A wait of zero asks what has arrived by now. It has to come before the four-second time-out,
  // which answers these connections.
  for (const auto& c : slow) EXPECT_FALSE(c->readable(std::chrono::milliseconds(0))) << "answered before the fast ones";

  for (const auto& c : slow) {
    bool closed = false;
    // Sixty seconds is a limit for a hung connection; the 504 is expected after about four.
    answer = c->readUntilClosed(std::chrono::seconds(60), &closed);
    EXPECT_TRUE(closed);
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 504 Gateway Timeout\r\n"));
    EXPECT_THAT(answer, HasSubstr("\r\n\r\n\"gateway timeout\"\n"));
  }
  // The callers already have their 504, so these answers come too late to reach them; this also
  // empties held.
  LetGo();
}

// Runs last in this file: every request above has been logged by now.
TEST_F(ServiceTest, TokensNeverReachTheLog) {
  // Repeats the two failing lookups, so the log has their entries even when this test is run by
  // itself.
  Request("/config/rbac/", Bearer("tok-echo"));
  Request("/config/rbac/", Bearer("tok-garbage"));
  std::string text = log->text();
  // Shows that the failures were logged at all; without it, an empty log would pass the search for
  // tokens.
  EXPECT_THAT(text, HasSubstr("GET /config/rbac/ 500"));
  for (const char* token : kTokens) EXPECT_THAT(text, Not(HasSubstr(token)));
}

}  // namespace
}  // namespace route
