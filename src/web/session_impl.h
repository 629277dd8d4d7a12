// One connection of the server: reads requests, hands them to the
// application and writes the responses. Included by the units that
// instantiate it for plain and for TLS streams; nothing else includes it,
// since Beast's composed operations are the heaviest code of the build.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/core.h>

#include "base/printable.h"
#include "web/application.h"
#include "web/later.h"
#include "web/parse.h"
#include "web/serialize.h"
#include "web/session.h"

namespace web::session_impl {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = boost::asio::ssl;
using Clock = SessionClock;

template <typename Stream>
struct isSSL : std::false_type {};
template <typename Next>
struct isSSL<beast::ssl_stream<Next>> : std::true_type {};
template <typename Stream>
constexpr bool isTLS = isSSL<Stream>::value;

template <typename Stream>
auto& socketOf(Stream& s) {
  if constexpr (isTLS<Stream>) return beast::get_lowest_layer(s);
  else return s;
}

template <typename Stream>
using TimerOf = asio::basic_waitable_timer<
    Clock, asio::wait_traits<Clock>,
    typename std::remove_reference_t<decltype(socketOf(std::declval<Stream&>()))>::executor_type>;

inline constexpr Clock::time_point kNever = Clock::time_point::max();

// One connection: reads requests, hands them to the application and writes
// the responses, until the peer closes, a time-out strikes or the server
// stops. The buffers, the request and the response live as long as the
// connection and keep their capacity from one request to the next.
//
// Time-outs: every step sets the connection's deadline, a plain store; one
// timer watches it and is re-armed only when the deadline moves earlier than
// the time it waits for. When it fires before the deadline it waits again for
// the rest; when the deadline has passed it closes the socket, which fails
// the pending read or write.
//
// A reply that comes later (later.h) is waited for under the write time-out,
// which runs from the end of the request's header as it does for writing;
// the work behind it runs on the loop, not on the connection's thread.
template <typename Stream>
class Session : public Connection, public std::enable_shared_from_this<Session<Stream>> {
 public:
  template <typename... Args>
  Session(Application& app, const SessionLimits& limits, std::string remote, Args&&... args)
      : stream_(std::forward<Args>(args)...),
        timer_(socketOf(stream_).get_executor()),
        loop_(loopOf(socketOf(stream_).get_executor())),
        app_(app),
        limits_(limits),
        remote_(std::move(remote)) {}

  void run() {
    request_.remoteAddr = remote_;
    asio::dispatch(socketOf(stream_).get_executor(), [self = this->shared_from_this()] {
      self->guard([&] { self->start(); });
    });
  }

  const asio::any_io_executor& Loop() const override { return loop_; }
  Clock::time_point Deadline() const override { return replyBy_; }
  std::shared_ptr<void> Hold() override { return this->shared_from_this(); }
  // Back on the connection's own executor, from wherever the reply came.
  void Replied() override {
    asio::dispatch(socketOf(stream_).get_executor(), [self = this->shared_from_this()] {
      self->guard([&] { self->write(); });
    });
  }

 private:
  void setDeadline(Clock::time_point at) {
    deadline_ = at;
    if (at == kNever || (timerArmed_ && armedAt_ <= at)) return;
    armTimer(at);
  }
  void expireIn(Clock::duration d) { setDeadline(d.count() > 0 ? Clock::now() + d : kNever); }
  void expireAt(Clock::time_point from, Clock::duration d) { setDeadline(d.count() > 0 ? from + d : kNever); }

  void armTimer(Clock::time_point at) {
    timerArmed_ = true;
    armedAt_ = at;
    timer_.expires_at(at);
    timer_.async_wait([self = this->shared_from_this()](beast::error_code ec) { self->onTimer(ec); });
  }

