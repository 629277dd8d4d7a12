// The client as one exchange object per call, in the shape of Beast's
// asynchronous client examples: it owns the request, the answer and the
// connection it borrowed, and every step re-arms the stream's time-out. The
// waiting forms run the same exchange on a loop of the caller's own.
#include "web/client.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/execution_context.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/core.h>

namespace web {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = boost::asio::ssl;
using tcp = asio::ip::tcp;
using Clock = ClientClock;

struct Client::Impl {
  std::mutex mu;  // guards tls: certificates may be added while calls run
  ssl::context tls{ssl::context::tls_client};
};

Client::Client() : impl_(std::make_unique<Impl>()) {
  // Server certificates are checked against the system's default authorities, to which the two
  // AddRootCA methods add. With the SSL versions, TLS 1.0 and TLS 1.1 ruled out, TLS 1.2 is the
  // lowest version left.
  impl_->tls.set_default_verify_paths();
  impl_->tls.set_verify_mode(ssl::verify_peer);
  impl_->tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                         ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
}

Client::~Client() = default;

base::Error Client::AddRootCAFile(const std::string& path) {
  beast::error_code ec;
  // Keeps onConnect, which may run on a loop's thread, from building a TLS stream while the
  // context changes.
  std::lock_guard<std::mutex> lock(impl_->mu);
  impl_->tls.load_verify_file(path, ec);
  return ec ? base::Errorf("loading certificates from {}: {}", path, ec.message()) : base::Error();
}

base::Error Client::AddRootCAPEM(std::string_view pem) {
  beast::error_code ec;
  std::lock_guard<std::mutex> lock(impl_->mu);
  impl_->tls.add_certificate_authority(asio::buffer(pem.data(), pem.size()), ec);
  return ec ? base::Errorf("loading certificates: {}", ec.message()) : base::Error();
}

Client& DefaultClient() {
  static Client client;
  return client;
}

namespace {

// One connection; its handlers run on a strand of its own, so that the
// exchange using it may continue on any of the loop's threads.
struct Conn {
  // Starts plain for both schemes; for https onConnect later moves the socket into `tls`.
  explicit Conn(const Loop& loop) : strand(asio::make_strand(loop)) { plain.emplace(strand); }

  beast::tcp_stream& lowest() { return tls ? beast::get_lowest_layer(*tls) : *plain; }

  asio::strand<Loop> strand;
  std::optional<beast::tcp_stream> plain;
  std::optional<beast::ssl_stream<beast::tcp_stream>> tls;
  // A read may take in bytes beyond the end of an answer. They belong to the connection's next
  // read, so the buffer stays with the connection and not with the exchange.
  beast::flat_buffer buffer;
};

// The kept-alive connections of one event loop. They belong to the loop
// and go when it does: a socket must not outlive its loop.
class IdleConns : public asio::execution_context::service {
 public:
  // The key by which use_service finds a loop's one instance, made on first use.
  static inline asio::execution_context::id id;

  explicit IdleConns(asio::execution_context& loop) : service(loop) {}

  std::unique_ptr<Conn> take(const std::string& key) {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = idle_.find(key);
    if (it == idle_.end() || it->second.empty()) return nullptr;
    // The connection returned last is taken first: it has been idle for the shortest time, so the
    // server is least likely to have closed it.
    auto conn = std::move(it->second.back());
    it->second.pop_back();
    return conn;
  }

  void giveBack(const std::string& key, std::unique_ptr<Conn> conn) {
    std::lock_guard<std::mutex> lock(mu_);
    auto& list = idle_[key];
    // Up to 8 connections are kept per key; a ninth is closed when `conn` goes out of scope.
    if (list.size() < 8) list.push_back(std::move(conn));
  }

 private:
  // Run by the loop while it is being destroyed, when the services that the sockets need still
  // exist.
  void shutdown() override {
    std::lock_guard<std::mutex> lock(mu_);
    idle_.clear();
  }

