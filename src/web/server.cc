// Listener and per-connection sessions in the shape of Beast's server
// examples: the listener accepts and hands each socket to a session that
// owns its buffer, parser, response and timer, and re-arms the time-out at
// every step (idle wait, header, body, write).
#include "web/server.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/format.h>

#include "web/application.h"
#include "web/parse.h"

namespace web {

const base::Error ErrServerClosed("http: Server closed");

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = boost::asio::ssl;
using tcp = asio::ip::tcp;
using unix_socket = asio::local::stream_protocol;
using Clock = std::chrono::steady_clock;

struct ServerState {
  asio::io_context io;
  std::function<void()> stop;  // closes the acceptor; runs on the io threads
  std::atomic<bool> stopping{false};
};

void Server::Shutdown() {
  std::shared_ptr<ServerState> s;
  {
    std::lock_guard<std::mutex> lock(mu);
    shutdownRequested = true;
    s = state;
  }
  if (!s) return;
  s->stopping = true;
  asio::post(s->io, [s] {
    if (s->stop) s->stop();
    s->io.stop();
  });
}

namespace {

// The settings a session needs, fixed when serving starts.
struct Limits {
  Clock::duration readTimeout{};
  Clock::duration headerTimeout{};
  Clock::duration writeTimeout{};
  Clock::duration idleTimeout{};
  size_t maxHeaderBytes = 0;
  uint64_t maxBodyBytes = 0;
  base::Logger* errorLog = nullptr;
};

// "Mon, 02 Jan 2006 15:04:05 GMT", remade at most once a second per thread.
std::string_view httpDate() {
  thread_local std::time_t cachedAt = 0;
  thread_local char buf[40];
  std::time_t now = std::time(nullptr);
  if (now != cachedAt) {
    cachedAt = now;
    std::tm tm{};
    gmtime_r(&now, &tm);
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  }
  return buf;
}

// The content type of an unlabelled body: HTML, binary or plain text, as
// Go's server guesses the common cases.
std::string_view sniff(std::string_view body) {
  std::string_view head = body.substr(0, 512);
  size_t i = head.find_first_not_of(" \t\n\f\r");
  if (i != std::string_view::npos) {
    std::string_view s = head.substr(i);
    for (std::string_view tag : {"<!DOCTYPE HTML", "<HTML", "<HEAD", "<BODY", "<P", "<DIV", "<!--"}) {
      if (s.size() >= tag.size()) {
        bool match = true;
        for (size_t k = 0; k < tag.size() && match; ++k) {
          match = std::toupper(static_cast<unsigned char>(s[k])) == tag[k];
        }
        if (match && (tag == "<!--" || s.size() == tag.size() || s[tag.size()] == ' ' || s[tag.size()] == '>')) {
          return "text/html; charset=utf-8";
        }
      }
    }
  }
  for (unsigned char c : head) {
    if (c <= 0x08 || c == 0x0B || (c >= 0x0E && c <= 0x1A) || (c >= 0x1C && c <= 0x1F)) {
      return "application/octet-stream";
    }
  }
  return "text/plain; charset=utf-8";
}

std::string peerName(const tcp::socket& s) {
  beast::error_code ec;
  tcp::endpoint ep = s.remote_endpoint(ec);
  if (ec) return "";
  if (ep.address().is_v6()) return fmt::format("[{}]:{}", ep.address().to_string(), ep.port());
  return fmt::format("{}:{}", ep.address().to_string(), ep.port());
}
std::string peerName(const unix_socket::socket&) { return "@"; }

template <typename Stream>
constexpr bool isTLS = !std::is_same_v<Stream, beast::basic_stream<tcp>> &&
                       !std::is_same_v<Stream, beast::basic_stream<unix_socket>>;

// One connection: reads requests, hands them to the application and writes
// the responses, until the peer closes, a time-out strikes or the server stops.
template <typename Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
 public:
  template <typename... Args>
  Session(Application& app, const Limits& limits, Args&&... args)
      : stream_(std::forward<Args>(args)...), app_(app), limits_(limits) {}

