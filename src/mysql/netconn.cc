/*
 * Opens a TCP or unix socket and moves bytes over it, plain or under TLS, with optional deadlines.
 * Dial connects through asio, then releases the descriptor to a NetConn, which owns it until
 * destruction. Plain calls block in the kernel unless a deadline is set; after StartTLS the socket
 * is non-blocking and Read and Write go through OpenSSL. In both modes a call that would block
 * goes to Wait, which polls, and is then retried. Close just shuts the socket down, so another
 * thread can end a blocked call while the descriptor number stays reserved.
 */
#include "mysql/netconn.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "mysql/config.h"

namespace mysql {
namespace asio = boost::asio;

namespace {

const base::Error errTimeout{"i/o timeout"};

// Reports the oldest queued OpenSSL error and empties the queue, so that leftovers don't colour
// the next call's result.
std::string SSLError(const char* what) {
  unsigned long code = ERR_get_error();
  char buf[256] = "unknown error";
  if (code) ERR_error_string_n(code, buf, sizeof buf);
  ERR_clear_error();
  return std::string(what) + ": " + buf;
}

}  // namespace

NetConn::NetConn(int fd, bool tcp) : fd_(fd), tcp_(tcp) {
  // Plain reads and writes block unless a deadline is set (then they poll),
  // which saves a wake-up per round trip. shutdown() still ends a blocked one.
  int flags = fcntl(fd_, F_GETFL, 0);
  fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

// SSL_set_fd leaves ownership of the descriptor with the caller, so freeing ssl_ does not close
// it. This also cleans up after a StartTLS that failed halfway.
NetConn::~NetConn() {
  Close();
  if (ssl_) SSL_free(ssl_);
  if (ctx_) SSL_CTX_free(ctx_);
  ::close(fd_);
}

base::Error NetConn::Close() {
  // Only the first caller gets to shutdown(). A peer that is already gone (ENOTCONN) counts as a
  // successful close.
  if (closed_.exchange(true)) return {};
  // shutdown() wakes a read blocked on another thread; the descriptor itself
  // is released by the destructor, so it cannot be reused meanwhile.
  if (::shutdown(fd_, SHUT_RDWR) != 0 && errno != ENOTCONN) {
    return base::Errorf("close: {}", std::strerror(errno));
  }
  return {};
}

// Success means that the call is worth retrying, not that it will succeed: poll also returns for
// errors and hang-ups, which the retried call then reports. Without a deadline it waits
// indefinitely.
base::Error NetConn::Wait(bool write, std::optional<Clock::time_point> deadline) {
  for (;;) {
    int ms = -1;
    if (deadline) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now());
      if (left.count() <= 0) return errTimeout;
      // The cast drops fractions, so one is added: 2.7 ms left becomes 2, then a 3 ms wait, rather
      // than waking early. Less than a whole millisecond left already counts as expired.
      ms = static_cast<int>(std::min<int64_t>(left.count() + 1, 1 << 30));
    }
    pollfd p{fd_, static_cast<short>(write ? POLLOUT : POLLIN), 0};
    int r = ::poll(&p, 1, ms);
    if (r > 0) return {};
    if (r == 0) {
      // The capped wait can end before a distant deadline; then the loop polls again.
      if (deadline && Clock::now() >= *deadline) return errTimeout;
      continue;
    }
    if (errno != EINTR) return base::Errorf("poll: {}", std::strerror(errno));
  }
}

// Callers must pass n above zero, since a zero-byte recv returns 0, which reads as end of stream.
base::Result<size_t> NetConn::Read(char* p, size_t n) {
  for (;;) {
    if (ssl_) {
      // SSL_get_error consults the thread's error queue, so a stale entry would misclassify this
      // call.
      ERR_clear_error();
      int r = SSL_read(ssl_, p, static_cast<int>(std::min<size_t>(n, 1 << 30)));
      if (r > 0) return static_cast<size_t>(r);
      int err = SSL_get_error(ssl_, r);
      if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) {
        // A TLS read may have to write first, so the poll direction follows OpenSSL's answer while
        // the read deadline still applies.
        if (auto e = Wait(err == SSL_ERROR_WANT_WRITE, read_deadline_)) return e;
        continue;
      }
      // Both a TLS close alert and a transport end that queued no error become end of stream.
      if (err == SSL_ERROR_ZERO_RETURN || (err == SSL_ERROR_SYSCALL && ERR_peek_error() == 0)) {
        ERR_clear_error();
        return size_t{0};
      }
      // After a local Close, a failed TLS read looks like end of stream, as a plain recv does
      // after shutdown.
      if (closed_) return size_t{0};
      return base::Error(SSLError("tls read"));
    }
    ssize_t r = ::recv(fd_, p, n, read_deadline_ ? MSG_DONTWAIT : 0);
    if (r >= 0) return static_cast<size_t>(r);
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (auto e = Wait(false, read_deadline_)) return e;
      continue;
    }
    if (errno == EINTR) continue;
    if (errno == ECONNRESET) return base::Error("read: connection reset by peer");
    return base::Errorf("read: {}", std::strerror(errno));
  }
}