  std::mutex mu_;
  std::map<std::string, std::vector<std::unique_ptr<Conn>>> idle_;
};

// The errors of an exchange that failed on the way: the other side could
// not be reached, or did not answer within the time given.
base::Error badGateway(std::string detail) { return base::Error(std::move(detail), ErrBadGateway); }
base::Error gatewayTimeout(std::string detail) { return base::Error(std::move(detail), ErrGatewayTimeout); }

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One call: the request, its redirects and its answer, on one borrowed or
// new connection at a time.
class Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  // The idle connections come from the loop's own context, so exchanges on the same loop share
  // them.
  Exchange(Client::Impl& client, const Loop& loop, ClientRequest req, URL url, Clock::time_point deadline,
           int maxRedirects, ClientHandler handler)
      : client_(client),
        loop_(loop),
        idle_(asio::use_service<IdleConns>(asio::query(loop, asio::execution::context))),
        req_(std::move(req)),
        url_(std::move(url)),
        deadline_(deadline),
        maxRedirects_(maxRedirects),
        handler_(std::move(handler)) {}

  // Posted, so that the caller has returned before the handler can run.
  void start() {
    // Each callback holds a shared pointer to the exchange, which keeps it alive between steps; it
    // goes with the last of them.
    asio::post(loop_, [self = shared_from_this()] { self->send(); });
  }

 private:
  // Scheme and port are part of the key, so a plain connection is not picked up for an https call
  // to the same host.
  std::string poolKey() const { return fmt::format("{}://{}:{}", url_.scheme, url_.host, url_.port); }

  // Within the deadline, but no longer than `limit`.
  Clock::time_point within(Clock::duration limit) const {
    // With 5 s left and a limit of 30 s the deadline is returned. Without a deadline, which is
    // time_point::max, the result is 30 s from now.
    const Clock::time_point now = Clock::now();
    return deadline_ - now < limit ? deadline_ : now + limit;
  }

  void send() {
    // Set for each hop, as a redirect may change both the target and the host.
    req_.target(url_.target);
    req_.set(http::field::host, url_.HostHeader());
    conn_ = idle_.take(poolKey());
    reused_ = conn_ != nullptr;
    if (!reused_) return dial();
    // A connection's handlers run on its strand, so the exchange moves there before it touches the
    // stream.
    asio::dispatch(conn_->strand, [self = shared_from_this()] { self->write(); });
  }

  // A new connection: the name looked up and connected to within the dial
  // time, then the TLS handshake for https.
  void dial() {
    conn_ = std::make_unique<Conn>(loop_);
    // One limit of 30 s covers the lookup and the connecting together; the TLS handshake gets its
    // own.
    dialBy_ = within(std::chrono::seconds(30));
    beast::error_code ec;
    // Tells a numeric address, which needs no lookup, from a host name. The outcome in `ec` is
    // used after the port has been checked.
    asio::ip::address ip = asio::ip::make_address(url_.host, ec);
    unsigned port = 0;
    // The whole text must be a number up to 65535: an empty port does not parse, 80x leaves a rest
    // and 70000 is out of range.
    auto [end, bad] = std::from_chars(url_.port.data(), url_.port.data() + url_.port.size(), port);
    if (bad != std::errc() || end != url_.port.data() + url_.port.size() || port > 65535) {
      return finish(badGateway(fmt::format("dial tcp {}:{}: invalid port", url_.host, url_.port)));
    }
    if (!ec) {
      endpoints_ = {tcp::endpoint(ip, static_cast<unsigned short>(port))};
      return asio::dispatch(conn_->strand, [self = shared_from_this()] { self->connect(); });
    }
    // A lookup cannot be stopped; when it outlasts the dial time the call
    // ends without it.
    resolver_.emplace(conn_->strand);
    lookupTimer_.emplace(conn_->strand);
    lookupTimer_->expires_at(dialBy_);
    lookupTimer_->async_wait([self = shared_from_this()](beast::error_code ec) {
      if (ec || self->lookedUp_) return;
      self->lookedUp_ = true;
      self->resolver_->cancel();
      self->finish(gatewayTimeout(fmt::format("dial tcp: lookup {}: i/o timeout", self->url_.host)));
    });
    resolver_->async_resolve(url_.host, url_.port,
                             [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type found) {
                               if (self->lookedUp_) return;
                               self->lookedUp_ = true;
                               self->lookupTimer_->cancel();
                               if (ec) {
                                 return self->finish(
                                     badGateway(fmt::format("dial tcp: lookup {}: {}", self->url_.host, ec.message())));
                               }
                               self->endpoints_.assign(found.begin(), found.end());
                               self->connect();
                             });
  }