  void run() {
    remote_ = peerName(beast::get_lowest_layer(stream_).socket());
    asio::dispatch(stream_.get_executor(), [self = this->shared_from_this()] { self->start(); });
  }

 private:
  auto& lowest() { return beast::get_lowest_layer(stream_); }

  void expireIn(Clock::duration d) {
    if (d.count() > 0) lowest().expires_after(d);
    else lowest().expires_never();
  }
  void expireAt(Clock::time_point from, Clock::duration d) {
    if (d.count() > 0) lowest().expires_at(from + d);
    else lowest().expires_never();
  }

  void start() {
    if constexpr (isTLS<Stream>) {
      Clock::duration handshake = limits_.headerTimeout;
      if (limits_.writeTimeout.count() > 0 && (handshake.count() == 0 || limits_.writeTimeout < handshake)) {
        handshake = limits_.writeTimeout;
      }
      expireIn(handshake);
      stream_.async_handshake(ssl::stream_base::server,
                              [self = this->shared_from_this()](beast::error_code ec) {
                                if (ec) {
                                  if (self->limits_.errorLog) {
                                    self->limits_.errorLog->Printf("http: TLS handshake error from {}: {}",
                                                                   self->remote_, ec.message());
                                  }
                                  return self->close();
                                }
                                self->readHeader();
                              });
    } else {
      readHeader();
    }
  }

  // Between requests on a kept-alive connection: wait for the next one's
  // first bytes under the idle time-out.
  void awaitNext() {
    if (buffer_.size() > 0) return readHeader();
    expireIn(limits_.idleTimeout);
    stream_.async_read_some(buffer_.prepare(4096),
                            [self = this->shared_from_this()](beast::error_code ec, size_t n) {
                              if (ec) return self->close();
                              self->buffer_.commit(n);
                              self->readHeader();
                            });
  }

