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

bool isLabelByte(int c) { return std::isalnum(c) || c == '-'; }

struct Origin {
  std::string_view host;
  std::string_view port;  // empty when the origin names none
};

// Splits "http://host[:port]" or "https://host[:port]", the host a name of
// letters, digits and "-" in labels that are not empty; anything else
// (another scheme, "null", a path, a user, an address in brackets) is no
// origin that can be admitted.
bool splitOrigin(std::string_view origin, Origin& out) {
  std::string_view rest;
  if (origin.starts_with("https://")) rest = origin.substr(8);
  else if (origin.starts_with("http://")) rest = origin.substr(7);
  else return false;
  size_t colon = rest.find(':');
  out.host = rest.substr(0, colon);
  if (colon != std::string_view::npos) {
    out.port = rest.substr(colon + 1);
    if (out.port.empty() || out.port.size() > 5 || !allOf(out.port, [](int c) { return std::isdigit(c) != 0; })) {
      return false;
    }
  }
  for (std::string_view host = out.host;;) {
    size_t dot = host.find('.');
    std::string_view label = host.substr(0, dot);
    if (label.empty() || !allOf(label, isLabelByte)) return false;
    if (dot == std::string_view::npos) return true;
    host.remove_prefix(dot + 1);
  }
}

}  // namespace

bool checkOrigin(std::string_view origin, std::string_view domain) {
  Origin o;
  if (!splitOrigin(origin, o)) return false;
  if (domain.empty() || (equalFold(o.host, "localhost") && o.port == "3000") || equalFold(o.host, domain)) {
    return true;
  }
  // A subdomain: "example.com" must not admit "evil-example.com".
  return o.host.size() > domain.size() && o.host[o.host.size() - domain.size() - 1] == '.' &&
         equalFold(o.host.substr(o.host.size() - domain.size()), domain);
}

bool CheckCors(std::string_view origin) { return checkOrigin(origin, config::App().Domain); }

void Cors(const web::HeaderSetter& set, std::string_view origin, const std::vector<std::string>& methods) {
  // An origin whose requests are refused is told nothing: without these
  // headers the browser does not send the request.
  if (!CheckCors(origin)) return;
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