  void onTimer(beast::error_code ec) {
    if (ec == asio::error::operation_aborted || finished_) return;  // re-armed or gone
    timerArmed_ = false;
    if (deadline_ == kNever) return;
    if (Clock::now() < deadline_) return armTimer(deadline_);
    beast::error_code ignored;
    socketOf(stream_).close(ignored);  // fails the pending operation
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
                                self->guard([&] {
                                  if (ec) {
                                    if (self->limits_.errorLog) {
                                      self->limits_.errorLog->Print(base::Printable(fmt::format(
                                          "http: TLS handshake error from {}: {}", self->remote_, ec.message())));
                                    }
                                    return self->close();
                                  }
                                  self->readHeader();
                                });
                              });
    } else {
      readHeader();
    }
  }

  // Reads more bytes into the buffer, then goes on with `next`.
  void readMore(void (Session::*next)()) {
    size_t room = std::clamp<size_t>(buffer_.capacity() - buffer_.size(), 4096, 65536);
    stream_.async_read_some(buffer_.prepare(room),
                            [self = this->shared_from_this(), next](beast::error_code ec, size_t n) {
                              self->guard([&] {
                                self->buffer_.commit(n);
                                if (ec) return self->failRead(ec);
                                ((*self).*next)();
                              });
                            });
  }

  // Between requests on a kept-alive connection: wait for the next one's
  // first bytes under the idle time-out.
  void awaitNext() {
    if (buffer_.size() > 0) return readHeader();
    if (buffer_.capacity() > kKeptBuffer) buffer_.shrink_to_fit();
    expireIn(limits_.idleTimeout);
    readMore(&Session::readHeader);
  }

  void readHeader() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(std::min<size_t>(limits_.maxHeaderBytes, UINT32_MAX)));
    parser_->body_limit(limits_.maxBodyBytes);
    started_ = Clock::now();
    expireAt(started_, limits_.headerTimeout);
    parseHeader();
  }

  // Beast's fields hold names and values below 64 KiB and throw for longer
  // ones; such a field is as much too large as one over the header limit.
  size_t put(beast::error_code& ec) {
    try {
      return parser_->put(buffer_.data(), ec);
    } catch (const std::length_error&) {
      ec = http::error::header_limit;
      return 0;
    }
  }

  // Runs one step of the connection. Whatever a step throws ends this
  // connection, logged, and never the server.
  template <typename F>
  void guard(F&& step) {
    try {
      step();
    } catch (...) {
      if (limits_.errorLog) {
        limits_.errorLog->Print(base::Printable(
            fmt::format("http: panic serving {}: {}", remote_, Describe(std::current_exception()))));
      }
      finish();
    }
  }

  void parseHeader() {
    if (buffer_.size() > 0) {
      beast::error_code ec;
      buffer_.consume(put(ec));
      if (ec && ec != http::error::need_more) return failRead(ec);
      if (parser_->is_header_done()) return onHeader();
    }
    readMore(&Session::parseHeader);
  }

  void onHeader() {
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
    parser_->eager(true);
    auto expect = m.find(http::field::expect);
    if (expect != m.end() && beast::iequals(expect->value(), "100-continue") && m.version() == 11) {
      static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
      asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                        [self = this->shared_from_this()](beast::error_code ec, size_t) {
                          self->guard([&] {
                            if (ec) return self->close();
                            self->parseBody();
                          });
                        });
      return;
    }
    parseBody();
  }

  void parseBody() {
    while (buffer_.size() > 0) {
      beast::error_code ec;
      size_t used = put(ec);
      buffer_.consume(used);
      if (ec == http::error::need_more) break;
      if (ec) return failRead(ec);
      if (parser_->is_done()) return onRequest();
      if (used == 0) break;
    }
    readMore(&Session::parseBody);
  }

  // A request that cannot be read: answer as Go's server does where an
  // answer helps the client, otherwise just close.
  void failRead(beast::error_code ec) {
    if (ec == asio::error::eof && parser_) {
      // The peer stopped sending: fine between requests, not within one.
      if (!parser_->got_some()) return close();
      parser_->put_eof(ec);
      if (!ec && parser_->is_done()) return onRequest();
      if (!ec) ec = http::error::partial_message;
    }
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
    out_ = fmt::format("HTTP/1.1 {}\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n\r\n{}",
                       status, body);
    expireIn(limits_.writeTimeout.count() > 0 ? limits_.writeTimeout : std::chrono::seconds(10));
    asio::async_write(stream_, asio::buffer(out_),
                      [self = this->shared_from_this()](beast::error_code, size_t) { self->close(); });
  }

  void onRequest() {
    request_.Reuse(parser_->release());
    parser_.reset();
    if (base::Error err = request_.Prepare()) {
      return reject("400 Bad Request", fmt::format("400 Bad Request: {}", err.message()));
    }
    replyBy_ = limits_.writeTimeout.count() > 0 ? headerDone_ + limits_.writeTimeout : kNever;
    setDeadline(replyBy_);
    app_.ServeHTTP(response_, request_, *this);
  }

  void write() {
    auto& res = response_.message;
    bool keepAlive = request_.message.keep_alive();
    bool head = request_.message.method() == http::verb::head;
    unsigned version = request_.message.version();
    int status = res.result_int();
    bool bodyless = status < 200 || status == 204 || status == 304;
    if (response_.file && !bodyless) return writeFile(keepAlive, head);
    if (!PlainHead(res.base())) return writeMerged(keepAlive, head, bodyless);
    out_.clear();
    AppendHead(out_, res, version, keepAlive, bodyless);
    // A small body rides in the head's buffer; a large one is sent from where it is.
    bool sendBody = !bodyless && !head;
    bool apart = sendBody && res.body().size() > kCopiedBody;
    if (sendBody && !apart) out_.append(res.body());
    std::array<asio::const_buffer, 2> buffers{asio::buffer(out_),
                                              apart ? asio::buffer(res.body()) : asio::const_buffer()};
    expireAt(headerDone_, limits_.writeTimeout);
    asio::async_write(stream_, buffers, [self = this->shared_from_this(), keepAlive](beast::error_code ec, size_t) {
      self->guard([&] { self->afterWrite(ec, keepAlive); });
    });
  }

  // A response whose handler set fields the server writes itself: Beast's
  // serializer merges them.
  void writeMerged(bool keepAlive, bool head, bool bodyless) {
    auto& res = response_.message;
    res.version(request_.message.version());
    res.set(http::field::date, HTTPDate());
    if (bodyless) {
      res.body().clear();
      res.erase(http::field::content_length);
    } else {
      if (res.find(http::field::content_type) == res.end() && !res.body().empty()) {
        res.set(http::field::content_type, SniffContentType(res.body()));
      }
      res.content_length(res.body().size());
      if (head) res.body().clear();  // the length stays that of the full body
    }
    res.keep_alive(keepAlive);
    expireAt(headerDone_, limits_.writeTimeout);
    http::async_write(stream_, res, [self = this->shared_from_this(), keepAlive](beast::error_code ec, size_t) {
      self->guard([&] { self->afterWrite(ec, keepAlive); });
    });
  }

  void writeFile(bool keepAlive, bool head) {
    fileResponse_.emplace();
    auto& out = *fileResponse_;
    out.base() = response_.message.base();
    out.version(request_.message.version());
    out.set(http::field::date, HTTPDate());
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
    if (head) {
      fileSerializer_.emplace(out);
      http::async_write_header(stream_, *fileSerializer_, [self = this->shared_from_this(), keepAlive](beast::error_code ec, size_t) {
        self->fileSerializer_.reset();
        self->fileResponse_.reset();
        self->guard([&] { self->afterWrite(ec, keepAlive); });
      });
    } else {
      http::async_write(stream_, out, [self = this->shared_from_this(), keepAlive](beast::error_code ec, size_t) {
        self->fileResponse_.reset();
        self->guard([&] { self->afterWrite(ec, keepAlive); });
      });
    }
  }

  void afterWrite(beast::error_code ec, bool keepAlive) {
    // Nothing of the exchange is held while the connection waits: the
    // request goes and the response keeps only a modest body's room.
    request_.message = {};
    response_.Reset();
    if (ec || !keepAlive) return close();
    awaitNext();
  }

  void close() {
    if (closing_) return;
    closing_ = true;
    if constexpr (isTLS<Stream>) {
      expireIn(std::chrono::seconds(1));  // the timer guards the goodbye too
      stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) { self->finish(); });
    } else {
      beast::error_code ignored;
      socketOf(stream_).shutdown(std::decay_t<decltype(socketOf(stream_))>::shutdown_send, ignored);
      finish();
    }
  }

  void finish() {
    finished_ = true;
    timer_.cancel();
    beast::error_code ignored;
    socketOf(stream_).close(ignored);
  }

  // Bodies up to this size are copied behind the head and sent in one piece.
  static constexpr size_t kCopiedBody = 16 << 10;
  // A read buffer grown beyond this by a large request is given back once idle.
  static constexpr size_t kKeptBuffer = 64 << 10;

  // The loop under the connection's strand: the work of a reply that comes
  // later has strands of its own there.
  template <typename Executor>
  static asio::any_io_executor loopOf(const Executor& executor) {
    if constexpr (requires { executor.get_inner_executor(); }) return executor.get_inner_executor();
    else return executor;
  }

  Stream stream_;
  TimerOf<Stream> timer_;
  asio::any_io_executor loop_;
  Application& app_;
  const SessionLimits& limits_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  Request request_;
  Response response_;
  std::optional<http::response<http::file_body>> fileResponse_;
  std::optional<http::response_serializer<http::file_body>> fileSerializer_;
  std::string out_;
  std::string remote_;
  Clock::time_point started_;
  Clock::time_point headerDone_;
  Clock::time_point deadline_ = kNever;
  Clock::time_point replyBy_ = kNever;
  Clock::time_point armedAt_;
  bool timerArmed_ = false;
  bool closing_ = false;
  bool finished_ = false;
};

}  // namespace web::session_impl
