// A project made by `fwkgen create`, as a new user on a machine without a
// network gets it: an empty module cache, no module proxy, no checksum
// database and a home of its own. The framework modules come from fwkgen
// alone; then plain `go build` and `go vet` work, `fwkgen build` writes the
// binary, and the binary runs its commands and serves.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "code/go_project.h"
#include "stub/framework.h"
#include "support/project.h"

namespace {

using testing_support::ProcessResult;
using testing_support::ReadFileOrDie;
using testing_support::RunFwkgen;
using testing_support::TempDir;
using testing_support::WithoutFirstLine;
using testing_support::WriteFileOrDie;

// A listening TCP socket on 127.0.0.1 and its port.
int Listen(int* port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ADD_FAILURE() << "listen: " << std::strerror(errno);
  }
  *port = ntohs(addr.sin_port);
  return fd;
}

// Reads until the peer closes, or until the end of the request head when
// `head` is set.
std::string ReadAll(int fd, bool head) {
  std::string data;
  char buf[4096];
  while (!head || data.find("\r\n\r\n") == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) break;
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  return data;
}

// The token-verification service the application asks: "Bearer good" is
// user 7 with the rights `rights`, any other token is refused.
class TokenService {
 public:
  explicit TokenService(int64_t rights) : rights_(rights), fd_(Listen(&port_)) {
    thread_ = std::thread([this] { Serve(); });
  }
  ~TokenService() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  int port() const { return port_; }
  int asked() const { return asked_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      int conn = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (conn < 0) continue;
      const std::string request = ReadAll(conn, true);
      ++asked_;
      std::string answer = "HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      if (request.find("\r\nAuthorization: Bearer good\r\n") != std::string::npos) {
        const std::string body = "{\"userID\":7,\"userRight\":" + std::to_string(rights_) + "}";
        answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                 std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      }
      ssize_t ignored = ::write(conn, answer.data(), answer.size());
      (void)ignored;
      ::close(conn);
    }
  }

  int64_t rights_;
  int port_ = 0;
  int fd_;
  std::atomic<bool> stop_{false};
  std::atomic<int> asked_{0};
  std::thread thread_;
};

// One request to 127.0.0.1:`port`; the whole answer, head and body.
std::string Request(int port, const std::string& method, const std::string& path,
                    const std::vector<std::string>& headers) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return "connect: " + std::string(std::strerror(errno));
  }
  std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  for (const std::string& h : headers) request += h + "\r\n";
  request += "Content-Length: 0\r\n\r\n";
  ssize_t ignored = ::write(fd, request.data(), request.size());
  (void)ignored;
  std::string answer = ReadAll(fd, false);
  ::close(fd);
  return answer;
}

