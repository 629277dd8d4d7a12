// The site file `fwkgen site` writes, in front of a backend on its unix
// socket: Debian's nginx runs it on free loopback ports, with the paths
// moved into a staging root and a certificate of the test's own.
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/process.h"
#include "support/require.h"
#include "tooling.h"

namespace {

using testing_support::ReadFileOrDie;
using testing_support::TempDir;
using testing_support::WriteFileOrDie;
using ::testing::HasSubstr;
using ::testing::Not;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
}

// A loopback port nothing listens on just now.
int FreePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

bool Accepts(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(fd);
  return ok;
}

// Reads what one client sends until it has sent a whole request (by its
// Content-Length) or stops; false when nothing came within `wait`.
std::string ReadRequest(int fd, std::chrono::milliseconds wait) {
  std::string in;
  char buf[4096];
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, static_cast<int>(wait.count())) > 0) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    in.append(buf, static_cast<size_t>(n));
    size_t end = in.find("\r\n\r\n");
    if (end == std::string::npos) continue;
    size_t length = 0;
    if (size_t at = in.find("Content-Length: "); at != std::string::npos && at < end) {
      length = std::stoul(in.substr(at + 16));
    }
    if (in.size() >= end + 4 + length) break;
  }
  return in;
}

// The application's stand-in: records every request that reaches the unix
// socket and answers each with 200.
class Backend {
 public:
  explicit Backend(const std::string& socket) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
    bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd_, 8) == 0;
    thread_ = std::thread([this] {
      pollfd p{fd_, POLLIN, 0};
      while (::poll(&p, 1, 100) >= 0 && !stop_) {
        if (!(p.revents & POLLIN)) continue;
        int conn = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (conn < 0) continue;
        std::string request = ReadRequest(conn, std::chrono::seconds(30));
        static constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ssize_t ignored = ::write(conn, kAnswer.data(), kAnswer.size());
        (void)ignored;
        ::close(conn);
        std::lock_guard<std::mutex> lock(mu_);
        received_.push_back(std::move(request));
      }
    });
  }
  ~Backend() {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  bool bound() const { return bound_; }
  std::vector<std::string> received() {
    std::lock_guard<std::mutex> lock(mu_);
    return received_;
  }

 private:
  int fd_ = -1;
  bool bound_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mu_;
  std::vector<std::string> received_;
};

