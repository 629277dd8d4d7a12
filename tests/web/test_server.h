// Runs an application on loopback in a background thread for real-peer
// tests, plus a blocking socket client for requests no polite client sends.
#pragma once

#include <poll.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "web/application.h"
#include "web/server.h"

namespace test {

class TestServer {
 public:
  // Serves `app` on ("tcp", "127.0.0.1:0") or the given network/address.
  explicit TestServer(web::Application& app, std::vector<web::Option> options = {},
                      std::string network = "tcp", std::string address = "127.0.0.1:0",
                      const web::TLSConfig* tls = nullptr) {
    std::promise<std::string> ready;
    auto readyFuture = ready.get_future();
    options.push_back([this, &ready](web::Server& s) {
      server_ = &s;
      s.OnListen = [&ready](const std::string& addr) { ready.set_value(addr); };
    });
    thread_ = std::thread([this, &app, options, network, address, tls, &ready] {
      base::Error err = tls ? app.ListenAndServeTLS(network, address, *tls, options)
                            : app.ListenAndServe(network, address, options);
      result_ = err;
      if (!started_) ready.set_value("");
    });
    address_ = readyFuture.get();
    started_ = true;
  }
  ~TestServer() { Stop(); }

  base::Error Stop() {
    if (thread_.joinable()) {
      if (server_) server_->Shutdown();
      thread_.join();
    }
    return result_;
  }

  const std::string& address() const { return address_; }
  unsigned short port() const { return static_cast<unsigned short>(std::stoi(address_.substr(address_.rfind(':') + 1))); }
  std::string url(const std::string& path) const { return "http://" + address_ + path; }

 private:
  web::Server* server_ = nullptr;
  std::thread thread_;
  std::string address_;
  base::Error result_;
  std::atomic<bool> started_{false};
};

// A blocking TCP client that writes and reads raw bytes.
class RawClient {
 public:
  explicit RawClient(unsigned short port) : socket_(io_) {
    socket_.connect({boost::asio::ip::make_address("127.0.0.1"), port});
  }
  void send(std::string_view data) { boost::asio::write(socket_, boost::asio::buffer(data)); }
  // Reads until the peer closes or `wait` passes without data; tells which.
  std::string readUntilClosed(std::chrono::milliseconds wait, bool* closed = nullptr) {
    std::string out;
    char buf[65536];
    if (closed) *closed = false;
    for (;;) {
      if (!readable(wait)) return out;
      boost::system::error_code ec;
      size_t n = socket_.read_some(boost::asio::buffer(buf), ec);
      out.append(buf, n);
      if (ec) {
        if (closed) *closed = true;
        return out;
      }
    }
  }
  // Reads one response with a Content-Length body.
  std::string readResponse() {
    std::string out;
    char c;
    while (out.find("\r\n\r\n") == std::string::npos) {
      boost::asio::read(socket_, boost::asio::buffer(&c, 1));
      out += c;
    }
    size_t at = out.find("Content-Length: ");
    if (at != std::string::npos) {
      size_t len = std::stoul(out.substr(at + 16));
      std::string body(len, '\0');
      boost::asio::read(socket_, boost::asio::buffer(body));
      out += body;
    }
    return out;
  }
  bool readable(std::chrono::milliseconds wait) {
    pollfd p{socket_.native_handle(), POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(wait.count())) > 0;
  }
  boost::asio::ip::tcp::socket& socket() { return socket_; }

 private:
  boost::asio::io_context io_;
  boost::asio::ip::tcp::socket socket_;
};

// Runs a shell command and returns its standard output.
inline std::string Run(const std::string& command) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  ::pclose(p);
  return out;
}

inline void RaiseFileLimit() {
  rlimit lim{};
  if (::getrlimit(RLIMIT_NOFILE, &lim) != 0) return;
  // Both ends of every connection live in this process. A privileged run
  // may lift a low hard limit too; otherwise take what the hard limit allows.
  const rlim_t wanted = 8192;
  if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < wanted) {
    rlimit raised{wanted, wanted};
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) return;
  }
  if (lim.rlim_cur < lim.rlim_max) {
    lim.rlim_cur = lim.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &lim);
  }
}

}  // namespace test
