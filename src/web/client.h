// The client call the services use to reach other JSON services: Do sends
// one request through a shared client that keeps connections alive, follows
// redirects and speaks HTTPS with the system's trusted certificates, then
// maps the answer's status onto the framework's errors. Every call runs on
// an event loop: the Async forms on the caller's (a server's), without
// holding a thread while the other side thinks; the plain forms on a loop
// of the calling thread's own, waiting for the answer, so that they keep no
// connection alive for the next call.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <boost/asio/any_io_executor.hpp>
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
using ClientClock = std::chrono::steady_clock;
// Where a call runs its asynchronous steps.
using Loop = boost::asio::any_io_executor;
// Told the answer of a call, once, on one of the loop's threads.
using ClientHandler = std::function<void(base::Result<ClientResponse>)>;

// An HTTP/1.1 client with a pool of kept-alive connections per host and
// event loop, safe for concurrent use. Like Go's default client it waits as
// long as the server takes unless Timeout or a call's deadline says
// otherwise; connecting is bounded by 30 seconds and the TLS handshake by 10.
class Client {
 public:
  Client();
  ~Client();

  std::chrono::nanoseconds Timeout{0};  // for one whole exchange; 0: no limit
  int MaxRedirects = 10;

  // Trusts these certificates in addition to the system's (PEM file or text).
  base::Error AddRootCAFile(const std::string& path);
  base::Error AddRootCAPEM(std::string_view pem);

  // Sends req to url and waits for the answer, following redirects.
  base::Result<ClientResponse> Send(ClientRequest req, const URL& url);
  // Send without waiting: the exchange runs on `loop`, ends by `deadline`
  // (connecting included), and tells `handler` the answer. The connections
  // it keeps alive belong to that loop and serve its later calls.
  void AsyncSend(const Loop& loop, ClientRequest req, URL url, ClientClock::time_point deadline,
                 ClientHandler handler);

  struct Impl;

 private:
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
// DoRaw without waiting, on `loop`, ending by `deadline`.
void AsyncDoRaw(const Loop& loop, ClientClock::time_point deadline, std::string_view method, std::string_view url,
                std::string_view token, std::string_view body, const Prepare& prepare, BadRequest badRequest,
                ClientHandler handler);

// Whether the answer's body holds the result: not for 204, nor for a 400
// the bad-request handler let pass.
inline bool carriesResult(const ClientResponse& res) {
  const int status = res.result_int();
  return status != 204 && status != 400;
}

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
  if (result == nullptr || !carriesResult(*res)) return {};
  return json::Decode(res->body(), *result);
}

inline base::Error Do(std::string_view method, std::string_view url, std::string_view token,
                      std::string_view body, const Prepare& prepare, std::nullptr_t,
                      const BadRequest& badRequest = nullptr) {
  auto res = DoRaw(method, url, token, body, prepare, badRequest);
  return res ? base::Error() : res.error();
}

// Do without waiting: runs on `loop`, ends by `deadline`, and tells
// `handler` the decoded answer or the error Do would return.
template <typename T>
void AsyncDo(const Loop& loop, ClientClock::time_point deadline, std::string_view method, std::string_view url,
             std::string_view token, std::string_view body, const Prepare& prepare,
             std::function<void(base::Result<T>)> handler, BadRequest badRequest = nullptr) {
  AsyncDoRaw(loop, deadline, method, url, token, body, prepare, std::move(badRequest),
             [handler = std::move(handler)](base::Result<ClientResponse> res) {
               if (!res) return handler(res.error());
               T result{};
               if (carriesResult(*res)) {
                 if (base::Error err = json::Decode(res->body(), result)) return handler(err);
               }
               handler(std::move(result));
             });
}

}  // namespace web
