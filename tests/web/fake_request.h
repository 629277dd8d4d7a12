// In-memory requests for tests of the context and the application.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "web/http.h"

namespace test {

// Returns a prepared HTTP/1.1 request with a fixed peer address, ready to bind to a context.
inline web::Request MakeRequest(std::string_view method, std::string_view target,
                                std::initializer_list<std::pair<std::string_view, std::string_view>> headers = {},
                                std::string body = "") {
  web::http::request<web::http::string_body> m;
  m.method_string(method);
  m.target(target);
  m.version(11);
  m.set(web::http::field::host, "example.test");
  // Replaces an earlier value, so a caller can override Host.
  for (auto [k, v] : headers) m.set(k, v);
  m.body() = std::move(body);
  // Sets the length header from the body, so the body must be in place first.
  m.prepare_payload();
  web::Request r(std::move(m), "192.0.2.1:1234");
  // A malformed target stops the test here.
  if (r.Prepare()) throw std::runtime_error("bad test request");
  return r;
}

}  // namespace test
