/*
 * Takes a request through route lookup, callback and response. A callback that replies at once is
 * answered inside begin; one that replies later becomes a Pending, which start ties to a
 * connection, launch sets working and resume finishes through the same respond step. Pooled
 * contexts and parameter lists travel with the request and go back before the connection is told.
 * An exception from a callback or a later step is turned into a 500 by recovered. Routes and
 * settings are read without a lock, so they must be in place before several threads serve
 * requests.
 */
#include "web/application.h"

#include <algorithm>
#include <atomic>
#include <typeinfo>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <fmt/core.h>

#include "web/errors.h"
#include "web/later.h"

namespace web {

// Rethrows the exception so that its type picks a catch clause; thrown strings give their own
// text. `e` must hold an exception.
std::string Describe(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (const std::string& s) {
    return s;
  } catch (const char* s) {
    return s;
  } catch (...) {
    return "unknown exception";
  }
}

namespace {

// The process-wide pool of request contexts.
Pool<Ctx>& ctxPool() {
  static Pool<Ctx> pool;
  return pool;
}

}  // namespace

// What a request holds from the pools until its response is written, on
// every way out.
struct Borrowed {
  explicit Borrowed(Pool<Params>* paramsPool) : paramsPool(paramsPool) {}
  Borrowed(Borrowed&& o) noexcept : ctx(o.ctx), paramsPool(o.paramsPool), params(o.params) {
    // Both pointers are given up, or the moved-from object would put them back a second time and
    // two requests could share one context.
    o.ctx = nullptr;
    o.params = nullptr;
  }
  Borrowed& operator=(Borrowed&&) = delete;
  ~Borrowed() { release(); }

  // May run twice, from complete and again from the destructor; the nulled pointers make the
  // second run do nothing.
  void release() {
    if (ctx) ctxPool().Put(ctx);
    if (params) paramsPool->Put(params);
    ctx = nullptr;
    params = nullptr;
  }

  Ctx* ctx = nullptr;
  Pool<Params>* paramsPool;
  Params* params = nullptr;
};

// A request whose reply comes later, from the callback's return to the
// written response.
struct Pending : std::enable_shared_from_this<Pending> {
  Pending(Application& app, Response& w, Request& r, Borrowed borrowed, Start start)
      : app(app), w(w), r(r), borrowed(std::move(borrowed)), start(std::move(start)) {}

  // The application, response and request are held by reference and must outlive the wait for the
  // reply.
  Application& app;
  Response& w;
  Request& r;
  Borrowed borrowed;
  Start start;
  Connection* conn = nullptr;
  std::shared_ptr<void> hold;  // the connection, while it waits
  boost::asio::any_io_executor loop;
  std::chrono::steady_clock::time_point deadline;
  // Claimed with exchange, so that of a result and an exception that compete to end a step the
  // first one wins. Set back to false when a step asks for another wait.
  std::atomic<bool> finished{false};
};

const boost::asio::any_io_executor& Resume::Executor() const { return pending_->loop; }

Resume::Clock::time_point Resume::Deadline() const { return pending_->deadline; }

// The step runs on the calling thread, and not at all when the request is already finished.
void Resume::Finish(std::function<Reply()> step) const { pending_->app.resume(*pending_, step); }

namespace {

// The connection of a request served in memory: its reply, when it comes
// later, is awaited on a loop of the calling thread's own.
class LocalConnection : public Connection {
 public:
  const boost::asio::any_io_executor& Loop() const override { return loop_; }
  std::chrono::steady_clock::time_point Deadline() const override {
    return std::chrono::steady_clock::time_point::max();
  }
  // Null, as the object lives on the stack of ServeHTTP, which waits there for the reply.
  std::shared_ptr<void> Hold() override { return nullptr; }
  void Replied() override {
    // Posted rather than set directly: the reply may come from another thread, and the flag is
    // left to the thread that runs the loop. The post also wakes run_one.
    boost::asio::post(io_, [this] { replied_ = true; });
  }

  void wait() {
    // Without the guard the loop would run out of work and return 0 while the reply is still being
    // made elsewhere.
    auto work = boost::asio::make_work_guard(io_);
    while (!replied_ && io_.run_one() > 0) {
    }
  }