  void readHeader() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(std::min<size_t>(limits_.maxHeaderBytes, UINT32_MAX)));
    parser_->body_limit(limits_.maxBodyBytes);
    started_ = Clock::now();
    expireAt(started_, limits_.headerTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = this->shared_from_this()](beast::error_code ec, size_t) {
                              self->onHeader(ec);
                            });
  }

  void onHeader(beast::error_code ec) {
    if (ec) return failRead(ec);
    auto& m = parser_->get();
    if (m.version() != 10 && m.version() != 11) {
      return reject("505 HTTP Version Not Supported", "505 HTTP Version Not Supported");
    }
    // Only chunked transfer coding is understood, as in Go's server.
    auto te = m.find(http::field::transfer_encoding);
    if (te != m.end() && !beast::iequals(te->value(), "chunked")) {
      return reject("501 Not Implemented", "Unsupported transfer encoding");
    }
    headerDone_ = Clock::now();
    if (parser_->is_done()) return onRequest();
    expireAt(started_, limits_.readTimeout);
    auto expect = m.find(http::field::expect);
    if (expect != m.end() && beast::iequals(expect->value(), "100-continue") && m.version() == 11) {
      continue_ = std::make_unique<http::response<http::empty_body>>(http::status::continue_, 11);
      http::async_write(stream_, *continue_,
                        [self = this->shared_from_this()](beast::error_code ec, size_t) {
                          if (ec) return self->close();
                          self->readBody();
                        });
      return;
    }
    readBody();
  }

  void readBody() {
    http::async_read(stream_, buffer_, *parser_,
                     [self = this->shared_from_this()](beast::error_code ec, size_t) {
                       if (ec) return self->failRead(ec);
                       self->onRequest();
                     });
  }

  // A request that cannot be read: answer as Go's server does where an
  // answer helps the client, otherwise just close.
  void failRead(beast::error_code ec) {
    if (ec == http::error::header_limit) {
      return reject("431 Request Header Fields Too Large", "431 Request Header Fields Too Large");
    }
    if (ec == http::error::body_limit) return reject("413 Request Entity Too Large", "413 Request Entity Too Large");
    if (ec == http::error::bad_transfer_encoding) return reject("501 Not Implemented", "Unsupported transfer encoding");

    if (ec.category() == http::make_error_code(http::error::end_of_stream).category() &&
        ec != http::error::end_of_stream &&
        ec != http::error::partial_message && ec != http::error::need_more && ec != http::error::need_buffer) {
      return reject("400 Bad Request", "400 Bad Request");
    }
    close();
  }

  void reject(std::string_view status, std::string_view body) {
    raw_ = fmt::format("HTTP/1.1 {}\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n\r\n{}",
                       status, body);
    expireIn(limits_.writeTimeout.count() > 0 ? limits_.writeTimeout : std::chrono::seconds(10));
    asio::async_write(stream_, asio::buffer(raw_),
                      [self = this->shared_from_this()](beast::error_code, size_t) { self->close(); });
  }

  void onRequest() {
    request_ = Request(parser_->release(), remote_);
    parser_.reset();
    response_.Reset();
    if (base::Error err = request_.Prepare()) {
      return reject("400 Bad Request", fmt::format("400 Bad Request: {}", err.message()));
    }
    app_.ServeHTTP(response_, request_);
    write();
  }

  void write() {
    auto& res = response_.message;
    bool keepAlive = request_.message.keep_alive();
    bool head = request_.message.method() == http::verb::head;
    res.version(request_.message.version());
    res.set(http::field::date, httpDate());
    int status = res.result_int();
    bool bodyless = status < 200 || status == 204 || status == 304;
    if (response_.file && !bodyless) return writeFile(keepAlive, head);
    if (bodyless) {
      res.body().clear();
      res.erase(http::field::content_length);
    } else {
      if (res.find(http::field::content_type) == res.end() && !res.body().empty()) {
        res.set(http::field::content_type, sniff(res.body()));
      }
      res.content_length(res.body().size());
      if (head) res.body().clear();  // the length stays that of the full body
    }
    res.keep_alive(keepAlive);
    expireAt(headerDone_, limits_.writeTimeout);
    http::async_write(stream_, res, [self = this->shared_from_this(), keepAlive](beast::error_code ec, size_t) {
      self->afterWrite(ec, keepAlive);
    });
  }

  void writeFile(bool keepAlive, bool head) {
    fileResponse_.emplace();
    auto& out = *fileResponse_;
    out.base() = response_.message.base();
    beast::error_code ec;
    if (!head) out.body().open(response_.file->path.c_str(), beast::file_mode::scan, ec);
    if (ec) {
      fileResponse_.reset();
      response_.Reset();
      response_.WriteHeader(500);
      response_.Write("500 Internal Server Error\n");
      return write();
    }
    out.content_length(response_.file->size);
    out.keep_alive(keepAlive);
    expireAt(headerDone_, limits_.writeTimeout);
    auto done = [self = this->shared_from_this(), keepAlive](beast::error_code ec, size_t) {
      self->fileResponse_.reset();
      self->afterWrite(ec, keepAlive);
    };
    if (head) {
      fileSerializer_.emplace(out);
      http::async_write_header(stream_, *fileSerializer_, [self = this->shared_from_this(), keepAlive](beast::error_code ec, size_t) {
        self->fileSerializer_.reset();
        self->fileResponse_.reset();
        self->afterWrite(ec, keepAlive);
      });
    } else {
      http::async_write(stream_, out, std::move(done));
    }
  }

  void afterWrite(beast::error_code ec, bool keepAlive) {
    if (ec || !keepAlive) return close();
    request_ = Request();
    awaitNext();
  }

  void close() {
    if (closed_) return;
    closed_ = true;
    if constexpr (isTLS<Stream>) {
      expireIn(std::chrono::seconds(1));
      stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {
        beast::error_code ignored;
        self->lowest().socket().close(ignored);
      });
    } else {
      beast::error_code ignored;
      lowest().socket().shutdown(std::decay_t<decltype(lowest().socket())>::shutdown_send, ignored);
      lowest().close();
    }
  }

  Stream stream_;
  Application& app_;
  const Limits& limits_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  Request request_;
  Response response_;
  std::unique_ptr<http::response<http::empty_body>> continue_;
  std::optional<http::response<http::file_body>> fileResponse_;
  std::optional<http::response_serializer<http::file_body>> fileSerializer_;
  std::string raw_;
  std::string remote_;
  Clock::time_point started_;
  Clock::time_point headerDone_;
  bool closed_ = false;
};

