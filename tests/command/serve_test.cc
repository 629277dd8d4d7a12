// The serve command through the real binary: a Unix socket in a temporary
// project, requests over it, and a signal to stop it.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/process.h"

namespace {

using testing_support::ReadFileOrDie;
using testing_support::RunFwkgen;
using testing_support::TempDir;
using testing_support::WriteFileOrDie;
using ::testing::HasSubstr;
using ::testing::StartsWith;

int UnixSocket(const std::string& path, bool bindIt) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  auto* sa = reinterpret_cast<sockaddr*>(&addr);
  int rc = bindIt ? ::bind(fd, sa, sizeof addr) : ::connect(fd, sa, sizeof addr);
  if (rc != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Everything the peer sends until it closes, or until `wait` passes.
std::string ReadAll(int fd, std::chrono::milliseconds wait) {
  std::string out;
  pollfd p{fd, POLLIN, 0};
  char buf[4096];
  while (::poll(&p, 1, static_cast<int>(wait.count())) > 0) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

// `fwkgen serve` running in a project directory, its output in files.
class Service {
 public:
  explicit Service(const TempDir& dir) : dir_(dir) {
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::chdir(dir.path().c_str()) != 0) _exit(126);
      int out = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(out, 1);
      ::dup2(err, 2);
      ::execl(FWKGEN_BIN, FWKGEN_BIN, "serve", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Service() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  pid_t pid() const { return pid_; }

  // Connects to the socket once the service accepts (a few seconds at most).
  int Connect(const std::string& socket) {
    for (int i = 0; i < 500; ++i) {
      int fd = UnixSocket(dir_ / socket, false);
      if (fd >= 0) return fd;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }

  // Sends `signal` and returns the exit status (128 + signal when killed by
  // it), or -1 when the service does not end within a few seconds.
  int Stop(int signal) {
    ::kill(pid_, signal);
    for (int i = 0; i < 500; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }

  std::string Stderr() const { return ReadFileOrDie(dir_ / "stderr.txt"); }
  std::string Stdout() const { return ReadFileOrDie(dir_ / "stdout.txt"); }

 private:
  const TempDir& dir_;
  pid_t pid_ = -1;
};

std::string Get(int fd, const std::string& path) {
  std::string request = "GET " + path + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
  EXPECT_EQ(::write(fd, request.data(), request.size()), static_cast<ssize_t>(request.size()));
  return ReadAll(fd, std::chrono::seconds(5));
}

TEST(Serve, ReplacesAStaleSocketAnswersAndStopsOnASignal) {
  TempDir dir;
  WriteFileOrDie(dir / "config.json", R"({"app": {"appName": "shop"}, "server": {"readHeaderTimeout": 1}})");
  std::filesystem::create_directory(dir / "log");
  // What a service killed without a chance to clean up leaves behind.
  int stale = UnixSocket(dir / "log/unix.sock", true);
  ASSERT_GE(stale, 0);
  ::close(stale);

  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    Service service(dir);
    int fd = service.Connect("log/unix.sock");
    ASSERT_GE(fd, 0) << service.Stderr();
    std::string answer = Get(fd, "/config/rbac/");
    ::close(fd);
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 401 Unauthorized\r\n"));
    EXPECT_THAT(answer, HasSubstr("\r\n\r\n\"unauthorized\"\n"));

    // The header must arrive within the configured second.
    fd = service.Connect("log/unix.sock");
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadAll(fd, std::chrono::seconds(5)), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    ::close(fd);

    pid_t pid = service.pid();
    EXPECT_EQ(service.Stop(signal), 0);
    EXPECT_EQ(service.Stderr(), "shop(" + std::to_string(pid) + ") unix:./log/unix.sock\n");
    EXPECT_THAT(service.Stdout(), HasSubstr(" GET /config/rbac/ 401 unauthorized\n"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "log/unix.sock")));
  }
}

// A listening socket on loopback that accepts and never answers, or, once
// closed, a port that refuses.
class SilentService {
 public:
  SilentService() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 16);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~SilentService() { Close(); }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/verify"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// The token verification is bounded by the write time-out; a service that
// is too slow answers 504, one that is down 502, and neither shows the
// service's address to the client: it goes to the log.
TEST(Serve, TokenServiceDownOrSlowIsAGatewayError) {
  SilentService slow, down;
  down.Close();
  const std::pair<const SilentService*, std::string> cases[] = {
      {&slow, "HTTP/1.1 504 Gateway Timeout\r\n"},
      {&down, "HTTP/1.1 502 Bad Gateway\r\n"},
  };
  for (const auto& [service, status] : cases) {
    SCOPED_TRACE(status);
    TempDir dir;
    WriteFileOrDie(dir / "config.json", R"({"server": {"writeTimeout": 1}, "auth": {"addr": [")" + service->url() +
                                            R"("]}})");
    Service serve(dir);
    int fd = serve.Connect("log/unix.sock");
    ASSERT_GE(fd, 0) << serve.Stderr();
    const std::string request =
        "GET /config/rbac/ HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer t0k\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(::write(fd, request.data(), request.size()), static_cast<ssize_t>(request.size()));
    auto start = std::chrono::steady_clock::now();
    std::string answer = ReadAll(fd, std::chrono::seconds(5));
    ::close(fd);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_THAT(answer, StartsWith(status));
    EXPECT_EQ(answer.find("127.0.0.1"), std::string::npos) << answer;
    EXPECT_EQ(serve.Stop(SIGTERM), 0);
    EXPECT_THAT(serve.Stdout(), HasSubstr("127.0.0.1:"));
  }
}

