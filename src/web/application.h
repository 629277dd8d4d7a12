// The HTTP application: route trees per method, dispatch of each request to
// its callback with a pooled request context, conversion of the callback's
// value or error into the response, cross-origin preflight answers and
// recovery from exceptions that escape a callback. Serving over sockets is
// in server.h; ServeHTTP works on in-memory requests.
//
// Responses: a value is encoded by the context's content type with status
// 201 for POST and 200 otherwise; no value gives 204; an error gives the
// status of errors.h with its message encoded as the body, and a log line.
// A reply that comes later (later.h) is written the same way once it has
// come. Requests that match no route get NotFound, else 404 "404 page not
// found\n".
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/log.h"
#include "base/printable.h"
#include "web/ctx.h"
#include "web/http.h"
#include "web/pool.h"
#include "web/reply.h"
#include "web/tree.h"

namespace web {

class Connection;
struct Pending;
struct Server;
struct TLSConfig;

// Sets a response header (name, value).
using HeaderSetter = std::function<void(std::string_view, std::string_view)>;
// Answers a preflight request: header setter, origin, allowed methods.
using Cors = std::function<void(const HeaderSetter&, std::string_view, const std::vector<std::string>&)>;
// Told about an exception that escaped a callback (the response already has 500).
using Panic = std::function<void(Response&, Request&, std::exception_ptr)>;
// A plain handler of a request.
using Handler = std::function<void(Response&, Request&)>;
// Adjusts the server settings before serving (time-outs and the like).
using Option = std::function<void(Server&)>;

// Text of an exception for a log line.
std::string Describe(std::exception_ptr e);

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The logger is not owned; without one a standard-output logger with date
  // and time is made on first use.
  void SetLogger(base::Logger* logger) { logger_ = logger; }
  void SetCORS(Cors cors) { cors_ = std::move(cors); }
  void SetPanic(Panic panic) { panic_ = std::move(panic); }

  // Route registration; conflicts throw RouteError (see tree.h).
  void Get(std::string_view path, Next next) { addRoute("GET", path, std::move(next)); }
  void Head(std::string_view path, Next next) { addRoute("HEAD", path, std::move(next)); }
  void Post(std::string_view path, Next next) { addRoute("POST", path, std::move(next)); }
  void Put(std::string_view path, Next next) { addRoute("PUT", path, std::move(next)); }
  void Patch(std::string_view path, Next next) { addRoute("PATCH", path, std::move(next)); }
  void Delete(std::string_view path, Next next) { addRoute("DELETE", path, std::move(next)); }
  void Options(std::string_view path, Next next) { addRoute("OPTIONS", path, std::move(next)); }
  void Handle(std::string_view method, std::string_view path, Next next) {
    addRoute(method, path, std::move(next));
  }

  // Serves the files below directory `root` at a path ending in "/*filepath".
  void ServeFiles(std::string_view path, std::string root);

  // Dispatches one request and writes its response into `w`; a reply that
  // comes later is awaited on an event loop of the calling thread's own.
  void ServeHTTP(Response& w, Request& r);
  // Dispatches one request of a server's connection: conn.Replied() is
  // called once `w` holds the response, before this returns when the reply
  // was at hand, else from the thread that ended the work it waited for.
  void ServeHTTP(Response& w, Request& r, Connection& conn);

  // Listens on ("tcp", "host:port") or ("unix", "/path/sock") and serves
  // until the server is shut down or fails; returns the error.
  base::Error ListenAndServe(std::string_view network, std::string_view address,
                             const std::vector<Option>& options = {});
  base::Error ListenAndServeTLS(std::string_view network, std::string_view address,
                                const TLSConfig& tls, const std::vector<Option>& options = {});

  std::string Inspect() const { return ""; }

  // The methods a path may be requested with ("*": the server-wide list).
  std::vector<std::string> allowed(std::string_view path, std::string_view requested) const;

  Handler NotFound;
  // Lets TryParseBody read request bodies in gob, for callers that are
  // trusted; off, such bodies are refused with ErrContentTypeNotSupported
  // (415). The service of `serve` reads no bodies and keeps it off.
  bool GobBodies = false;

 private:
  friend class Resume;

  void addRoute(std::string_view method, std::string_view path, Next next);
  // Dispatches up to the reply: null once it is written, or the request
  // whose reply comes later, its work not started yet.
  std::shared_ptr<Pending> begin(Response& w, Request& r);
  void start(const std::shared_ptr<Pending>& pending, Connection& conn);
  void launch(const std::shared_ptr<Pending>& pending);
  void resume(Pending& pending, const std::function<Reply()>& step);
  void complete(Pending& pending);
  void respond(Response& w, Request& r, Ctx& ctx, const Reply& reply);
  void recovered(Response& w, Request& r, std::exception_ptr e);
  void unwritable(Response& w, Request& r, Ctx& ctx, const base::Error& err);
  base::Logger& logger();
  // One line of the log, written printable: most of it comes from the
  // request (path, host, error texts that quote the body).
  template <typename... Args>
  void logf(fmt::format_string<Args...> format, Args&&... args) {
    logger().Print(base::Printable(fmt::format(format, std::forward<Args>(args)...)));
  }
  base::Error serve(std::string_view network, std::string_view address, const TLSConfig* tls,
                    const std::vector<Option>& options);

  std::map<std::string, std::unique_ptr<node>, std::less<>> trees_;
  base::Logger* logger_ = nullptr;
  std::unique_ptr<base::Logger> ownLogger_;
  std::once_flag loggerOnce_;
  Cors cors_;
  Panic panic_;
  Pool<Params> paramsPool_;
  uint16_t maxParams_ = 0;
  std::vector<std::string> globalAllowed_;
};

// The process's single application, made on first call.
Application& CreateApplication();

}  // namespace web