// Accepts connections and starts a session for each. Failures to accept
// (out of descriptors, say) are retried after a growing pause.
template <typename Protocol>
class Listener : public std::enable_shared_from_this<Listener<Protocol>> {
 public:
  Listener(asio::io_context& io, typename Protocol::acceptor acceptor, Application& app,
           const Limits& limits, ssl::context* tls)
      : io_(io), acceptor_(std::move(acceptor)), retry_(io), app_(app), limits_(limits), tls_(tls) {}

  void run() { accept(); }
  void stop() {
    beast::error_code ignored;
    acceptor_.close(ignored);
    retry_.cancel();
  }

 private:
  void accept() {
    acceptor_.async_accept(asio::make_strand(io_), [self = this->shared_from_this()](
                                                       beast::error_code ec, typename Protocol::socket socket) {
      self->onAccept(ec, std::move(socket));
    });
  }

  void onAccept(beast::error_code ec, typename Protocol::socket socket) {
    if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
    if (ec) {
      pause_ = pause_.count() == 0 ? std::chrono::milliseconds(5) : std::min(pause_ * 2, std::chrono::milliseconds(1000));
      if (limits_.errorLog) limits_.errorLog->Printf("http: Accept error: {}; retrying in {}ms", ec.message(), pause_.count());
      retry_.expires_after(pause_);
      retry_.async_wait([self = this->shared_from_this()](beast::error_code e) {
        if (!e) self->accept();
      });
      return;
    }
    pause_ = std::chrono::milliseconds(0);
    using Plain = beast::basic_stream<Protocol>;
    if (tls_) {
      std::make_shared<Session<beast::ssl_stream<Plain>>>(app_, limits_, Plain(std::move(socket)), *tls_)->run();
    } else {
      std::make_shared<Session<Plain>>(app_, limits_, std::move(socket))->run();
    }
    accept();
  }

  asio::io_context& io_;
  typename Protocol::acceptor acceptor_;
  asio::steady_timer retry_;
  Application& app_;
  const Limits& limits_;
  ssl::context* tls_;
  std::chrono::milliseconds pause_{0};
};

std::string errnoText(const beast::error_code& ec) { return ec.message(); }

base::Result<std::unique_ptr<ssl::context>> makeTLS(const TLSConfig& cfg) {
  auto ctx = std::make_unique<ssl::context>(ssl::context::tls_server);
  ctx->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                   ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
  beast::error_code ec;
  if (!cfg.CertPEM.empty()) ctx->use_certificate_chain(asio::buffer(cfg.CertPEM), ec);
  else ctx->use_certificate_chain_file(cfg.CertFile, ec);
  if (ec) return base::Errorf("tls: loading certificate: {}", ec.message());
  if (!cfg.KeyPEM.empty()) ctx->use_private_key(asio::buffer(cfg.KeyPEM), ssl::context::pem, ec);
  else ctx->use_private_key_file(cfg.KeyFile, ssl::context::pem, ec);
  if (ec) return base::Errorf("tls: loading private key: {}", ec.message());
  return ctx;
}

Clock::duration orElse(std::chrono::nanoseconds d, std::chrono::nanoseconds fallback) {
  return std::chrono::duration_cast<Clock::duration>(d.count() > 0 ? d : fallback);
}

}  // namespace

base::Error Application::ListenAndServe(std::string_view network, std::string_view address,
                                        const std::vector<Option>& options) {
  return serve(network, address, nullptr, options);
}

base::Error Application::ListenAndServeTLS(std::string_view network, std::string_view address,
                                           const TLSConfig& tls, const std::vector<Option>& options) {
  return serve(network, address, &tls, options);
}

