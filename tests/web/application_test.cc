/*
 * Drives web::Application with made-up requests and checks the response and the log line each one
 * leaves. Handlers return a Reply holding a value, an error, a callback or work that ends later,
 * and ServeHTTP turns it into status, headers and body. Most tests register routes on the
 * fixture's app, call serve and compare the results exactly. The cases run from plain values and
 * errors through exceptions, gob, preflights and route mistakes to pooled contexts and deferred
 * replies.
 */
#include "web/application.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio/post.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_request.h"
#include "log_capture.h"
#include "web/errors.h"
#include "web/gob.h"
#include "web/later.h"

namespace web {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A value type for replies and bodies. Fields() pairs each name with a member pointer, and the
// encoded JSON shows the members under those names and in that order.
struct Item {
  std::string Name;
  int64_t Count = 0;
  static constexpr std::string_view kTypeName = "Item";
  static constexpr auto Fields() {
    return std::tuple{Field{"Name", &Item::Name}, Field{"Count", &Item::Count}};
  }
};

class ApplicationTest : public ::testing::Test {
 protected:
  // The app keeps a pointer to the logger of log. log is declared before app, so it is destroyed
  // after it and the pointer stays valid for the app's whole life.
  ApplicationTest() { app.SetLogger(&log.logger()); }

  // Runs one request through the application and returns the finished response. Tests inspect the
  // result right away, even for deferred replies, so ServeHTTP must not return before the reply is
  // written.
  Response serve(std::string_view method, std::string_view target,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> headers = {},
                 std::string body = "") {
    Request r = test::MakeRequest(method, target, headers, std::move(body));
    Response w;
    app.ServeHTTP(w, r);
    return w;
  }

