// URL pieces an HTTP server needs: percent-decoding of paths and query
// components, and query strings parsed into ordered key/value lists, with
// the rules of Go's net/url.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "base/url_escape.h"
#include "base/url_escape.h"

namespace web {

// Ordered (key, value) pairs; a key may repeat.
class Values : public std::vector<std::pair<std::string, std::string>> {
 public:
  // The first value of `key`, or empty.
  std::string_view Get(std::string_view key) const;
  bool Has(std::string_view key) const;
};

// Decodes %XX escapes; in query components '+' also means a space.
using base::PathUnescape;
using base::QueryEscape;
using base::QueryUnescape;

// Parses "a=1&b=2" into `out`, appending. Malformed pairs are skipped; the
// first problem is returned.
base::Error ParseQuery(std::string_view query, Values& out);

// An absolute URL as the client needs it.
struct URL {
  std::string scheme;  // "http" or "https"
  std::string host;    // without port; IPv6 without brackets
  std::string port;    // explicit or the scheme's default
  std::string target;  // path and query, at least "/"
  std::string HostHeader() const;  // host[:port] as sent in "Host"
};
base::Result<URL> ParseURL(std::string_view raw);

}  // namespace web
