/*
 * Splits a parsed HTTP request into path, query, host and form values, and collects the answer to
 * it in memory. Prepare has to run before the form methods, since they read the rawQuery it fills.
 * FormValue and FormFile go through ParseMultipartForm, which calls ParseForm first, and the
 * parsed forms stay in the request for later calls. On the response side the status is fixed once,
 * and Reset opens it again for the next answer.
 */
#include "web/http.h"

#include <stdexcept>

#include <fmt/core.h>

#include "web/multipart.h"

namespace web {

namespace {

bool tokenChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

std::string CanonicalHeaderKey(std::string_view key) {
  std::string out(key);
  // True at the start and after each '-', so "x-requestID" becomes "X-Requestid".
  bool upper = true;
  for (char& c : out) {
    if (!tokenChar(c)) return std::string(key);  // not a valid name: leave it as it is
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    upper = c == '-';
  }
  return out;
}

Request::Request(http::request<http::string_body> m, std::string remote)
    : message(std::move(m)), remoteAddr(std::move(remote)) {}

void Request::Reuse(http::request<http::string_body>&& next) {
  message = std::move(next);
  path.clear();
  rawQuery.clear();
  host.clear();
  // ParseForm and ParseMultipartForm skip what is already set, so a form kept here would hand the
  // last request's values to the next one.
  form.reset();
  postForm.reset();
  multipartForm.reset();
}

std::string_view Request::Header(std::string_view name) const {
  auto it = message.find(name);
  if (it == message.end()) return {};
  return it->value();
}

base::Error Request::Prepare() {
  std::string_view target = message.target();
  std::string_view rawPath;
  if (target == "*") {
    if (message.method() != http::verb::options) return base::Error("invalid request URI");
    path.assign(1, '*');
    rawQuery.clear();
  } else {
    if (!target.starts_with("/")) {
      auto url = target.find("://");
      if (url == std::string_view::npos || url == 0) return base::Error("invalid request URI");
      std::string_view rest = target.substr(url + 3);
      size_t slash = rest.find_first_of("/?");
      host.assign(rest.substr(0, slash));
      target = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    }
    // Cutting at '?' before unescaping keeps an escaped one in the path: "/a%3Fb?c" gives path
    // "/a?b" and query "c".
    size_t q = target.find('?');
    rawPath = target.substr(0, q);
    if (q == std::string_view::npos) rawQuery.clear();
    else rawQuery.assign(target.substr(q + 1));
    if (rawPath.find('%') == std::string_view::npos) {
      path.assign(rawPath);
    } else {
      auto decoded = PathUnescape(rawPath);
      if (!decoded) return decoded.error();
      path = std::move(*decoded);
    }
    if (path.empty()) path.assign(1, '/');
  }
  // A host from an absolute target wins over the header. Beast gives HTTP/1.1 as 11, so an
  // HTTP/1.0 request may go on with host empty.
  if (host.empty()) {
    auto it = message.find(http::field::host);
    if (it != message.end()) {
      host.assign(it->value());
    } else if (message.version() >= 11) {
      return base::Error("missing required Host header");
    }
  }
  return {};
}

namespace {

bool bodyMayHoldForm(const Request& r) {
  auto m = r.message.method();
  return m == http::verb::post || m == http::verb::put || m == http::verb::patch;
}

}  // namespace

// Both forms are set on return, even after an error, and ParseMultipartForm counts on that when it
// appends. The body's error is kept over the query's. A posted body "a=1" with query "a=2" leaves
// both in form, 1 first, and only 1 in postForm.
base::Error Request::ParseForm() {
  base::Error first;
  if (!postForm) {
    postForm.emplace();
    if (bodyMayHoldForm(*this)) {
      MediaType ct = ParseMediaType(Header("Content-Type"));
      if (ct.type == "application/x-www-form-urlencoded") {
        first = ParseQuery(message.body(), *postForm);
      }
    }
  }
  if (!form) {
    form.emplace(*postForm);
    Values query;
    base::Error err = ParseQuery(rawQuery, query);
    if (!first) first = err;
    form->insert(form->end(), query.begin(), query.end());
  }
  return first;
}

base::Error Request::ParseMultipartForm(size_t maxMemory) {
  if (multipartForm) return {};
  // Held back until the end, so that a bad query does not keep the multipart values out.
  base::Error parseErr = ParseForm();
  if (!bodyMayHoldForm(*this)) return base::Error("request Content-Type isn't multipart/form-data");
  MediaType ct = ParseMediaType(Header("Content-Type"));
  if (ct.type != "multipart/form-data") return base::Error("request Content-Type isn't multipart/form-data");
  std::string_view boundary = ct.Param("boundary");
  if (boundary.empty()) return base::Error("no multipart boundary param in Content-Type");
  auto parsed = ParseMultipart(message.body(), boundary, maxMemory);
  if (!parsed) return parsed.error();
  multipartForm = std::make_unique<MultipartForm>(std::move(*parsed));
  for (const auto& kv : multipartForm->Value) {
    form->push_back(kv);
    postForm->push_back(kv);
  }
  return parseErr;
}

std::string_view Request::FormValue(std::string_view key) {
  // The error is dropped because ParseForm has filled form before the content type is checked, so
  // plain forms and queries work too.
  if (!multipartForm) ParseMultipartForm(32 << 20);
  return form ? form->Get(key) : std::string_view();
}

base::Result<const FileHeader*> Request::FormFile(std::string_view key) {
  if (!multipartForm) {
    base::Error err = ParseMultipartForm(32 << 20);
    // Asks for the form and not for err: a bad query gives an error even when the files were read.
    if (!multipartForm) return err ? err : base::Error("http: no such file");
  }
  for (const auto& [name, file] : multipartForm->File) {
    if (name == key) return &file;
  }
  return base::Error("http: no such file");
}

void Response::SetHeader(std::string_view key, std::string_view value) {
  message.set(CanonicalHeaderKey(key), value);
}

void Response::AddHeader(std::string_view key, std::string_view value) {
  message.insert(CanonicalHeaderKey(key), value);
}

std::string_view Response::GetHeader(std::string_view key) const {
  auto it = message.find(key);
  return it == message.end() ? std::string_view() : it->value();
}

void Response::WriteHeader(int status) {
  if (wroteHeader_) return;
  if (status < 100 || status > 999) throw std::invalid_argument(fmt::format("invalid WriteHeader code {}", status));
  wroteHeader_ = true;
  message.result(static_cast<unsigned>(status));
}

void Response::Write(std::string_view data) {
  if (!wroteHeader_) WriteHeader(200);
  message.body().append(data);
}

void Response::Reset() {
  constexpr size_t kKeptBody = 64 << 10;
  // Taken out first, because the assignment below would drop its buffer; one above 65536 bytes is
  // freed on return.
  std::string body = std::move(message.body());
  message = {};
  if (body.capacity() <= kKeptBody) {
    body.clear();
    message.body() = std::move(body);
  }
  message.result(http::status::ok);
  file.reset();
  wroteHeader_ = false;
}

}  // namespace web
