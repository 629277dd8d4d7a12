#include "web/application.h"

#include <algorithm>
#include <typeinfo>

#include <fmt/core.h>

#include "web/errors.h"

namespace web {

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

// Returns pooled objects on every way out of a request.
struct Borrowed {
  Pool<Ctx>* ctxs = nullptr;
  Ctx* ctx = nullptr;
  Pool<Params>* paramsPool = nullptr;
  Params* params = nullptr;
  ~Borrowed() {
    if (ctx) ctxs->Put(ctx);
    if (params) paramsPool->Put(params);
  }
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
  if (!out.empty()) {
    out.push_back("OPTIONS");
    std::sort(out.begin(), out.end());
  }
  return out;
}

void Application::ServeHTTP(Response& w, Request& r) {
  Borrowed b{&ctxPool(), nullptr, &paramsPool_, nullptr};
  try {
    auto tree = trees_.find(r.Method());
    if (tree != trees_.end()) {
      auto supplier = [&]() -> Params* {
        b.params = paramsPool_.Get();
        b.params->clear();
        return b.params;
      };
      node::Match m = tree->second->getValue(r.path, supplier);
      if (m.next) {
        b.ctx = ctxPool().Get();
        b.ctx->reset(&w, &r, m.params, GobBodies);
        dispatch(w, r, *b.ctx, *m.next);
        return;
      }
    }

    if (r.message.method() == http::verb::options && cors_) {
      std::vector<std::string> methods = allowed(r.path, r.Method());
      std::string_view origin = r.Header("Origin");
      if (!methods.empty() && !origin.empty()) {
        cors_([&w](std::string_view k, std::string_view v) { w.SetHeader(k, v); }, origin, methods);
      }
      w.WriteHeader(204);
      return;
    }

    if (NotFound) {
      NotFound(w, r);
      return;
    }
    w.SetHeader("Content-Type", "text/plain; charset=utf-8");
    w.SetHeader("X-Content-Type-Options", "nosniff");
    w.WriteHeader(404);
    w.Write("404 page not found\n");
  } catch (...) {
    recovered(w, r, std::current_exception());
  }
}

void Application::dispatch(Response& w, Request& r, Ctx& ctx, const Next& next) {
  Reply reply = next(ctx);
  if (!reply.error) {
    if (reply.value.encodable()) {
      w.WriteHeader(r.message.method() == http::verb::post ? 201 : 200);
      base::Error err = ctx.write(reply.value);
      reply.value.Release();
      if (err) unwritable(w, r, ctx, err);
    } else {
      w.WriteHeader(204);
    }
    return;
  }
  if (reply.error == ErrCallback && reply.value.callback()) {
    if (base::Error err = (*reply.value.callback())(w, r)) {
      w.WriteHeader(400);
      w.Write(err.message());
      logf("{} {} {} {} {} {} {}", r.remoteAddr, r.host, ctx.UserID(), r.Method(), r.path,
                      400, err);
    }
    return;
  }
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
