#include <algorithm>
#include <cctype>

#include "config/config.h"
#include "middleware/middleware.h"

namespace middleware {
namespace {

bool equalFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

template <typename Pred>
bool allOf(std::string_view s, Pred pred) {
  for (char c : s) {
    if (!pred(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool isHostByte(int c) { return std::isalnum(c) || c == '-' || c == '.'; }
bool isSchemeByte(int c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }

struct Origin {
  std::string_view host;  // IPv6 literals keep their brackets
  std::string_view port;  // empty when the origin names none
};

// Splits "scheme://host[:port]", the only form an origin takes besides
// "null"; false for anything else (paths, user names, stray bytes).
bool splitOrigin(std::string_view origin, Origin& out) {
  size_t sep = origin.find("://");
  if (sep == std::string_view::npos || sep == 0 || !allOf(origin.substr(0, sep), isSchemeByte)) return false;
  std::string_view rest = origin.substr(sep + 3);
  size_t hostEnd;
  if (!rest.empty() && rest.front() == '[') {
    hostEnd = rest.find(']');
    if (hostEnd == std::string_view::npos) return false;
    ++hostEnd;
    if (!allOf(rest.substr(1, hostEnd - 2), [](int c) { return std::isxdigit(c) || c == ':' || c == '.'; })) {
      return false;
    }
  } else {
    hostEnd = std::min(rest.find(':'), rest.size());
    if (!allOf(rest.substr(0, hostEnd), isHostByte)) return false;
  }
  out.host = rest.substr(0, hostEnd);
  if (out.host.empty()) return false;
  rest = rest.substr(hostEnd);
  if (rest.empty()) return true;
  if (rest.front() != ':') return false;
  out.port = rest.substr(1);
  return !out.port.empty() && allOf(out.port, [](int c) { return std::isdigit(c) != 0; });
}

}  // namespace

bool checkOrigin(std::string_view origin, std::string_view domain) {
  if (domain.empty()) return true;
  Origin o;
  if (!splitOrigin(origin, o)) return false;
  if (equalFold(o.host, "localhost") && o.port == "3000") return true;
  // The domain itself or a subdomain: "example.com" must not admit
  // "evil-example.com".
  if (equalFold(o.host, domain)) return true;
  return o.host.size() > domain.size() && o.host[o.host.size() - domain.size() - 1] == '.' &&
         equalFold(o.host.substr(o.host.size() - domain.size()), domain);
}

bool CheckCors(std::string_view origin) { return checkOrigin(origin, config::App().Domain); }

void Cors(const web::HeaderSetter& set, std::string_view origin, const std::vector<std::string>& methods) {
  set("Access-Control-Allow-Origin", origin);
  if (!methods.empty()) {
    std::string joined;
    for (const std::string& method : methods) {
      if (!joined.empty()) joined += ", ";
      joined += method;
    }
    set("Access-Control-Allow-Methods", joined);
  }
  set("Access-Control-Allow-Headers", "Accept, Authorization, Content-Type, Attrs");
  set("Access-Control-Max-Age", "86400");
  set("Vary", "Accept-Encoding, Origin");
}

}  // namespace middleware
