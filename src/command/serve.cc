// The `serve` command: the local web service on a Unix socket or TCP
// address, until SIGINT or SIGTERM stops it.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include "base/log.h"
#include "command/handlers.h"
#include "config/config.h"
#include "middleware/middleware.h"
#include "repository/database.h"
#include "route/route.h"
#include "utils/files.h"
#include "web/application.h"
#include "web/server.h"

namespace command {
namespace {

std::chrono::nanoseconds Seconds(int64_t seconds) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max() / 1000000000;
  if (seconds > kMax) seconds = kMax;
  if (seconds < -kMax) seconds = -kMax;
  return std::chrono::nanoseconds(seconds * 1000000000);
}

// The server's four time-outs from the configuration, in seconds.
web::Option Timeouts(const config::ServerConfig& server) {
  return [server](web::Server& s) {
    s.ReadTimeout = Seconds(server.ReadTimeout);
    s.ReadHeaderTimeout = Seconds(server.ReadHeaderTimeout);
    s.WriteTimeout = Seconds(server.WriteTimeout);
    s.IdleTimeout = Seconds(server.IdleTimeout);
    s.ErrorLog = &base::Log();  // connections the server had to drop
  };
}

// Makes room for a Unix socket at `address`: a socket left by an earlier
// run is removed, a missing directory created. Anything else at the address
// is kept and reported, so a mistyped address cannot delete a file.
base::Error PrepareSocket(const std::string& address) {
  struct stat st;
  if (::lstat(address.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) return base::Errorf("{}: exists and is not a socket", address);
    if (::unlink(address.c_str()) != 0) return base::Error(utils::PathErrorText("remove", address, errno));
    return {};
  }
  size_t slash = address.rfind('/');
  if (slash == std::string::npos || slash == 0) return {};
  return utils::MkdirAll(address.substr(0, slash), 0755);
}

// Shuts the server down on SIGINT or SIGTERM, so that it returns: the
// socket file is removed and the database handles closed on the way out.
// The server is reached only between its start and the one Shutdown call.
class SignalStop {
 public:
  SignalStop() : signals_(io_, SIGINT, SIGTERM) {
    signals_.async_wait([this](const boost::system::error_code& ec, int) {
      if (!ec) stop();
    });
    thread_ = std::thread([this] { io_.run(); });
  }
  ~SignalStop() {
    io_.stop();
    thread_.join();
  }
  SignalStop(const SignalStop&) = delete;
  SignalStop& operator=(const SignalStop&) = delete;

  web::Option option() {
    return [this](web::Server& s) {
      s.OnListen = [this, &s](const std::string&) {
        std::lock_guard<std::mutex> lock(mu_);
        if (stopped_) s.Shutdown();
        else server_ = &s;
      };
    };
  }

 private:
  void stop() {
    std::lock_guard<std::mutex> lock(mu_);
    stopped_ = true;
    if (server_) server_->Shutdown();
    server_ = nullptr;
  }

  std::mutex mu_;
  web::Server* server_ = nullptr;
  bool stopped_ = false;
  boost::asio::io_context io_;
  boost::asio::signal_set signals_;
  std::thread thread_;
};

}  // namespace

base::Error runServe(cmd::Command&, const Args&) {
  if (base::Error err = config::Init()) return base::Errorf("config.Init: {}", err);
  struct Closer {
    ~Closer() { repository::Close(); }
  } closer;
  if (base::Error err = repository::Init(config::Database())) return base::Errorf("repository.Init: {}", err);

  web::Application& app = web::CreateApplication();
  route::Init(app);

  const config::ServerConfig& server = config::Server();
  const std::string network = server.Network.empty() ? "unix" : server.Network;
  std::string address = server.Addr;
  if (address.empty()) address = network == "tcp" ? "127.0.0.1:3000" : "./log/unix.sock";
  const std::string name = config::App().AppName.empty() ? "fwkgen.go" : config::App().AppName;

  if (network == "unix") {
    if (base::Error err = PrepareSocket(address)) return err;
  }
  app.SetCORS(middleware::Cors);
  base::Log().Printf("{}({}) {}:{}", name, ::getpid(), network, address);

  SignalStop signals;
  base::Error err = app.ListenAndServe(network, address, {Timeouts(server), signals.option()});
  if (err && err != web::ErrServerClosed) return base::Errorf("serve: {}", err);
  return {};
}

}  // namespace command