base::Error NetConn::Write(const char* p, size_t n, size_t* written) {
  *written = 0;
  while (*written < n) {
    if (ssl_) {
      ERR_clear_error();
      // After a WANT result *written has not moved, so the retry passes the same pointer and
      // length, as OpenSSL requires by default.
      int r = SSL_write(ssl_, p + *written, static_cast<int>(std::min<size_t>(n - *written, 1 << 30)));
      if (r > 0) {
        *written += static_cast<size_t>(r);
        continue;
      }
      int err = SSL_get_error(ssl_, r);
      if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) {
        if (auto e = Wait(err == SSL_ERROR_WANT_WRITE, write_deadline_)) return e;
        continue;
      }
      return base::Error(SSLError("tls write"));
    }
    // MSG_NOSIGNAL turns a write to a closed peer into EPIPE instead of a SIGPIPE that could end
    // the process.
    ssize_t r = ::send(fd_, p + *written, n - *written,
                       MSG_NOSIGNAL | (write_deadline_ ? MSG_DONTWAIT : 0));
    if (r >= 0) {
      *written += static_cast<size_t>(r);
      continue;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (auto e = Wait(true, write_deadline_)) return e;
      continue;
    }
    if (errno == EINTR) continue;
    if (errno == EPIPE) return base::Error("write: broken pipe");
    return base::Errorf("write: {}", std::strerror(errno));
  }
  return {};
}

// An idle connection should have nothing to read. A waiting byte is consumed by this test, so the
// stream must not be used after that error.
base::Error NetConn::CheckAlive() {
  char b;
  ssize_t r = ::recv(fd_, &b, 1, MSG_DONTWAIT);
  if (r == 0) return base::Error("EOF");
  if (r > 0) return base::Error("unexpected read from socket");
  if (errno == EAGAIN || errno == EWOULDBLOCK) return {};
  return base::Errorf("read: {}", std::strerror(errno));
}

base::Error NetConn::StartTLS(const TLSSettings& s) {
  // The TLS layer reads and writes on a non-blocking socket and polls.
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL, 0) | O_NONBLOCK);
  ctx_ = SSL_CTX_new(TLS_client_method());
  if (!ctx_) return base::Error(SSLError("tls"));
  SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION);
  // Trust roots are taken from the CA file, else the CA text, else the system's defaults. With
  // InsecureSkipVerify neither the chain nor the host name is checked.
  if (s.InsecureSkipVerify) {
    SSL_CTX_set_verify(ctx_, SSL_VERIFY_NONE, nullptr);
  } else {
    SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER, nullptr);
    if (!s.RootCAFile.empty()) {
      if (SSL_CTX_load_verify_locations(ctx_, s.RootCAFile.c_str(), nullptr) != 1)
        return base::Error(SSLError("tls: loading CA file"));
    } else if (!s.RootCAPEM.empty()) {
      BIO* bio = BIO_new_mem_buf(s.RootCAPEM.data(), static_cast<int>(s.RootCAPEM.size()));
      X509_STORE* store = SSL_CTX_get_cert_store(ctx_);
      int added = 0;
      // The loop ends when PEM parsing fails, normally at the end of the text, which queues an
      // error that is cleared below. The store holds its own reference, so each certificate is
      // freed here.
      while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        added += X509_STORE_add_cert(store, cert);
        X509_free(cert);
      }
      BIO_free(bio);
      ERR_clear_error();
      if (added == 0) return base::Error("tls: no certificate in the CA text");
    } else {
      SSL_CTX_set_default_verify_paths(ctx_);
    }
  }
  if (!s.CertFile.empty()) {
    if (SSL_CTX_use_certificate_chain_file(ctx_, s.CertFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, s.KeyFile.c_str(), SSL_FILETYPE_PEM) != 1)
      return base::Error(SSLError("tls: loading client certificate"));
  }
  ssl_ = SSL_new(ctx_);
  SSL_set_fd(ssl_, fd_);
  if (!s.ServerName.empty()) {
    in6_addr a6;
    in_addr a4;
    // An IP literal is matched against the certificate's IP addresses and is not sent as server
    // name, which TLS allows for DNS names only.
    bool ip = inet_pton(AF_INET, s.ServerName.c_str(), &a4) == 1 ||
              inet_pton(AF_INET6, s.ServerName.c_str(), &a6) == 1;
    if (!s.InsecureSkipVerify) {
      X509_VERIFY_PARAM* param = SSL_get0_param(ssl_);
      if (ip) X509_VERIFY_PARAM_set1_ip_asc(param, s.ServerName.c_str());
      else X509_VERIFY_PARAM_set1_host(param, s.ServerName.c_str(), 0);
    }
    if (!ip) SSL_set_tlsext_host_name(ssl_, s.ServerName.c_str());
  }
  for (;;) {
    ERR_clear_error();
    int r = SSL_connect(ssl_);
    if (r == 1) return {};
    int err = SSL_get_error(ssl_, r);
    if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) {
      // The read deadline bounds the handshake in both directions.
      if (auto e = Wait(err == SSL_ERROR_WANT_WRITE, read_deadline_)) return e;
      continue;
    }
    // The verification result is checked first because it names the cause more exactly than the
    // general handshake error.
    long verify = SSL_get_verify_result(ssl_);
    if (verify != X509_V_OK) {
      ERR_clear_error();
      return base::Errorf("tls: failed to verify certificate: {}",
                          X509_verify_cert_error_string(verify));
    }
    return base::Error(SSLError("tls handshake"));
  }
}