TEST(Serve, WithoutAConfigurationMakesTheLogDirectory) {
  TempDir dir;
  Service service(dir);
  int fd = service.Connect("log/fwkgen.sock");
  ASSERT_GE(fd, 0) << service.Stderr();
  ::close(fd);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "log").c_str(), &st), 0);
  mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0755 & ~mask);
  pid_t pid = service.pid();
  EXPECT_EQ(service.Stop(SIGTERM), 0);
  // The application name of the default configuration.
  EXPECT_EQ(service.Stderr(), "code(" + std::to_string(pid) + ") unix:./log/fwkgen.sock\n");
}

TEST(Serve, FailuresAreReported) {
  struct Case {
    const char* name;
    std::string config;
    std::string setup;  // a file to write, relative to the project
    ::testing::Matcher<std::string> err;
  };
  const Case cases[] = {
      // Told as Go's decoder would, where it happened, without the parser's internals.
      {"malformed configuration", "{\n  \"app\": x\n}", "",
       "cmd(serve): config.Init: config.json: invalid character 'x' looking for beginning of value (line 2, column "
       "10, offset 12)\n"},
      {"no driver", R"({"database": {"write": {"host": "h", "port": 1}, "read": [{"host": "h", "port": 1}]}})", "",
       "cmd(serve): repository.Init: config.json: the \"database\" section has no \"driver\" key (\"mysql\")\n"},
      {"unknown driver",
       R"({"database": {"driver": "nosuch", "write": {"host": "h", "port": 1}, "read": [{"host": "h", "port": 1}]}})",
       "", StartsWith("cmd(serve): repository.Init: ")},
      // A mistyped address must not cost the file that is there.
      {"file at the address", R"({"server": {"addr": "./notes.txt"}})", "notes.txt",
       "cmd(serve): ./notes.txt: exists and is not a socket\n"},
      {"directory cannot be made", R"({"server": {"addr": "./notes.txt/s.sock"}})", "notes.txt",
       "cmd(serve): mkdir ./notes.txt: not a directory\n"},
      // The start-up line comes first, then the failure to listen.
      {"bad TCP address", R"({"server": {"network": "tcp", "addr": "127.0.0.1:notaport"}})", "",
       ::testing::ContainsRegex("^code\\([0-9]+\\) tcp:127.0.0.1:notaport\ncmd\\(serve\\): serve: listen tcp "
                                "127.0.0.1:notaport: [^\n]+\n$")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFileOrDie(dir / "config.json", c.config);
    if (!c.setup.empty()) WriteFileOrDie(dir / c.setup, "keep me");
    testing_support::ProcessOptions options;
    options.dir = dir.path();
    testing_support::ProcessResult r = RunFwkgen({"serve"}, options);
    EXPECT_EQ(r.status, 1);  // a failed command
    EXPECT_THAT(r.err, c.err);
    if (!c.setup.empty()) {
      EXPECT_EQ(ReadFileOrDie(dir / c.setup), "keep me");
    }
  }
}

}  // namespace
