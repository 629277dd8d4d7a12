// The HTTP/1.1 server under Application::ListenAndServe: settings, TLS
// certificates and shutdown. The time-outs behave as Go's net/http ones:
// ReadHeaderTimeout bounds reading a request's header (from the first
// byte, or from accepting the connection), ReadTimeout the whole request,
// WriteTimeout the time from the end of the header to the end of the
// response, IdleTimeout the wait for the next request on a kept-alive
// connection. A zero ReadHeaderTimeout or IdleTimeout falls back to
// ReadTimeout; zero everywhere means no limit.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/log.h"

namespace web {

// Certificate and key of an HTTPS server, as PEM files or PEM text.
struct TLSConfig {
  std::string CertFile;
  std::string KeyFile;
  std::string CertPEM;
  std::string KeyPEM;
};

struct ServerState;

struct Server {
  std::chrono::nanoseconds ReadTimeout{0};
  std::chrono::nanoseconds ReadHeaderTimeout{0};
  std::chrono::nanoseconds WriteTimeout{0};
  std::chrono::nanoseconds IdleTimeout{0};
  // Limits on what one request may hold; beyond them the server answers
  // 431 or 413 and closes the connection.
  size_t MaxHeaderBytes = 1 << 20;
  uint64_t MaxBodyBytes = uint64_t{32} << 20;
  // Threads that run connections and callbacks; 0 picks one per core, at
  // least four, as callbacks may block.
  int Threads = 0;
  // Told the bound address ("127.0.0.1:41234" or the socket path) once the
  // server accepts connections.
  std::function<void(const std::string& address)> OnListen;
  // Where the server reports accept and TLS handshake failures; none: quiet.
  base::Logger* ErrorLog = nullptr;

  // Stops accepting, closes every connection and makes ListenAndServe
  // return "http: Server closed". Callable from any thread, also before
  // serving has started.
  void Shutdown();

  // Internal: the running server, while it runs.
  std::mutex mu;
  std::shared_ptr<ServerState> state;
  bool shutdownRequested = false;
};

// Returned by ListenAndServe after Shutdown.
extern const base::Error ErrServerClosed;

}  // namespace web