 private:
  boost::asio::io_context io_;
  boost::asio::any_io_executor loop_ = io_.get_executor();
  bool replied_ = false;
};

}  // namespace

Application::Application() = default;
Application::~Application() = default;

Application& CreateApplication() {
  static Application app;
  return app;
}

base::Logger& Application::logger() {
  if (logger_) return *logger_;
  // Several threads may log for the first time at once; the flag lets one of them make the logger.
  std::call_once(loggerOnce_, [this] {
    ownLogger_ = std::make_unique<base::Logger>(stdout, "", base::Logger::kStandard);
  });
  return *ownLogger_;
}

void Application::addRoute(std::string_view method, std::string_view path, Next next) {
  if (method.empty()) throw RouteError("method must not be empty");
  if (path.empty() || path[0] != '/') {
    throw RouteError(fmt::format("path must begin with '/' in path '{}'", path));
  }
  if (!next) throw RouteError("callback must not be nil");

  auto it = trees_.find(method);
  if (it == trees_.end()) {
    it = trees_.emplace(std::string(method), std::make_unique<node>()).first;
    // Depends on the methods alone, so it is rebuilt when a method gets its first tree and not for
    // each path.
    globalAllowed_ = allowed("*", "");
  }
  it->second->addRoute(path, std::move(next));

  auto count = static_cast<uint16_t>(std::count(path.begin(), path.end(), ':') +
                                     std::count(path.begin(), path.end(), '*'));
  if (count > maxParams_) {
    maxParams_ = count;
    uint16_t capacity = maxParams_;
    paramsPool_.New = [capacity] {
      auto* p = new Params();
      p->reserve(capacity);
      return p;
    };
  }
}

std::vector<std::string> Application::allowed(std::string_view path, std::string_view requested) const {
  std::vector<std::string> out;
  if (path == "*") {
    // An empty `requested` skips the cached list and rebuilds it from the trees; addRoute fills
    // the cache that way.
    if (!requested.empty()) return globalAllowed_;
    for (const auto& [method, root] : trees_) {
      if (method != "OPTIONS") out.push_back(method);
    }
  } else {
    for (const auto& [method, root] : trees_) {
      if (method == requested || method == "OPTIONS") continue;
      if (root->getValue(path).next) out.push_back(method);
    }
  }
  // OPTIONS was left out above and joins just when another method matched: GET and POST give GET,
  // OPTIONS, POST after sorting.
  if (!out.empty()) {
    out.push_back("OPTIONS");
    std::sort(out.begin(), out.end());
  }
  return out;
}

void Application::ServeHTTP(Response& w, Request& r) {
  std::shared_ptr<Pending> pending = begin(w, r);
  if (!pending) return;
  LocalConnection conn;
  start(pending, conn);
  // Dropped before the wait, so that the work under way, not this frame, decides how long the
  // request's state lives.
  pending.reset();
  conn.wait();
}

void Application::ServeHTTP(Response& w, Request& r, Connection& conn) {
  std::shared_ptr<Pending> pending = begin(w, r);
  if (!pending) return conn.Replied();
  start(pending, conn);
}

std::shared_ptr<Pending> Application::begin(Response& w, Request& r) {
  // Puts the pooled objects back on each way out of this function, unless a Pending takes them
  // over.
  Borrowed b(&paramsPool_);
  try {
    auto tree = trees_.find(r.Method());
    if (tree != trees_.end()) {
      // Noting the list in b.params returns it to the pool even when no route matches. It is
      // cleared because it may hold an earlier request's entries.
      auto supplier = [&]() -> Params* {
        b.params = paramsPool_.Get();
        b.params->clear();
        return b.params;
      };
      node::Match m = tree->second->getValue(r.path, supplier);
      if (m.next) {
        b.ctx = ctxPool().Get();
        b.ctx->reset(&w, &r, m.params, GobBodies);
        Reply reply = (*m.next)(*b.ctx);
        if (reply.later) return std::make_shared<Pending>(*this, w, r, std::move(b), std::move(reply.later));
        respond(w, r, *b.ctx, reply);
        return nullptr;
      }
    }

    // Reached when no registered route took the request, so an OPTIONS route of the application
    // goes first. The 204 is sent even if cors_ is skipped for want of methods or an Origin.
    if (r.message.method() == http::verb::options && cors_) {
      std::vector<std::string> methods = allowed(r.path, r.Method());
      std::string_view origin = r.Header("Origin");
      if (!methods.empty() && !origin.empty()) {
        cors_([&w](std::string_view k, std::string_view v) { w.SetHeader(k, v); }, origin, methods);
      }
      w.WriteHeader(204);
      return nullptr;
    }

    if (NotFound) {
      NotFound(w, r);
      return nullptr;
    }
    w.SetHeader("Content-Type", "text/plain; charset=utf-8");
    w.SetHeader("X-Content-Type-Options", "nosniff");
    w.WriteHeader(404);
    w.Write("404 page not found\n");
  } catch (...) {
    recovered(w, r, std::current_exception());
  }
  return nullptr;
}

void Application::start(const std::shared_ptr<Pending>& pending, Connection& conn) {
  pending->conn = &conn;
  // The connection's details are filled in before launch, since the work may finish on another
  // thread before launch returns.
  pending->hold = conn.Hold();
  pending->loop = conn.Loop();
  pending->deadline = conn.Deadline();
  launch(pending);
}

void Application::launch(const std::shared_ptr<Pending>& pending) {
  // Moved out first: the work may call Finish before it returns, and resume may then store the
  // next work in pending->start.
  Start start = std::move(pending->start);
  try {
    start(Resume(pending));
  } catch (...) {
    // Whatever the work got to start is left to end unheard.
    if (pending->finished.exchange(true)) return;
    recovered(pending->w, pending->r, std::current_exception());
    complete(*pending);
  }
}

void Application::resume(Pending& pending, const std::function<Reply()>& step) {
  if (pending.finished.exchange(true)) return;
  try {
    Reply reply = step();
    if (reply.later) {
      // The next work is stored and the claim dropped before launch; with `finished` still true
      // its Finish would be ignored.
      pending.start = std::move(reply.later);
      pending.finished = false;
      return launch(pending.shared_from_this());
    }
    respond(pending.w, pending.r, *pending.borrowed.ctx, reply);
  } catch (...) {
    recovered(pending.w, pending.r, std::current_exception());
  }
  complete(pending);
}

void Application::complete(Pending& pending) {
  // Released here and not left to the destructor, as another holder may keep the object alive
  // after the response.
  pending.borrowed.release();
  // The connection may go once it is told: nothing of it is used after.
  std::shared_ptr<void> hold = std::move(pending.hold);
  pending.conn->Replied();
}

void Application::respond(Response& w, Request& r, Ctx& ctx, const Reply& reply) {
  if (!reply.error) {
    if (reply.value.encodable()) {
      // The status is set before the value is encoded; if encoding fails, unwritable clears it
      // again.
      w.WriteHeader(r.message.method() == http::verb::post ? 201 : 200);
      base::Error err = ctx.write(reply.value);
      reply.value.Release();
      if (err) unwritable(w, r, ctx, err);
    } else {
      w.WriteHeader(204);
    }
    return;
  }
  // ErrCallback marks a value that carries a function writing the response itself; an error which
  // that function returns is answered in plain text.
  if (reply.error == ErrCallback && reply.value.callback()) {
    if (base::Error err = (*reply.value.callback())(w, r)) {
      const int status = StatusOf(err);
      w.WriteHeader(status);
      w.Write(PublicMessage(err));
      logf("{} {} {} {} {} {} {}", r.remoteAddr, r.host, ctx.UserID(), r.Method(), r.path, status, err);
    }
    return;
  }
  // The client gets the public message, while the log line gets the error itself.
  int status = StatusOf(reply.error);
  w.WriteHeader(status);
  ctx.write(MakeValue(PublicMessage(reply.error)));
  logf("{} {} {} {} {} {} {}", r.remoteAddr, r.host, ctx.UserID(), r.Method(), r.path,
                  status, reply.error);
}

// The response is still held in memory when the value cannot be encoded,
// so the client gets the failure instead of a success without its value.
void Application::unwritable(Response& w, Request& r, Ctx& ctx, const base::Error& err) {
  w.Reset();
  const int status = StatusOf(err);
  w.SetHeader("Content-Type", "text/plain; charset=utf-8");
  w.WriteHeader(status);
  w.Write(PublicMessage(err));
  logf("{} {} {} {} {} {} {}", r.remoteAddr, r.host, ctx.UserID(), r.Method(), r.path, status, err);
}

void Application::recovered(Response& w, Request& r, std::exception_ptr e) {
  // Drops what the callback had already written, so that no part of a success goes out with the
  // 500.
  w.Reset();
  w.WriteHeader(500);
  try {
    if (panic_) {
      panic_(w, r, e);
    } else {
      logf("{} {} {} {} rcv: {}", r.remoteAddr, r.host, r.Method(), r.path, Describe(e));
    }
  } catch (...) {
    // A failing failure handler must not take the server down.
  }
}

}  // namespace web
