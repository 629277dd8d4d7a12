#include "web/client.h"

#include <map>
#include <optional>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/core.h>

namespace web {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = boost::asio::ssl;
using tcp = asio::ip::tcp;

// One connection with the event loop that drives it; the calls below run
// asynchronous operations to completion so that time-outs apply.
struct Client::Conn {
  asio::io_context io;
  std::optional<beast::tcp_stream> plain;
  std::optional<beast::ssl_stream<beast::tcp_stream>> tls;
  beast::flat_buffer buffer;

  beast::tcp_stream& lowest() { return tls ? beast::get_lowest_layer(*tls) : *plain; }

  template <typename Op>
  beast::error_code run(Op op) {
    beast::error_code result = asio::error::would_block;
    op([&](beast::error_code ec, auto&&...) { result = ec; });
    io.restart();
    io.run();
    return result;
  }
};

struct Client::Impl {
  std::mutex mu;
  std::map<std::string, std::vector<std::unique_ptr<Conn>>> idle;
  ssl::context tls{ssl::context::tls_client};
};

Client::Client() : impl_(std::make_unique<Impl>()) {
  impl_->tls.set_default_verify_paths();
  impl_->tls.set_verify_mode(ssl::verify_peer);
  impl_->tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                         ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
}

Client::~Client() = default;

base::Error Client::AddRootCAFile(const std::string& path) {
  beast::error_code ec;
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

std::string poolKey(const URL& u) { return fmt::format("{}://{}:{}", u.scheme, u.host, u.port); }

}  // namespace

std::unique_ptr<Client::Conn> Client::take(const URL& url) {
  std::lock_guard<std::mutex> lock(impl_->mu);
  auto it = impl_->idle.find(poolKey(url));
  if (it == impl_->idle.end() || it->second.empty()) return nullptr;
  auto conn = std::move(it->second.back());
  it->second.pop_back();
  return conn;
}

void Client::giveBack(const URL& url, std::unique_ptr<Conn> conn) {
  std::lock_guard<std::mutex> lock(impl_->mu);
  auto& list = impl_->idle[poolKey(url)];
  if (list.size() < 8) list.push_back(std::move(conn));
}

namespace {

// The errors of an exchange that failed on the way: the other side could
// not be reached, or did not answer within the time given.
base::Error badGateway(std::string detail) { return base::Error(std::move(detail), ErrBadGateway); }
base::Error gatewayTimeout(std::string detail) { return base::Error(std::move(detail), ErrGatewayTimeout); }

}  // namespace

base::Result<ClientResponse> Client::sendOnce(ClientRequest& req, const URL& url) {
  // Timeout bounds the whole exchange, connecting included.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Timeout.count() > 0
                                         ? Clock::now() + std::chrono::duration_cast<Clock::duration>(Timeout)
                                         : Clock::time_point::max();
  auto within = [&](Clock::duration limit) {
    return deadline == Clock::time_point::max() ? limit : std::min(limit, deadline - Clock::now());
  };
  std::unique_ptr<Conn> conn = take(url);
  bool reused = conn != nullptr;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!conn) {
      conn = std::make_unique<Conn>();
      tcp::resolver resolver(conn->io);
      beast::error_code ec;
      auto endpoints = resolver.resolve(url.host, url.port, ec);
      if (ec) return badGateway(fmt::format("dial tcp: lookup {}: {}", url.host, ec.message()));
      conn->plain.emplace(conn->io);
      conn->plain->expires_after(within(std::chrono::seconds(30)));
      ec = conn->run([&](auto done) { conn->plain->async_connect(endpoints, done); });
      if (ec == beast::error::timeout) {
        return gatewayTimeout(fmt::format("dial tcp {}:{}: i/o timeout", url.host, url.port));
      }
      if (ec) return badGateway(fmt::format("dial tcp {}:{}: {}", url.host, url.port, ec.message()));
      if (url.scheme == "https") {
        beast::tcp_stream raw = std::move(*conn->plain);
        conn->plain.reset();
        {
          std::lock_guard<std::mutex> lock(impl_->mu);
          conn->tls.emplace(std::move(raw), impl_->tls);
        }
        auto& tls = *conn->tls;
        boost::system::error_code ipError;
        asio::ip::make_address(url.host, ipError);
        if (ipError && !SSL_set_tlsext_host_name(tls.native_handle(), url.host.c_str())) {
          return base::Errorf("tls: cannot set server name {}", url.host);
        }
        tls.set_verify_callback(ssl::host_name_verification(url.host));
        conn->lowest().expires_after(within(std::chrono::seconds(10)));
        ec = conn->run([&](auto done) { tls.async_handshake(ssl::stream_base::client, done); });
        if (ec == beast::error::timeout) {
          return gatewayTimeout(fmt::format("tls handshake with {}: i/o timeout", url.host));
        }
        if (ec) return badGateway(fmt::format("tls handshake with {}: {}", url.host, ec.message()));
      }
    }