  void connect() {
    conn_->plain->expires_at(dialBy_);
    // Tries the addresses in order until one accepts, all of them within dialBy_.
    conn_->plain->async_connect(endpoints_, [self = shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
      self->onConnect(ec);
    });
  }

  void onConnect(beast::error_code ec) {
    const std::string where = fmt::format("{}:{}", url_.host, url_.port);
    // A time-out becomes ErrGatewayTimeout and other failures become ErrBadGateway, as in the
    // handshake, write and read steps.
    if (ec == beast::error::timeout) return finish(gatewayTimeout(fmt::format("dial tcp {}: i/o timeout", where)));
    if (ec) return finish(badGateway(fmt::format("dial tcp {}: {}", where, ec.message())));
    if (url_.scheme != "https") return write();
    {
      // The TLS stream is built from the context that all calls of the client share, hence the
      // lock; the handshake itself runs without it.
      std::lock_guard<std::mutex> lock(client_.mu);
      conn_->tls.emplace(std::move(*conn_->plain), client_.tls);
    }
    conn_->plain.reset();
    auto& tls = *conn_->tls;
    beast::error_code notIP;
    asio::ip::make_address(url_.host, notIP);
    // The server name extension carries host names and not addresses, so it is skipped when the
    // host parsed as an address and `notIP` is clear.
    if (notIP && !SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str())) {
      return finish(base::Errorf("tls: cannot set server name {}", url_.host));
    }
    // Checking the peer covers the certificate chain; this adds the check that the certificate was
    // issued for the host asked for.
    tls.set_verify_callback(ssl::host_name_verification(url_.host));
    // Up to 10 s for the handshake, less if the call's deadline is nearer. The timer belongs to
    // the TCP stream beneath TLS.
    conn_->lowest().expires_at(within(std::chrono::seconds(10)));
    tls.async_handshake(ssl::stream_base::client, [self = shared_from_this()](beast::error_code ec) {
      if (ec == beast::error::timeout) {
        return self->finish(gatewayTimeout(fmt::format("tls handshake with {}: i/o timeout", self->url_.host)));
      }
      if (ec) return self->finish(badGateway(fmt::format("tls handshake with {}: {}", self->url_.host, ec.message())));
      self->write();
    });
  }

  void write() {
    // Replaces the dial or handshake limit, which would otherwise cut off the exchange. The one
    // deadline covers both the write and the read; time_point::max means none, so the timer is
    // switched off.
    if (deadline_ == Clock::time_point::max()) conn_->lowest().expires_never();
    else conn_->lowest().expires_at(deadline_);
    auto next = [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->failed(ec);
      self->read();
    };
    if (conn_->tls) http::async_write(*conn_->tls, req_, std::move(next));
    else http::async_write(*conn_->plain, req_, std::move(next));
  }

  void read() {
    // Starts from an empty answer, since `res_` may still hold the headers and body of a redirect.
    res_ = {};
    auto next = [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->failed(ec);
      self->answered();
    };
    if (conn_->tls) http::async_read(*conn_->tls, conn_->buffer, res_, std::move(next));
    else http::async_read(*conn_->plain, conn_->buffer, res_, std::move(next));
  }