  test::LogCapture log;
  Application app;
};

TEST_F(ApplicationTest, ValuesAndEmptyRepliesGetTheirStatus) {
  app.Get("/items/:name/:count", [](Ctx& c) -> Reply {
    return Item{std::string(c.Param("name")), *c.ParamInt("count")};
  });
  app.Post("/items", [](Ctx&) -> Reply { return Item{"new", 1}; });
  app.Delete("/items/:name", [](Ctx&) -> Reply { return {}; });

  // The path is unescaped before the parameter is handed out, so a%20b arrives as "a b".
  Response got = serve("GET", "/items/a%20b/7");
  EXPECT_EQ(got.status(), 200);
  EXPECT_EQ(got.body(), "{\"Name\":\"a b\",\"Count\":7}\n");
  EXPECT_EQ(got.GetHeader("Content-Type"), "application/json");

  // The handlers set no status themselves: a value gives 200 for GET and 201 for POST, and an
  // empty reply gives 204.
  EXPECT_EQ(serve("POST", "/items").status(), 201);
  Response deleted = serve("DELETE", "/items/x");
  EXPECT_EQ(deleted.status(), 204);
  EXPECT_EQ(deleted.body(), "");
  // Successful requests leave no log line.
  EXPECT_EQ(log.text(), "");
}

// Client errors are answered with their own text; server errors, and any
// error the framework does not know, with their kind alone, the detail only
// in the log line.
TEST_F(ApplicationTest, ErrorsBecomeStatusesWithTheMessageAndALogLine) {
  // One error, the status it must map to and the text the client may see. Wrapping does not hide
  // the kind: the wrapped ErrNotFound still gives 404 and its longer message, while the wrapped
  // ErrBadGateway gives 502 and only the kind's text.
  struct Case {
    base::Error error;
    int status;
    std::string body;  // the error's message when empty
  } cases[] = {
      {ErrNotFound, 404, ""},
      {ErrUnauthorized, 401, ""},
      {ErrForbidden, 403, ""},
      {ErrMovedPermanently, 301, ""},
      {ErrFound, 302, ""},
      {ErrTemporaryRedirect, 307, ""},
      {ErrPermanentRedirect, 308, ""},
      {ErrNotImplemented, 501, ""},
      {ErrMethodNotAllowed, 400, ""},
      {ErrContentTypeNotSupported, 415, ""},
      {ErrCrossOriginRequestBlocked, 400, ""},
      {ErrUnexpected, 400, ""},
      {ErrInternal, 500, ""},
      {base::Wrapf(ErrNotFound, "user 7"), 404, ""},
      {base::Wrapf(ErrBadGateway, "dial tcp 10.0.0.2:443: connection refused"), 502, "bad gateway"},
      {base::Error("open /etc/fwkgen/keys: permission denied"), 500, "internal error"},
      {ErrCallback, 500, "internal error"},  // without a callback to call
  };
  for (const auto& c : cases) {
    // Each case gets a fresh application and log, so the log comparison below sees exactly one
    // line.
    Application a;
    test::LogCapture l;
    a.SetLogger(&l.logger());
    a.Get("/x", [&](Ctx& ctx) -> Reply {
      // The first number reappears in the log line, after the host; requests that never call Init
      // show 0 there.
      ctx.Init(9, 3);
      return c.error;
    });
    Request r = test::MakeRequest("GET", "/x");
    Response w;
    a.ServeHTTP(w, r);
    EXPECT_EQ(w.status(), c.status) << c.error.message();
    // The body is the message as a JSON string, hence the quotes and the newline.
    EXPECT_EQ(w.body(), "\"" + (c.body.empty() ? c.error.message() : c.body) + "\"\n");
    // The log gets the full message even where the client was sent only the kind.
    EXPECT_EQ(l.text(), "192.0.2.1:1234 example.test 9 GET /x " + std::to_string(c.status) + " " +
                            c.error.message() + "\n");
  }
}

TEST_F(ApplicationTest, ErrorBodyFollowsTheNegotiatedEncoding) {
  app.Get("/x", [](Ctx& c) -> Reply {
    // The type is set before the error is returned, and the error text is then encoded as XML just
    // as a value would be.
    c.SetContentType("application/xml");
    return ErrNotFound;
  });
  Response got = serve("GET", "/x");
  EXPECT_EQ(got.status(), 404);
  EXPECT_EQ(got.body(), "<string>not found</string>");
  EXPECT_EQ(got.GetHeader("Content-Type"), "application/xml");
}

TEST_F(ApplicationTest, AValueThatCannotBeEncodedIsNotASuccess) {
  app.Get("/x", [](Ctx& c) -> Reply {
    // The string cannot be encoded for this type, so the usual 200 must not be sent. The answer
    // falls back to plain text, without the quotes of a JSON string.
    c.SetContentType("application/octet-stream");
    return std::string("data");
  });
  Response got = serve("GET", "/x");
  EXPECT_EQ(got.status(), 501);
  EXPECT_EQ(got.body(), "not implemented");
  EXPECT_EQ(got.GetHeader("Content-Type"), "text/plain; charset=utf-8");
}

TEST_F(ApplicationTest, CallbackRepliesWriteTheResponseThemselves) {
  app.Get("/ok", [](Ctx&) -> Reply {
    return Reply::WithCallback([](Response& w, Request&) -> base::Error {
      w.WriteHeader(202);
      w.Write("custom");
      return {};
    });
  });
  app.Get("/fails", [](Ctx&) -> Reply {
    // This callback fails before it has written anything, so a 500 can still be sent; the cause
    // appears only in the log.
    return Reply::WithCallback([](Response&, Request&) { return base::Error("stream broke"); });
  });
  Response ok = serve("GET", "/ok");
  EXPECT_EQ(ok.status(), 202);
  EXPECT_EQ(ok.body(), "custom");
  Response fails = serve("GET", "/fails");
  EXPECT_EQ(fails.status(), 500);
  EXPECT_EQ(fails.body(), "internal error");
  EXPECT_THAT(log.text(), HasSubstr("GET /fails 500 stream broke"));
}

TEST_F(ApplicationTest, ExceptionsEscapingCallbacksBecome500) {
  app.Get("/boom", [](Ctx& c) -> Reply {
    c.Writer().Write("half a response");
    throw std::runtime_error("kaput");
  });
  Response got = serve("GET", "/boom");
  EXPECT_EQ(got.status(), 500);
  // What the handler wrote before throwing is discarded, so the client never gets half a body with
  // a 500.
  EXPECT_EQ(got.body(), "");
  EXPECT_EQ(log.text(), "192.0.2.1:1234 example.test GET /boom rcv: kaput\n");

  std::string seen;
  // The hook sees the response with its status already at 500.
  app.SetPanic([&](Response& w, Request& r, std::exception_ptr e) {
    seen = std::string(r.path) + ": " + Describe(e) + " " + std::to_string(w.status());
  });
  // An int is not a std::exception and has no message, so Describe has to fall back to a fixed
  // text.
  app.Get("/int", [](Ctx&) -> Reply { throw 42; });
  EXPECT_EQ(serve("GET", "/int").status(), 500);
  EXPECT_EQ(seen, "/int: unknown exception 500");
}

// Whatever a request carries into a log line (its path, an error text that
// quotes it, an exception) cannot start a line of its own.
TEST_F(ApplicationTest, LogLinesCannotBeForged) {
  app.Get("/category/:name", [](Ctx& c) -> Reply {
    return base::Errorf("no category \"x\"\n{}", c.Param("name"));
  });
  app.Get("/boom/:name", [](Ctx& c) -> Reply { throw std::runtime_error("bad\r\n" + std::string(c.Param("name"))); });
  // The escapes decode to a line break, a NUL and a byte that is not valid UTF-8. The name reaches
  // the log twice, in the path and in the quoted error, and must be escaped in both places.
  serve("GET", "/category/x%0d%0aSet-Cookie:%20a=b%00%ff");
  // These bytes are U+202E, which reverses the direction of displayed text; it could disguise a
  // log line without any line break.
  serve("GET", "/boom/%e2%80%ae");
  EXPECT_EQ(log.text(),
            "192.0.2.1:1234 example.test 0 GET /category/x\\r\\nSet-Cookie: a=b\\x00\\xff 400 "
            "no category \"x\"\\nx\\r\\nSet-Cookie: a=b\\x00\\xff\n"
            "192.0.2.1:1234 example.test GET /boom/\\u202e rcv: bad\\r\\n\\u202e\n");
}

// Gob bodies are read only where the application lets them in, whichever
// header asked for gob.
TEST_F(ApplicationTest, GobBodiesOnlyWhenLetIn) {
  std::string valid;
  ASSERT_FALSE(gob::Append(valid, Item{"g", 4}));
  app.Post("/items", [](Ctx& c) -> Reply {
    // The reply uses the type the client accepts, so the second request below is answered in gob
    // although its body is declared as text/plain.
    c.SetContentType(c.Accept());
    Item it;
    if (base::Error err = c.TryParseBody(&it)) return err;
    return it;
  });
  for (bool gobBodies : {false, true}) {
    // The flag is changed between requests on an application whose routes are already registered,
    // and takes effect with the next request.
    app.GobBodies = gobBodies;
    Response got = serve("POST", "/items", {{"Content-Type", "application/x-gob"}, {"Accept", "application/json"}}, valid);
    EXPECT_EQ(got.status(), gobBodies ? 201 : 415) << gobBodies;
    EXPECT_EQ(got.body(), gobBodies ? "{\"Name\":\"g\",\"Count\":4}\n" : "\"content-type not supported\"\n");
    // Read as gob because the answer is to be gob.
    got = serve("POST", "/items", {{"Content-Type", "text/plain"}, {"Accept", "application/x-gob"}}, valid);
    EXPECT_EQ(got.status(), gobBodies ? 201 : 415) << gobBodies;
  }
}

TEST_F(ApplicationTest, PreflightListsAllowedMethodsInOrder) {
  app.Get("/config/rbac/", [](Ctx&) -> Reply { return {}; });
  app.Post("/config/rbac/", [](Ctx&) -> Reply { return {}; });
  app.Get("/other", [](Ctx&) -> Reply { return {}; });
  std::vector<std::string> methods;
  std::string origin;
  // The callback receives a setter for response headers, the request's origin and the methods of
  // the requested path.
  app.SetCORS([&](const HeaderSetter& set, std::string_view o, const std::vector<std::string>& m) {
    set("access-control-max-age", "86400");
    origin = std::string(o);
    methods = m;
  });
  Response got = serve("OPTIONS", "/config/rbac/", {{"Origin", "http://localhost:3000"}});
  EXPECT_EQ(got.status(), 204);
  // OPTIONS is listed although no route registered it, and the list is sorted.
  EXPECT_THAT(methods, ElementsAre("GET", "OPTIONS", "POST"));
  EXPECT_EQ(origin, "http://localhost:3000");
  // Header names ignore case: the callback set this one in lower case.
  EXPECT_EQ(got.GetHeader("Access-Control-Max-Age"), "86400");

  // Without an origin, or for an unknown path, the callback is not asked.
  methods.clear();
  EXPECT_EQ(serve("OPTIONS", "/config/rbac/").status(), 204);
  EXPECT_EQ(serve("OPTIONS", "/nowhere", {{"Origin", "x"}}).status(), 204);
  EXPECT_TRUE(methods.empty());
  // The path "*" asks about the whole application, not a single route.
  EXPECT_THAT(app.allowed("*", "OPTIONS"), ElementsAre("GET", "OPTIONS", "POST"));
}

TEST_F(ApplicationTest, UnmatchedRequestsGetNotFound) {
  app.Get("/x", [](Ctx&) -> Reply { return {}; });
  Response got = serve("GET", "/y");
  EXPECT_EQ(got.status(), 404);
  EXPECT_EQ(got.body(), "404 page not found\n");
  // A route of another method is not an answer (no 405 is produced).
  EXPECT_EQ(serve("POST", "/x").status(), 404);
  // A handler of the application's own replaces the default answer, status included.
  app.NotFound = [](Response& w, Request&) {
    w.WriteHeader(410);
    w.Write("gone");
  };
  EXPECT_EQ(serve("GET", "/y").status(), 410);
}

TEST_F(ApplicationTest, RegistrationMistakesAreRejected) {
  // Runs one registration and returns the text of its RouteError, or an empty string if it was
  // accepted.
  auto message = [&](auto&& f) -> std::string {
    try {
      f();
    } catch (const RouteError& e) {
      return e.what();
    }
    return "";
  };
  Next ok = [](Ctx&) -> Reply { return {}; };
  EXPECT_EQ(message([&] { app.Handle("", "/x", ok); }), "method must not be empty");
  EXPECT_EQ(message([&] { app.Get("x", ok); }), "path must begin with '/' in path 'x'");
  EXPECT_EQ(message([&] { app.Get("/x", nullptr); }), "callback must not be nil");
  EXPECT_EQ(message([&] { app.ServeFiles("/static/", "/tmp"); }),
            "path must end with /*filepath in path '/static/'");
  // None of the rejected calls may leave a route behind.
  EXPECT_EQ(app.Inspect(), "");
}

TEST_F(ApplicationTest, GobResponsesDecodeBack) {
  app.Get("/i", [](Ctx& c) -> Reply {
    c.SetContentType("application/x-gob");
    return Item{"gob", 3};
  });
  Response got = serve("GET", "/i");
  EXPECT_EQ(got.GetHeader("Content-Type"), "application/x-gob");
  Item back;
  // Decoding the body compares by meaning, so the test does not depend on the exact gob bytes.
  ASSERT_FALSE(gob::Decode(got.body(), back));
  EXPECT_EQ(back.Name, "gob");
  EXPECT_EQ(back.Count, 3);
}

// A value with a Release method. The pointer to the counter is left out of Fields(), so it stays
// out of the encoded body.
struct Pooled {
  std::string Name;
  std::atomic<int>* released;
  static constexpr std::string_view kTypeName = "Pooled";
  static constexpr auto Fields() { return std::tuple{Field{"Name", &Pooled::Name}}; }
  void Release() { ++*released; }
};

TEST_F(ApplicationTest, ReleasableValuesAreReleasedAfterWriting) {
  std::atomic<int> released = 0;
  app.Get("/p", [&](Ctx&) -> Reply { return Pooled{"p", &released}; });
  EXPECT_EQ(serve("GET", "/p").body(), "{\"Name\":\"p\"}\n");
  // Exactly one release is expected, so moving the value on its way into the reply must not count
  // as another.
  EXPECT_EQ(released, 1);
}

TEST_F(ApplicationTest, ContextsComeCleanFromThePool) {
  app.Get("/a/:id", [](Ctx& c) -> Reply {
    // The first request would pass in any case. The later ones would find the 5 and the XML type
    // left by the handler if a reused context were not reset.
    EXPECT_EQ(c.UserID(), 0u);
    EXPECT_EQ(c.ContentType(), "");
    c.Init(5, 5);
    c.SetContentType("application/xml");
    return std::string(c.Param("id"));
  });
  for (int i = 0; i < 3; ++i) {
    Response got = serve("GET", "/a/" + std::to_string(i));
    EXPECT_EQ(got.body(), "<string>" + std::to_string(i) + "</string>");
  }
}

// A reply that comes later is written as one at hand would be, whichever
// thread ends the work, and the context is the request's until then.
TEST_F(ApplicationTest, AReplyThatComesLaterIsWrittenOnceTheWorkEnds) {
  std::vector<std::thread> threads;
  std::atomic<int> steps{0};
  app.Get("/later/:how", [&](Ctx& c) -> Reply {
    // A copy is taken so that the deferred function owns the word it branches on; the context
    // itself is captured by reference, which relies on it staying alive until the work ends.
    const std::string how(c.Param("how"));
    return Reply::Later([&, how](const Resume& resume) {
      // The context is read only once the work has ended.
      auto step = [&c, &steps]() -> Reply {
        ++steps;
        return std::string(c.Param("how"));
      };
      if (how == "thread") {
        // resume is copied into the thread, since the start function may return before the thread
        // runs.
        threads.emplace_back([resume, step] { resume.Finish(step); });
      } else if (how == "loop") {
        // Posting to the executor lets the start function return first; the step then runs on the
        // loop.
        boost::asio::post(resume.Executor(), [resume, step] { resume.Finish(step); });
      } else if (how == "twice") {
        resume.Finish(step);
        resume.Finish(step);
      } else if (how == "chained") {
        // The step itself answers with another deferred reply, so the response has to wait for the
        // inner Finish.
        resume.Finish([step]() -> Reply {
          return Reply::Later([step](const Resume& again) { again.Finish(step); });
        });
      } else if (how == "step-throws") {
        // An exception in the step must give the same 500 as one thrown directly in a handler.
        resume.Finish([]() -> Reply { throw std::runtime_error("step failed"); });
      } else {
        // Nothing has called Finish at this point, so the exception alone must end the wait.
        throw std::runtime_error("start failed");
      }
    });
  });
  struct Case {
    std::string how;
    int status;
    std::string body;
    int steps;
  };
  // steps counts how often the shared step ran. Both throwing cases expect 0 because they fail
  // without reaching it, and "start-throws" gets there by matching none of the names above.
  const Case cases[] = {
      {"thread", 200, "\"thread\"\n", 1},
      {"loop", 200, "\"loop\"\n", 1},
      {"twice", 200, "\"twice\"\n", 1},  // the second end is not heard
      {"chained", 200, "\"chained\"\n", 1},
      {"step-throws", 500, "", 0},
      {"start-throws", 500, "", 0},
  };
  for (const Case& c : cases) {
    steps = 0;
    Response got = serve("GET", "/later/" + c.how);
    EXPECT_EQ(got.status(), c.status) << c.how;
    EXPECT_EQ(got.body(), c.body) << c.how;
    EXPECT_EQ(steps, c.steps) << c.how;
  }
  // The response can be complete while the worker is still returning from Finish, and destroying a
  // thread that was not joined would terminate the program.
  for (std::thread& t : threads) t.join();
  EXPECT_THAT(log.text(), HasSubstr("GET /later/step-throws rcv: step failed"));
  EXPECT_THAT(log.text(), HasSubstr("GET /later/start-throws rcv: start failed"));
}

}  // namespace
}  // namespace web