    if (deadline != Clock::time_point::max()) conn->lowest().expires_after(within(Clock::duration::max()));
    else conn->lowest().expires_never();
    ClientResponse res;
    beast::error_code ec;
    if (conn->tls) {
      ec = conn->run([&](auto done) { http::async_write(*conn->tls, req, done); });
      if (!ec) ec = conn->run([&](auto done) { http::async_read(*conn->tls, conn->buffer, res, done); });
    } else {
      ec = conn->run([&](auto done) { http::async_write(*conn->plain, req, done); });
      if (!ec) ec = conn->run([&](auto done) { http::async_read(*conn->plain, conn->buffer, res, done); });
    }
    if (ec) {
      // A kept-alive connection the server has since closed: try a new one.
      if (reused && attempt == 0 && ec != beast::error::timeout) {
        conn.reset();
        reused = false;
        continue;
      }
      if (ec == beast::error::timeout) {
        return gatewayTimeout(fmt::format("{} {}: Client.Timeout exceeded while awaiting headers",
                                          std::string_view(req.method_string()), url.HostHeader()));
      }
      return badGateway(fmt::format("{} {}: {}", std::string_view(req.method_string()), url.HostHeader(), ec.message()));
    }
    if (res.keep_alive()) giveBack(url, std::move(conn));
    return res;
  }
  return base::Error("unreachable");
}

base::Result<ClientResponse> Client::Send(ClientRequest req, const URL& first) {
  URL url = first;
  for (int redirects = 0;; ++redirects) {
    req.target(url.target);
    req.set(http::field::host, url.HostHeader());
    auto res = sendOnce(req, url);
    if (!res) return res;
    int status = res->result_int();
    auto location = res->find(http::field::location);
    bool redirect = (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) &&
                    location != res->end();
    if (!redirect) return res;
    if (redirects >= MaxRedirects) return base::Errorf("stopped after {} redirects", MaxRedirects);
    std::string target(location->value());
    URL next;
    if (target.find("://") != std::string::npos) {
      auto parsed = ParseURL(target);
      if (!parsed) return parsed.error();
      next = *parsed;
    } else {
      next = url;
      if (target.starts_with("/")) next.target = target;
      else next.target = url.target.substr(0, url.target.rfind('/') + 1) + target;
    }
    if (next.host != url.host) req.erase(http::field::authorization);  // credentials stay with their host
    if (status == 301 || status == 302 || status == 303) {
      if (req.method() != http::verb::get && req.method() != http::verb::head) {
        req.method(http::verb::get);
        req.body().clear();
        req.erase(http::field::content_type);
      }
    }
    req.prepare_payload();
    url = next;
  }
}

base::Result<ClientResponse> DoRaw(std::string_view method, std::string_view rawURL, std::string_view token,
                                   std::string_view body, const Prepare& prepare,
                                   const BadRequest& badRequest) {
  auto url = ParseURL(rawURL);
  if (!url) return url.error();
  ClientRequest req;
  req.method_string(method);
  req.version(11);
  req.target(url->target);
  req.set(http::field::user_agent, "Go-http-client/1.1");
  req.body() = std::string(body);
  req.prepare_payload();
  if (prepare) {
    prepare(req);
  } else {
    req.set(http::field::content_type, "application/json");
    req.set(http::field::accept, "application/json");
  }
  if (!token.empty()) req.set(http::field::authorization, fmt::format("Bearer {}", token));

  auto res = DefaultClient().Send(std::move(req), *url);
  if (!res) return res.error();
  switch (int status = res->result_int()) {
    case 200:
    case 201:
    case 202:
    case 204:
      return res;
    case 400: {
      if (badRequest) {
        if (base::Error err = badRequest(status, res->body())) return err;
        return res;
      }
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

}  // namespace web