// nginx in the foreground, as one process, on a configuration of the test's.
class Nginx {
 public:
  Nginx(const std::string& root, const std::string& conf) {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execlp("nginx", "nginx", "-p", root.c_str(), "-c", conf.c_str(), "-e", (root + "/error.log").c_str(),
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~Nginx() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  // Waits until nginx accepts on `port`, or has ended.
  bool WaitUntilAccepting(int port) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      if (Accepts(port)) return true;
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  pid_t pid_ = -1;
};

// The application serves on Go's HTTP server, which takes a bare line feed
// where chunked framing wants CRLF; a front end that reads that framing
// otherwise could be fooled into passing a second, hidden request. The site
// file's nginx must refuse such a request or pass on a body of its own
// framing, never the client's chunks.
TEST(SiteNginx, BareLineFeedChunkFramingNeverReachesTheApplication) {
  FWK_REQUIRE_PROGRAM("NGINX", "nginx");
  FWK_REQUIRE_PROGRAM("OPENSSL", "openssl");
  TempDir root;
  std::filesystem::create_directories(root / "etc/nginx/conf.d");
  testing_support::ProcessResult site = testing_support::RunFwkgen(
      {"site", "shop.example"}, tooling_test::In(root.path(), {"FWKGEN_ROOT=" + root.path()}));
  ASSERT_EQ(site.err, "");

  // The site file as written, moved onto the staging root and free ports.
  const std::string www = root / "opt/local/www";
  const int http = FreePort(), https = FreePort();
  std::string text = ReadFileOrDie(root / "etc/nginx/conf.d/shop.example.conf");
  ReplaceAll(text, "/opt/local/www", www);
  ReplaceAll(text, "    listen [::]:80;\n", "");
  ReplaceAll(text, "    listen [::]:443 ssl http2;\n", "");
  ReplaceAll(text, "listen 80;", "listen 127.0.0.1:" + std::to_string(http) + ";");
  ReplaceAll(text, "listen 443 ssl", "listen 127.0.0.1:" + std::to_string(https) + " ssl");
  WriteFileOrDie(root / "etc/nginx/conf.d/shop.example.conf", text);
  ASSERT_EQ(testing_support::RunProcess({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                                         "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1", "-subj",
                                         "/CN=shop.example", "-keyout", www + "/conf/shop.example.ecc.key", "-out",
                                         www + "/conf/shop.example.ecc.chain.pem"})
                .status,
            0);
  ASSERT_EQ(testing_support::RunProcess({"openssl", "dhparam", "-dsaparam", "-out", www + "/conf/dhparam.pem", "2048"})
                .status,
            0);
  const std::string tmp = root / "tmp";
  std::filesystem::create_directories(tmp);
  WriteFileOrDie(root / "nginx.conf", "daemon off;\nmaster_process off;\npid " + root / "nginx.pid" +
                                          ";\nevents { worker_connections 64; }\nhttp {\n  access_log off;\n"
                                          "  client_body_temp_path " + tmp + "/body;\n  proxy_temp_path " + tmp +
                                          "/proxy;\n  fastcgi_temp_path " + tmp + "/fastcgi;\n  uwsgi_temp_path " +
                                          tmp + "/uwsgi;\n  scgi_temp_path " + tmp + "/scgi;\n  include " +
                                          root / "etc/nginx/conf.d/*.conf" + ";\n}\n");

  Backend backend(www + "/shop.example/log/unix.sock");
  ASSERT_TRUE(backend.bound());
  Nginx nginx(root.path(), root / "nginx.conf");
  ASSERT_TRUE(nginx.WaitUntilAccepting(https)) << ReadFileOrDie(root / "error.log");

  // Chunks framed by bare line feeds, then what a lax reader would take
  // for a request of its own.
  testing_support::ProcessOptions client;
  client.input =
      "POST /api/1 HTTP/1.1\r\nHost: shop.example\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
      "5\nhello\n0\n\nGET /smuggled/2 HTTP/1.1\r\nHost: shop.example\r\n\r\n";
  testing_support::ProcessResult answer = testing_support::RunProcess(
      {"timeout", "60", "openssl", "s_client", "-quiet", "-connect", "127.0.0.1:" + std::to_string(https),
       "-servername", "shop.example"},
      client);
  const std::vector<std::string> received = backend.received();
  for (const std::string& request : received) {
    EXPECT_THAT(request, Not(HasSubstr("/smuggled/")));
    // Whatever framing nginx chose, it is its own: every line ends in CRLF.
    const std::string head = request.substr(0, request.find("\r\n\r\n") + 4);
    const std::string framing = request.substr(head.size(), request.rfind("hello") - head.size());
    for (const std::string& part : {head, framing}) {
      for (size_t at = part.find('\n'); at != std::string::npos; at = part.find('\n', at + 1)) {
        EXPECT_TRUE(at > 0 && part[at - 1] == '\r') << "a bare line feed reached the application:\n" << request;
      }
    }
  }
  if (answer.out.starts_with("HTTP/1.1 400 ")) {
    EXPECT_TRUE(received.empty()) << "refused, and still passed on";
  } else {
    // Normalised: the one request, with the body nginx read from the chunks.
    EXPECT_THAT(answer.out, ::testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_THAT(received[0], ::testing::StartsWith("POST /api/1 HTTP/1."));
    EXPECT_THAT(received[0], HasSubstr("hello"));
  }
}

}  // namespace
