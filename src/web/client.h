// The client call the services use to reach other JSON services: Do sends
// one request through a shared client that keeps connections alive, follows
// redirects and speaks HTTPS with the system's trusted certificates, then
// maps the answer's status onto the framework's errors.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "base/error.h"
#include "base/result.h"
#include "web/errors.h"
#include "web/json.h"
#include "web/url.h"

namespace web {

namespace http = boost::beast::http;

using ClientRequest = http::request<http::string_body>;
using ClientResponse = http::response<http::string_body>;

// An HTTP/1.1 client with a pool of kept-alive connections per host, safe
// for concurrent use. Like Go's default client it waits as long as the
// server takes unless Timeout is set; connecting is bounded by 30 seconds
// and the TLS handshake by 10.
class Client {
 public:
  Client();
  ~Client();

  std::chrono::nanoseconds Timeout{0};  // for one whole exchange; 0: no limit
  int MaxRedirects = 10;

  // Trusts these certificates in addition to the system's (PEM file or text).
  base::Error AddRootCAFile(const std::string& path);
  base::Error AddRootCAPEM(std::string_view pem);

  // Sends req to url and reads the answer, following redirects.
  base::Result<ClientResponse> Send(ClientRequest req, const URL& url);

  struct Conn;

 private:
  base::Result<ClientResponse> sendOnce(ClientRequest& req, const URL& url);
  std::unique_ptr<Conn> take(const URL& url);
  void giveBack(const URL& url, std::unique_ptr<Conn> conn);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The client Do uses.
Client& DefaultClient();

// Adjusts the request before it is sent (headers, mostly).
using Prepare = std::function<void(ClientRequest&)>;
// Turns a 400 answer (status, body) into the error Do returns.
using BadRequest = std::function<base::Error(int, std::string_view)>;

// Sends the request and returns the answer's status and body, mapped to an
// error for anything but 200, 201, 202 and 204 (see Do).
base::Result<ClientResponse> DoRaw(std::string_view method, std::string_view url, std::string_view token,
                                   std::string_view body, const Prepare& prepare,
                                   const BadRequest& badRequest);

// Sends method url with body; without `prepare` "Content-Type" and
// "Accept" are "application/json"; a token is sent as "Authorization:
// Bearer <token>". 200, 201 and 202 decode the JSON answer into *result
// (when result is not null), 204 leaves it; 400 returns badRequest(status,
// body) or, without one, the JSON text of the body as the error; 401, 403
// and 404 return ErrUnauthorized, ErrForbidden and ErrNotFound; any other
// status ErrUnexpected.
template <typename T>
base::Error Do(std::string_view method, std::string_view url, std::string_view token, std::string_view body,
               const Prepare& prepare, T* result, const BadRequest& badRequest = nullptr) {
  auto res = DoRaw(method, url, token, body, prepare, badRequest);
  if (!res) return res.error();
  int status = res->result_int();
  if (status == 204 || status == 400 || result == nullptr) return {};  // 400: the handler had its say
  return json::Decode(res->body(), *result);
}

inline base::Error Do(std::string_view method, std::string_view url, std::string_view token,
                      std::string_view body, const Prepare& prepare, std::nullptr_t,
                      const BadRequest& badRequest = nullptr) {
  auto res = DoRaw(method, url, token, body, prepare, badRequest);
  return res ? base::Error() : res.error();
}

}  // namespace web