  void failed(beast::error_code ec) {
    // A kept-alive connection the server has since closed: try a new one.
    if (reused_ && ec != beast::error::timeout) {
      // Cleared so that an error on the new connection is reported below and does not lead to
      // another dial.
      reused_ = false;
      return dial();
    }
    const std::string_view method = req_.method_string();
    if (ec == beast::error::timeout) {
      return finish(gatewayTimeout(
          fmt::format("{} {}: Client.Timeout exceeded while awaiting headers", method, url_.HostHeader())));
    }
    finish(badGateway(fmt::format("{} {}: {}", method, url_.HostHeader(), ec.message())));
  }

  void answered() {
    // Filed under the URL it was made for, so this has to come before url_ changes to the
    // redirect's target. A connection that may not be kept is closed by the reset.
    if (res_.keep_alive()) idle_.giveBack(poolKey(), std::move(conn_));
    conn_.reset();
    const int status = res_.result_int();
    auto location = res_.find(http::field::location);
    // A redirect status without a Location is handed over like any other answer.
    if (!isRedirect(status) || location == res_.end()) return finish(std::move(res_));
    // With a limit of 10, ten redirects are followed and the eleventh ends the call; with 0 the
    // first one does.
    if (redirects_++ >= maxRedirects_) return finish(base::Errorf("stopped after {} redirects", maxRedirects_));
    std::string target(location->value());
    URL next;
    if (target.find("://") != std::string::npos) {
      auto parsed = ParseURL(target);
      if (!parsed) return finish(parsed.error());
      next = *parsed;
    } else {
      // Without a scheme the host stays the same. A leading slash replaces the whole target,
      // otherwise the part after the last slash is replaced: /v1/users and list give /v1/list.
      next = url_;
      if (target.starts_with("/")) next.target = target;
      else next.target = url_.target.substr(0, url_.target.rfind('/') + 1) + target;
    }
    if (next.host != url_.host) req_.erase(http::field::authorization);  // credentials stay with their host
    // These statuses turn the request into a GET without a body, while 307 and 308 repeat it with
    // its method and body.
    if ((status == 301 || status == 302 || status == 303) && req_.method() != http::verb::get &&
        req_.method() != http::verb::head) {
      req_.method(http::verb::get);
      req_.body().clear();
      req_.erase(http::field::content_type);
    }
    // Brings the length headers in line with the body, which may just have been dropped.
    req_.prepare_payload();
    url_ = std::move(next);
    send();
  }

  void finish(base::Result<ClientResponse> result) {
    // Ends the call: the steps return right after finish, so nothing new is started once the
    // handler has the result.
    ClientHandler handler = std::move(handler_);
    if (handler) handler(std::move(result));
  }

  // Not owned: the client must outlive its calls, as onConnect reads its TLS context.
  Client::Impl& client_;
  Loop loop_;
  IdleConns& idle_;
  ClientRequest req_;
  URL url_;
  // Fixed for the whole call, so redirects and a retry use up the same time and do not start it
  // anew.
  const Clock::time_point deadline_;
  const int maxRedirects_;
  ClientHandler handler_;

  std::unique_ptr<Conn> conn_;
  bool reused_ = false;
  int redirects_ = 0;
  Clock::time_point dialBy_;
  std::vector<tcp::endpoint> endpoints_;
  std::optional<tcp::resolver> resolver_;
  std::optional<asio::steady_timer> lookupTimer_;
  bool lookedUp_ = false;
  ClientResponse res_;
};

// Runs a call on a loop of the calling thread's own until it is answered.
template <typename Call>
base::Result<ClientResponse> await(Call call) {
  // Idle connections belong to this loop and go with it, so a waiting call can reuse them for its
  // own redirects but not for the next call.
  asio::io_context io;
  std::optional<base::Result<ClientResponse>> answer;
  // The reference to the local is valid because the handler runs inside io.run below.
  call(io.get_executor(), [&answer](base::Result<ClientResponse> res) { answer.emplace(std::move(res)); });
  io.run();
  if (!answer) return base::Error("the call ended without an answer");
  return std::move(*answer);
}

