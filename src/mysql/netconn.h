// A stream connection to the server (TCP or unix socket, optionally under
// TLS) with per-operation deadlines. Close() may be called from another
// thread to abort a blocked read or write.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "base/error.h"
#include "base/result.h"
#include "sqldb/context.h"

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace mysql {

struct TLSSettings;

class NetConn {
 public:
  using Clock = std::chrono::steady_clock;
  // Takes ownership of a connected socket.
  NetConn(int fd, bool tcp);
  ~NetConn();
  NetConn(const NetConn&) = delete;
  NetConn& operator=(const NetConn&) = delete;

  // Reads at least one byte (up to n); 0 means end of stream.
  base::Result<size_t> Read(char* p, size_t n);
  // Writes all n bytes; `written` tells how many went out before an error.
  base::Error Write(const char* p, size_t n, size_t* written);
  void SetReadDeadline(std::optional<Clock::time_point> t) { read_deadline_ = t; }
  void SetWriteDeadline(std::optional<Clock::time_point> t) { write_deadline_ = t; }
  // Shuts the socket down; safe from any thread, idempotent.
  base::Error Close();
  // Switches to TLS (client side).
  base::Error StartTLS(const TLSSettings& settings);
  bool IsTLS() const { return ssl_ != nullptr; }
  bool IsTCP() const { return tcp_; }
  // One non-blocking read of the plain socket: success when it would block.
  base::Error CheckAlive();
  int fd() const { return fd_; }

 private:
  base::Error Wait(bool write, std::optional<Clock::time_point> deadline);
  int fd_;
  bool tcp_;
  SSL* ssl_ = nullptr;
  SSL_CTX* ctx_ = nullptr;
  std::atomic<bool> closed_{false};
  std::optional<Clock::time_point> read_deadline_, write_deadline_;
};

// Dials "tcp" (host:port) or "unix" (path) with an optional timeout.
base::Result<std::unique_ptr<NetConn>> Dial(const sqldb::Context& ctx, const std::string& net,
                                            const std::string& addr,
                                            std::chrono::nanoseconds timeout);

}  // namespace mysql
