// libFuzzer target: the bytes a client sends on one connection to a running
// server (request lines, headers, chunked and sized bodies, pipelined
// requests), through the session, the request parsers and the body decoders
// of the routes. The input is written to a unix socket and the client's side
// is then shut, as a client that has said everything would. An exception that
// escapes a session aborts the process; a connection still open long after
// the client's end, or an answer that is not HTTP, traps.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <string_view>
#include <thread>

#include "web/application.h"
#include "web/ctx.h"
#include "web/server.h"

namespace {

struct Post {
  std::string User;
  int64_t Likes = 0;
  std::vector<std::string> Tags;
  static constexpr std::string_view kTypeName = "Post";
  static constexpr auto Fields() {
    return std::tuple{web::Field{"User", &Post::User, "user"}, web::Field{"Likes", &Post::Likes, "likes"},
                      web::Field{"Tags", &Post::Tags, "tags"}};
  }
};

// The server, started on first use and kept for the whole process.
const std::string& SocketPath() {
  static const std::string path = [] {
    char dir[] = "/tmp/fwk-http-fuzz.XXXXXX";
    if (::mkdtemp(dir) == nullptr) std::abort();
    std::string sock = std::string(dir) + "/s";

    static base::Logger quiet(std::fopen("/dev/null", "w"), "", 0);
    static web::Application app;
    app.SetLogger(&quiet);
    app.Get("/users/:id/posts/:post", [](web::Ctx& c) -> web::Reply {
      return Post{std::string(c.Param("id")) + "/" + std::string(c.Param("post")), 1, {}};
    });
    app.Get("/query", [](web::Ctx& c) -> web::Reply {
      auto n = c.QueryInt("n");
      return Post{std::string(c.QueryFilter()) + std::string(c.QueryOrderBy()),
                  (n.ok() ? *n : 0) + c.QueryPage(1) + c.QueryPageSize(10), {}};
    });
    for (const char* method : {"POST", "PUT", "PATCH"}) {
      app.Handle(method, "/bind", [](web::Ctx& c) -> web::Reply {
        Post p;
        if (base::Error e = c.TryParseBody(&p)) return e;
        return p;
      });
    }
    app.Post("/form", [](web::Ctx& c) -> web::Reply {
      std::string out(c.Form("a"));
      auto file = c.FormFile("f");
      if (file.ok()) out += (*file)->Filename;
      return out + std::string(c.BearerToken()) + std::string(c.Accept());
    });
    app.Get("/throws", [](web::Ctx&) -> web::Reply { throw std::runtime_error("handler failed"); });

    std::promise<void> ready;
    std::thread([&ready, sock] {
      base::Error err = app.ListenAndServe("unix", sock, {[&ready](web::Server& s) {
        s.Threads = 2;
        s.ReadHeaderTimeout = std::chrono::seconds(2);
        s.ReadTimeout = std::chrono::seconds(2);
        s.WriteTimeout = std::chrono::seconds(2);
        s.IdleTimeout = std::chrono::seconds(2);
        s.MaxHeaderBytes = 8 << 10;
        s.MaxBodyBytes = 64 << 10;
        s.OnListen = [&ready](const std::string&) { ready.set_value(); };
      }});
      std::fprintf(stderr, "server stopped: %s\n", err.message().c_str());
      std::abort();
    }).detach();
    ready.get_future().wait();
    return sock;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = SocketPath();
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) std::abort();
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) std::abort();

  // Written from a thread of its own: the server may answer (or stop
  // reading) before it has read everything.
  std::thread writer([fd, data, size] {
    size_t off = 0;
    while (off < size) {
      ssize_t n = ::send(fd, data + off, size - off, MSG_NOSIGNAL);
      if (n <= 0) break;
      off += static_cast<size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
  });

  std::string answer;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool closed = false;
  while (!closed && std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[16384];
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) closed = true;
    else answer.append(buf, static_cast<size_t>(n));
  }
  writer.join();
  ::close(fd);
  if (!closed) __builtin_trap();  // the server kept a finished connection open
  if (!answer.empty() && !answer.starts_with("HTTP/1.")) __builtin_trap();
  return 0;
}
