// The request and response of one exchange, as the application sees them:
// Beast's message types plus what the server knows about the peer and the
// URL parts parsed from the request target. No networking here, so
// handlers and the request context can be exercised without sockets.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "base/error.h"
#include "base/result.h"
#include "web/url.h"

namespace web {

namespace http = boost::beast::http;

// Go's canonical header form: "content-type" becomes "Content-Type".
std::string CanonicalHeaderKey(std::string_view key);

// A part of a multipart form that carried a file.
struct FileHeader {
  std::string Filename;
  std::vector<std::pair<std::string, std::string>> Header;  // the part's own headers
  int64_t Size = 0;
  std::string content;
};

// The parsed form of a request: values and uploaded files.
struct MultipartForm {
  Values Value;
  std::vector<std::pair<std::string, FileHeader>> File;
};

class Request {
 public:
  Request() = default;
  // Takes a parsed message; Prepare() must succeed before it is served.
  explicit Request(http::request<http::string_body> message, std::string remoteAddr = {});

  // Takes the next request of a kept-alive connection in place of this one,
  // keeping the peer and the capacity of the URL parts.
  void Reuse(http::request<http::string_body>&& next);

  // Splits the request target into the URL path and query and finds the
  // host. Fails for a target that is not a path, "*" or an absolute URL,
  // for bad escapes, and for an HTTP/1.1 request without "Host".
  base::Error Prepare();

  std::string_view Method() const { return message.method_string(); }
  std::string_view Header(std::string_view name) const;

  // Parses the query and, for POST, PUT and PATCH, a URL-encoded body.
  base::Error ParseForm();
  // ParseForm plus a multipart/form-data body.
  base::Error ParseMultipartForm(size_t maxMemory);
  // The first form value of key (body before query), parsing on first use.
  std::string_view FormValue(std::string_view key);
  // The first file uploaded as key.
  base::Result<const FileHeader*> FormFile(std::string_view key);

  http::request<http::string_body> message;
  std::string remoteAddr;  // "ip:port" of the peer
  std::string path;        // the decoded URL path
  std::string rawQuery;    // the query, still escaped
  std::string host;        // from the absolute target or "Host"

  std::optional<Values> form;           // set by ParseForm
  std::optional<Values> postForm;       // the body's values alone
  std::unique_ptr<MultipartForm> multipartForm;
};

// A response collected in memory: headers, status and body. Like Go's
// ResponseWriter, the first WriteHeader fixes the status and a Write
// without one means 200.
class Response {
 public:
  Response() { message.result(http::status::ok); }

  // Sets a header under its canonical name, replacing earlier values.
  void SetHeader(std::string_view key, std::string_view value);
  void AddHeader(std::string_view key, std::string_view value);
  std::string_view GetHeader(std::string_view key) const;
  http::fields& Header() { return message.base(); }

  void WriteHeader(int status);
  void Write(std::string_view data);
  std::string& body() { return message.body(); }  // for encoders that append

  int status() const { return message.result_int(); }
  bool wroteHeader() const { return wroteHeader_; }
  // Drops everything written so far (used when a callback failed midway,
  // and between the requests of a connection: a body's room is kept
  // unless it grew large).
  void Reset();

  // A file to send as the body instead of body() (set by the file server).
  struct FileBody {
    std::string path;
    uint64_t size = 0;
  };
  std::optional<FileBody> file;

  http::response<http::string_body> message;

 private:
  bool wroteHeader_ = false;
};

}  // namespace web
