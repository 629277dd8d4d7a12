/*
 * Looks up keys in parsed query lists, turns query strings into such lists, and splits absolute
 * http and https URLs into the parts a client needs to connect and send a request. ParseQuery is
 * lenient and keeps going past bad pairs, while ParseURL stops at the first problem. ParseURL
 * fills in the port and target when they are absent, and HostHeader relies on that when it decides
 * whether the port must be shown.
 */
#include "web/url.h"

#include <cctype>

#include "base/quote.h"

namespace web {

// The result views the stored string, so it lasts only until the list is changed. A key stored
// with an empty value and a missing key look the same here; Has tells them apart.
std::string_view Values::Get(std::string_view key) const {
  for (const auto& [k, v] : *this) {
    if (k == key) return v;
  }
  return {};
}

bool Values::Has(std::string_view key) const {
  for (const auto& kv : *this) {
    if (kv.first == key) return true;
  }
  return false;
}

// Good pairs are appended even when an error is returned: "a=1&b;c&&d" yields (a, 1) and (d,
// empty) plus the semicolon error.
base::Error ParseQuery(std::string_view query, Values& out) {
  base::Error first;
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    // Tested before decoding, so an escaped semicolon (%3B) is still accepted as data.
    if (pair.find(';') != std::string_view::npos) {
      if (!first) first = base::Error("invalid semicolon separator in query");
      continue;
    }
    if (pair.empty()) continue;
    // Only the first '=' separates, so "a=b=c" gives key "a" and value "b=c".
    size_t eq = pair.find('=');
    auto key = QueryUnescape(pair.substr(0, eq));
    if (!key) {
      if (!first) first = key.error();
      continue;
    }
    auto value = QueryUnescape(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
    if (!value) {
      if (!first) first = value.error();
      continue;
    }
    out.emplace_back(std::move(*key), std::move(*value));
  }
  return first;
}

std::string URL::HostHeader() const {
  // A colon in the host can only mean IPv6 here, as ParseURL stores it without brackets; they are
  // put back so that the port stays distinguishable: "::1" with port 8443 gives "[::1]:8443".
  std::string h = host.find(':') != std::string::npos ? fmt::format("[{}]", host) : host;
  bool defaultPort = (scheme == "http" && port == "80") || (scheme == "https" && port == "443");
  if (!defaultPort) h += fmt::format(":{}", port);
  return h;
}

base::Result<URL> ParseURL(std::string_view raw) {
  URL u;
  size_t colon = raw.find("://");
  if (colon == std::string_view::npos) {
    return base::Errorf("parse {}: missing protocol scheme", base::Quote(raw));
  }
  u.scheme = std::string(raw.substr(0, colon));
  for (char& c : u.scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (u.scheme != "http" && u.scheme != "https") {
    return base::Errorf("unsupported protocol scheme {}", base::Quote(u.scheme));
  }
  std::string_view rest = raw.substr(colon + 3);
  // The authority ends at the first of these, so an '@' or ':' in the path or query is not taken
  // for user info or a port.
  size_t slash = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, slash);
  std::string_view target = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  if (size_t hash = target.find('#'); hash != std::string_view::npos) target = target.substr(0, hash);
  // The last '@' counts, so user info that itself holds an '@' is dropped whole.
  if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  if (authority.empty()) return base::Errorf("http: no Host in request URL");
  if (authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      return base::Errorf("parse {}: missing ']' in host", base::Quote(raw));
    }
    u.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (after.starts_with(":")) u.port = std::string(after.substr(1));
  } else {
    size_t c = authority.rfind(':');
    u.host = std::string(authority.substr(0, c));
    if (c != std::string_view::npos) u.port = std::string(authority.substr(c + 1));
  }
  if (u.port.empty()) u.port = u.scheme == "https" ? "443" : "80";
  for (char c : u.port) {
    if (c < '0' || c > '9') return base::Errorf("parse {}: invalid port", base::Quote(raw));
  }
  // With the fragment cut, a target is empty or starts with '/' or '?'; the first two cases need
  // the slash.
  if (target.empty() || target.front() == '?') u.target = fmt::format("/{}", target);
  else u.target = std::string(target);
  return u;
}

}  // namespace web