// A deadline `timeout` from now, or none.
Clock::time_point after(std::chrono::nanoseconds timeout) {
  // A time-out of zero or less means no limit, expressed as the latest possible time.
  if (timeout.count() <= 0) return Clock::time_point::max();
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
}

}  // namespace

base::Result<ClientResponse> Client::Send(ClientRequest req, const URL& url) {
  return await([&](const Loop& loop, ClientHandler done) {
    // No deadline is given here, but AsyncSend still applies the client's Timeout.
    AsyncSend(loop, std::move(req), url, Clock::time_point::max(), std::move(done));
  });
}

void Client::AsyncSend(const Loop& loop, ClientRequest req, URL url, Clock::time_point deadline,
                       ClientHandler handler) {
  // The nearer limit counts: 5 s from the caller beats a Timeout of 30 s, and max on one side
  // leaves the other in force.
  deadline = std::min(deadline, after(Timeout));
  std::make_shared<Exchange>(*impl_, loop, std::move(req), std::move(url), deadline, MaxRedirects,
                             std::move(handler))
      ->start();
}

namespace {

// The answer's status as Do reports it.
base::Result<ClientResponse> mapStatus(base::Result<ClientResponse> res, const BadRequest& badRequest) {
  // Failures to get an answer at all keep their own error; the mapping below is for answers that
  // arrived.
  if (!res) return res;
  switch (int status = res->result_int()) {
    case 200:
    case 201:
    case 202:
    case 204:
      return res;
    case 400: {
      // The caller's function judges the body first; if it reports no error, the 400 answer is
      // returned as a result.
      if (badRequest) {
        if (base::Error err = badRequest(status, res->body())) return err;
        return res;
      }
      // Without such a function the body must be a JSON string, and its text becomes the error. A
      // body that does not decode gives the decoding error instead.
      std::string message;
      if (base::Error err = json::Decode(res->body(), message)) return err;
      return base::Error(message);
    }
    case 401:
      return ErrUnauthorized;
    case 403:
      return ErrForbidden;
    case 404:
      return ErrNotFound;
    default:
      return ErrUnexpected;
  }
}

}  // namespace

void AsyncDoRaw(const Loop& loop, Clock::time_point deadline, std::string_view method, std::string_view rawURL,
                std::string_view token, std::string_view body, const Prepare& prepare, BadRequest badRequest,
                ClientHandler handler) {
  auto url = ParseURL(rawURL);
  if (!url) {
    // Posted, so that even for a bad URL the handler runs after this function has handed over the
    // call.
    asio::post(loop, [handler = std::move(handler), err = url.error()] { handler(err); });
    return;
  }
  ClientRequest req;
  req.method_string(method);
  req.version(11);
  req.target(url->target);
  req.set(http::field::user_agent, "Go-http-client/1.1");
  req.body() = std::string(body);
  req.prepare_payload();
  // The caller's function takes the place of the JSON headers, so it has to set any it wants. The
  // token comes after it, and a non-empty one replaces an authorization header set there.
  if (prepare) {
    prepare(req);
  } else {
    req.set(http::field::content_type, "application/json");
    req.set(http::field::accept, "application/json");
  }
  if (!token.empty()) req.set(http::field::authorization, fmt::format("Bearer {}", token));
  // `badRequest` and `handler` move into the callback because they are needed after this function
  // returns; `prepare` has already run, so a reference was enough.
  DefaultClient().AsyncSend(loop, std::move(req), std::move(*url), deadline,
                            [badRequest = std::move(badRequest), handler = std::move(handler)](
                                base::Result<ClientResponse> res) { handler(mapStatus(std::move(res), badRequest)); });
}

base::Result<ClientResponse> DoRaw(std::string_view method, std::string_view url, std::string_view token,
                                   std::string_view body, const Prepare& prepare, const BadRequest& badRequest) {
  return await([&](const Loop& loop, ClientHandler done) {
    AsyncDoRaw(loop, Clock::time_point::max(), method, url, token, body, prepare, badRequest, std::move(done));
  });
}

}  // namespace web