class CreatedProject : public ::testing::Test {
 protected:
  // One project for the whole suite, made once.
  static void SetUpTestSuite() {
    if (!code_test::HaveGo()) return;
    home_ = new TempDir;
    env_ = code_test::NewUserEnv(*home_);
    const auto start = std::chrono::steady_clock::now();
    ProcessResult r = Run(home_->path(), {"fwkgen", "create", "--prefix", "example.com", "shop"});
    ASSERT_EQ(r.err, "");
    createSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  void SetUp() override {
    if (home_ == nullptr) GTEST_SKIP() << "go is not installed";
  }

  static std::string root() { return *home_ / "shop"; }
  static ProcessResult Run(const std::string& dir, const std::vector<std::string>& argv) {
    testing_support::ProcessOptions options;
    options.dir = dir;
    options.env = env_;
    return argv[0] == "fwkgen" ? RunFwkgen(std::vector<std::string>(argv.begin() + 1, argv.end()), options)
                               : testing_support::RunProcess(argv, options);
  }
  static ProcessResult Run(const std::vector<std::string>& argv) { return Run(root(), argv); }

  static TempDir* home_;
  static std::vector<std::string> env_;
  static double createSeconds_;
};

TempDir* CreatedProject::home_ = nullptr;
std::vector<std::string> CreatedProject::env_;
double CreatedProject::createSeconds_ = 0;

TEST_F(CreatedProject, BuildsOfflineAndRunsItsCommands) {
  const auto start = std::chrono::steady_clock::now();
  // What create left: the modules in the module proxy of the user's
  // configuration directory and in Go's default module cache.
  for (const char* module : {"cmd", "mysql", "utils", "web"}) {
    const std::string path = std::string("github.com/fernwick/framework/") + module;
    EXPECT_TRUE(std::filesystem::exists(*home_ / ".config/fwkgen/modules/" + path + "/@v/list")) << module;
    EXPECT_TRUE(std::filesystem::exists(*home_ / "go/pkg/mod/" + path + "@" + stub::FrameworkVersion() + "/go.mod"))
        << module;
  }
  // The skeleton's rights file and route index are what `config` and `code`
  // write for a project without models.
  const std::string rbac = ReadFileOrDie(root() + "/config/rbac.go");
  const std::string routes = ReadFileOrDie(root() + "/route/route.go");
  ASSERT_EQ(Run({"fwkgen", "config"}).err, "");
  ASSERT_EQ(Run({"fwkgen", "code"}).err, "");
  EXPECT_EQ(WithoutFirstLine(ReadFileOrDie(root() + "/config/rbac.go")), WithoutFirstLine(rbac));
  EXPECT_EQ(WithoutFirstLine(ReadFileOrDie(root() + "/route/route.go")), WithoutFirstLine(routes));
  for (const char* go : {"build", "vet"}) {
    ProcessResult r = Run({"go", go, "./..."});
    EXPECT_EQ(r.status, 0) << go << ": " << r.err;
  }
  ProcessResult r = Run({"fwkgen", "build", "-v"});
  EXPECT_EQ(r.err, "");
  const std::string binary = "bin/shop-" + code_test::HostTarget();
  ASSERT_EQ(r.out, "create shop/" + binary + "\n");
  std::cout << "create " << createSeconds_ << " s; config, code, go build, go vet, fwkgen build "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";

  EXPECT_EQ(Run({binary, "version"}).out, "v0.0.1\n");
  const std::string version = Run({binary, "version", "-v"}).out;
  EXPECT_TRUE(version.starts_with("shop v0.0.1 ")) << version;
  EXPECT_NE(version.find("\napp-stub v0.1.9 "), std::string::npos) << version;
  r = Run({binary, "config", "--tcp", "-v"});
  EXPECT_EQ(r.out, "create config.json\n");
  EXPECT_EQ(r.err, "");
  const std::string config = ReadFileOrDie(root() + "/config.json");
  for (const char* text : {"\"appName\": \"shop\"", "\"network\": \"tcp\"", "\"addr\": \"127.0.0.1:3000\"",
                           "\"database\": \"shop\"", "\"https://auth.example.com/authorize/shop/\"",
                           "\"privateKey\": \"\""}) {
    EXPECT_NE(config.find(text), std::string::npos) << text << " in " << config;
  }
  EXPECT_EQ(Run({binary, "config"}).err, "cmd(config): file already exists\n");
  EXPECT_EQ(Run({binary, "config", "x"}).err, "cmd(config): too many arguments given\n");
  // seed reads the file it wrote and opens the pools (no connection yet).
  EXPECT_EQ(Run({binary, "seed"}).err, "");
  WriteFileOrDie(root() + "/config.json", "{\"database\": {\"write\": {}, \"read\": []}}");
  EXPECT_EQ(Run({binary, "seed"}).err, "cmd(seed): config.Init: config.Database.Read len is 0\n");
  std::filesystem::remove(root() + "/config.json");
}

// The skeleton's configuration, middleware and database errors, by Go
// tests of their own.
TEST_F(CreatedProject, ConfigurationOriginChecksAndDatabaseErrors) {
  const std::string data = std::string(FWK_SOURCE_DIR) + "/tests/code/testdata/skeleton/";
  const char* tests[] = {"config/config_test.go", "middleware/middleware_test.go", "repository/repository_test.go"};
  for (const std::string file : tests) {
    WriteFileOrDie(root() + "/" + file, ReadFileOrDie(data + file.substr(file.find('/') + 1) + ".txt"));
  }
  ProcessResult r = Run({"go", "test", "./config", "./middleware", "./repository"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  for (const std::string file : tests) std::filesystem::remove(root() + "/" + file);
}

// Models, some named after Go keywords, and everything generated for them
// build with the skeleton; a pool that no longer parses is written anew,
// and the broken one, which fwkgen has no record of writing, kept beside it.
TEST_F(CreatedProject, BuildsWithModels) {
  ASSERT_EQ(Run({"fwkgen", "model", "Product", "Order", "Type", "Range"}).err, "");
  const std::string broken = "package model\n\nfunc broken() {\n\ttype := 1\n}\n";
  WriteFileOrDie(root() + "/model/model_pool.go", broken);
  ASSERT_EQ(Run({"fwkgen", "config"}).err, "");
  EXPECT_EQ(Run({"fwkgen", "code"}).err,
            "kept edited files with no record of their last generation beside the new ones: "
            "shop/model/model_pool.go.orig\n");
  EXPECT_EQ(ReadFileOrDie(root() + "/model/model_pool.go.orig"), broken);
  const std::string index = ReadFileOrDie(root() + "/route/route.go");
  for (const char* call :
       {"\t\tdataRoute(app, _prefix)\n", "\t\torderRoute(app, _prefix)\n", "\t\tproductRoute(app, _prefix)\n",
        "\t\ttypeRoute(app, _prefix)\n"}) {
    EXPECT_NE(index.find(call), std::string::npos) << call;
  }
  // update keeps the routes the generator registered, and what it builds.
  ASSERT_EQ(Run({"fwkgen", "update"}).err, "");
  EXPECT_EQ(ReadFileOrDie(root() + "/route/route.go"), index);
  for (const char* go : {"build", "vet"}) {
    ProcessResult r = Run({"go", go, "./..."});
    EXPECT_EQ(r.status, 0) << go << ": " << r.err;
  }
  // On a machine that has never seen the modules, and without go.sum,
  // `fwkgen build` fetches them again and restores their lines.
  ASSERT_EQ(Run({"go", "clean", "-modcache"}).status, 0);
  std::filesystem::remove(root() + "/go.sum");
  ProcessResult r = Run({"fwkgen", "build"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFileOrDie(root() + "/go.sum"), stub::FrameworkSums());
  EXPECT_EQ(Run({"bin/shop-" + code_test::HostTarget(), "version"}).out, "v0.0.1\n");
  // Every release target builds: the framework modules hold no code of one
  // platform only.
  r = Run({"fwkgen", "release"});
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* archive : {"bin/shop-darwin-amd64.tar.gz", "bin/shop-darwin-arm64.tar.gz",
                              "bin/shop-linux-amd64.tar.gz", "bin/shop-windows-amd64.exe.zip"}) {
    EXPECT_TRUE(std::filesystem::exists(root() + "/" + archive)) << archive;
  }
}

// `serve` of the application the tests above built answers the skeleton's
// rights routes through the whole chain: origin check, then bearer
// authentication by the token service, then the rights the route requires.
TEST_F(CreatedProject, ServesTheRightsRoutesThroughTheRealChain) {
  const std::string binary = root() + "/bin/shop-" + code_test::HostTarget();
  if (!std::filesystem::exists(binary)) {  // run on its own: build what BuildsWithModels builds
    ASSERT_EQ(Run({"fwkgen", "model", "Product", "Order", "Type", "Range"}).err, "");
    ASSERT_EQ(Run({"fwkgen", "config"}).err, "");
    ASSERT_EQ(Run({"fwkgen", "code"}).err, "");
    ASSERT_EQ(Run({"fwkgen", "build"}).err, "");
  }
  ASSERT_TRUE(std::filesystem::exists(binary));
  // The rights of the two models: order.read 4, order.write 8,
  // product.read 16, product.write 32. The caller reads both.
  TokenService tokens(4 | 16);
  int port = 0;
  ::close(Listen(&port));  // a port free a moment ago
  ASSERT_EQ(Run({binary, "config", "--tcp"}).err, "");
  nlohmann::json config = nlohmann::json::parse(ReadFileOrDie(root() + "/config.json"));
  config["server"]["addr"] = "127.0.0.1:" + std::to_string(port);
  config["auth"]["addr"] = {"http://127.0.0.1:" + std::to_string(tokens.port()) + "/authorize/shop/"};
  WriteFileOrDie(root() + "/config.json", config.dump(2));

  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (::chdir(root().c_str()) == 0) ::execl(binary.c_str(), binary.c_str(), "serve", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::string answer;
  for (int i = 0; i < 200 && (answer = Request(port, "GET", "/", {})).starts_with("connect:"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 404 ")) << answer;

  const std::string good = "Authorization: Bearer good";
  answer = Request(port, "GET", "/config/rbac/user/right/", {good, "Origin: https://www.example.com"});
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK\r\n")) << answer;
  EXPECT_NE(answer.find("\r\nAccess-Control-Allow-Origin: https://www.example.com\r\n"), std::string::npos) << answer;
  EXPECT_TRUE(answer.ends_with("\r\n\r\n\"order.read,product.read\"\n")) << answer;
  answer = Request(port, "GET", "/config/rbac/", {good, "Accept: application/json"});
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK\r\n")) << answer;
  EXPECT_NE(answer.find("\"product.write\""), std::string::npos) << answer;
  EXPECT_EQ(tokens.asked(), 2);

  // Refused: no token, a token the service does not know, and an origin
  // outside the domain (before the token service is asked).
  EXPECT_TRUE(Request(port, "GET", "/config/rbac/", {}).starts_with("HTTP/1.1 401 ")) << answer;
  EXPECT_TRUE(Request(port, "GET", "/config/rbac/", {"Authorization: Bearer bad"}).starts_with("HTTP/1.1 401 "));
  EXPECT_EQ(tokens.asked(), 3);
  answer = Request(port, "GET", "/config/rbac/", {good, "Origin: https://evil-example.com"});
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 400 ")) << answer;
  EXPECT_TRUE(answer.ends_with("\"cross origin request blocked\"\n")) << answer;
  EXPECT_EQ(tokens.asked(), 3);
  // A route needing product.write: the caller lacks it, refused before any
  // database is asked.
  answer = Request(port, "POST", "/product/", {good, "Content-Type: application/json"});
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 403 ")) << answer;

  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::filesystem::remove(root() + "/config.json");
}

}  // namespace