base::Error Application::serve(std::string_view network, std::string_view address, const TLSConfig* tlsConfig,
                               const std::vector<Option>& options) {
  Server settings;
  for (const Option& option : options) option(settings);

  Limits limits;
  limits.readTimeout = orElse(settings.ReadTimeout, {});
  limits.headerTimeout = orElse(settings.ReadHeaderTimeout, settings.ReadTimeout);
  limits.writeTimeout = orElse(settings.WriteTimeout, {});
  limits.idleTimeout = orElse(settings.IdleTimeout, settings.ReadTimeout);
  limits.maxHeaderBytes = settings.MaxHeaderBytes;
  limits.maxBodyBytes = settings.MaxBodyBytes;
  limits.errorLog = settings.ErrorLog;

  std::unique_ptr<ssl::context> tls;
  if (tlsConfig) {
    auto made = makeTLS(*tlsConfig);
    if (!made) return made.error();
    tls = std::move(*made);
  }

  auto state = std::make_shared<ServerState>();
  std::string bound;
  std::string unixPath;
  beast::error_code ec;
  std::function<void()> startListener;

  if (network == "tcp" || network == "tcp4" || network == "tcp6") {
    size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) {
      return base::Errorf("listen {}: address {}: missing port in address", network, address);
    }
    std::string host(address.substr(0, colon));
    std::string port(address.substr(colon + 1));
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    tcp::endpoint ep;
    if (host.empty()) {
      auto p = ParseUint(port, 16);
      if (!p) return base::Errorf("listen {} {}: invalid port", network, address);
      ep = tcp::endpoint(network == "tcp4" ? tcp::v4() : tcp::v6(), static_cast<unsigned short>(*p));
    } else {
      tcp::resolver resolver(state->io);
      auto results = resolver.resolve(host, port, tcp::resolver::passive | tcp::resolver::numeric_service, ec);
      if (ec || results.empty()) {
        return base::Errorf("listen {} {}: {}", network, address, ec ? ec.message() : "no such host");
      }
      ep = results.begin()->endpoint();
    }
    tcp::acceptor acceptor(state->io);
    acceptor.open(ep.protocol(), ec);
    if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec && ep.protocol() == tcp::v6() && host.empty()) acceptor.set_option(asio::ip::v6_only(network == "tcp6"), ec);
    if (!ec) acceptor.bind(ep, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return base::Errorf("listen {} {}: bind: {}", network, address, errnoText(ec));
    tcp::endpoint local = acceptor.local_endpoint();
    bound = local.address().is_v6() ? fmt::format("[{}]:{}", local.address().to_string(), local.port())
                                    : fmt::format("{}:{}", local.address().to_string(), local.port());
    auto listener = std::make_shared<Listener<tcp>>(state->io, std::move(acceptor), *this, limits, tls.get());
    state->stop = [listener] { listener->stop(); };
    startListener = [listener] { listener->run(); };
  } else if (network == "unix") {
    unixPath = std::string(address);
    unix_socket::acceptor acceptor(state->io);
    acceptor.open(unix_socket(), ec);
    if (!ec) acceptor.bind(unix_socket::endpoint(unixPath), ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return base::Errorf("listen unix {}: bind: {}", address, errnoText(ec));
    bound = unixPath;
    auto listener = std::make_shared<Listener<unix_socket>>(state->io, std::move(acceptor), *this, limits, tls.get());
    state->stop = [listener] { listener->stop(); };
    startListener = [listener] { listener->run(); };
  } else {
    return base::Errorf("listen {}: unknown network {}", network, network);
  }

  {
    std::lock_guard<std::mutex> lock(settings.mu);
    if (settings.shutdownRequested) return ErrServerClosed;
    settings.state = state;
  }
  startListener();
  if (settings.OnListen) settings.OnListen(bound);

  int threads = settings.Threads > 0 ? settings.Threads
                                     : std::max(4, static_cast<int>(std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back([state] { state->io.run(); });
  state->io.run();
  for (auto& t : pool) t.join();

  {
    std::lock_guard<std::mutex> lock(settings.mu);
    settings.state.reset();
  }
  // Dropping the pending handlers frees every session and closes its socket.
  state->stop = nullptr;
  state.reset();
  if (!unixPath.empty()) ::unlink(unixPath.c_str());
  return ErrServerClosed;
}

}  // namespace web
