// The server http_bench.sh drives: one route with two parameters that
// answers a small JSON value. Usage: web_bench_server [THREADS] ADDRESS
#include <cstdio>
#include <cstdlib>
#include <string>

#include "web/application.h"
#include "web/server.h"

// A member may share the struct's name only while the struct declares no constructor, so it has to
// stay an aggregate. Fields ties each member to its JSON key.
struct Post {
  std::string User;
  std::string Post;
  int64_t Likes = 0;
  static constexpr std::string_view kTypeName = "Post";
  static constexpr auto Fields() {
    return std::tuple{web::Field{"User", &Post::User, "user"}, web::Field{"Post", &Post::Post, "post"},
                      web::Field{"Likes", &Post::Likes, "likes"}};
  }
};

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: web_bench_server [THREADS] ADDRESS\n");
    return 2;
  }
  // The address is always the last argument; a thread count is read only when something stands
  // before it, and is 0 otherwise.
  int threads = argc > 2 ? std::atoi(argv[1]) : 0;
  const char* address = argv[argc - 1];
  web::Application& app = web::CreateApplication();
  // For /users/7/posts/9 the reply holds user "7", post "9" and likes 42.
  app.Get("/users/:id/posts/:post", [](web::Ctx& c) -> web::Reply {
    return Post{std::string(c.Param("id")), std::string(c.Param("post")), 42};
  });
  base::Error err = app.ListenAndServe("tcp", address, {[threads](web::Server& s) {
    s.Threads = threads;
    s.ReadHeaderTimeout = std::chrono::seconds(8);
    s.ReadTimeout = std::chrono::seconds(32);
    s.WriteTimeout = std::chrono::seconds(32);
    s.IdleTimeout = std::chrono::seconds(8);
  }});
  // Reached only when serving has ended, which counts as a failure whatever the reason.
  std::fprintf(stderr, "%s\n", err.message().c_str());
  return 1;
}