base::Result<std::unique_ptr<NetConn>> Dial(const sqldb::Context& ctx, const std::string& net,
                                            const std::string& addr,
                                            std::chrono::nanoseconds timeout) {
  asio::io_context io;
  boost::system::error_code ec;
  // The maximum stands for "no limit". The tighter bound wins: a 10 s timeout with 3 s left in the
  // context gives 3 s.
  auto limit = std::chrono::steady_clock::duration::max();
  if (timeout.count() > 0) limit = timeout;
  if (auto d = ctx.Deadline()) {
    auto left = *d - std::chrono::steady_clock::now();
    if (left < limit) limit = left;
  }
  if (net == "unix") {
    asio::local::stream_protocol::socket sock(io);
    sock.connect(asio::local::stream_protocol::endpoint(addr), ec);
    if (ec) return base::Errorf("dial unix {}: {}", addr, ec.message());
    // release() detaches the descriptor without closing it, so it outlives this local io_context.
    int fd = sock.release();
    return std::make_unique<NetConn>(fd, false);
  }
  if (net != "tcp" && net != "tcp4" && net != "tcp6") {
    return base::Errorf("dial {}: unknown network {}", net, net);
  }
  std::string host = addr, port = "3306";
  // The last colon separates the port, so "[::1]:3307" gives "[::1]" and "3307", and the brackets
  // are removed below. A plain "db" keeps port 3306.
  auto colon = addr.rfind(':');
  if (colon != std::string::npos) {
    host = addr.substr(0, colon);
    port = addr.substr(colon + 1);
  }
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  asio::ip::tcp::resolver resolver(io);
  auto endpoints = resolver.resolve(host, port, ec);
  if (ec) return base::Errorf("dial tcp: lookup {}: {}", host, ec.message());
  asio::ip::tcp::socket sock(io);
  bool done = false;
  // Tries the endpoints in turn until one connects. The handler writes to this function's locals,
  // which is fine because io runs only inside this call.
  asio::async_connect(sock, endpoints, [&](const boost::system::error_code& e, const auto&) {
    ec = e;
    done = true;
  });
  if (limit == std::chrono::steady_clock::duration::max()) {
    io.run();
  } else {
    io.run_for(limit);
  }
  // run_for returned with the connect still pending. The context's own error takes precedence over
  // the general timeout.
  if (!done) {
    sock.close();
    if (auto e = ctx.Err()) return e;
    return base::Errorf("dial tcp {}: i/o timeout", addr);
  }
  if (ec) return base::Errorf("dial tcp {}: {}", addr, ec.message());
  // Small command packets go out at once instead of waiting to be merged. A failure to set the
  // option is ignored.
  sock.set_option(asio::ip::tcp::no_delay(true), ec);
  int fd = sock.release();
  return std::make_unique<NetConn>(fd, true);
}

}  // namespace mysql
