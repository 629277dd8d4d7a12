/*
 * Turns a connection string into a Config and back, and keeps the process-wide tables that a
 * Config refers to by name. ParseDSN starts from Config::New, splits the string around its last
 * slash, hands the query part to parseDSNParams and ends with normalize, which fills defaults and
 * looks up TLS settings and server keys. Those names therefore have to be registered before the
 * DSN is parsed. Lookups return copies or shared pointers, never references into a table.
 */
#include "mysql/config.h"

#include <cmath>
#include <set>
#include <shared_mutex>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "base/quote.h"
#include "mysql/const.h"
#include "mysql/errors.h"

namespace mysql {
namespace {

const base::Error errInvalidDSNUnescaped{"invalid DSN: did you forget to escape a param value?"};
const base::Error errInvalidDSNAddr{
    "invalid DSN: network address not terminated (missing closing brace)"};
const base::Error errInvalidDSNNoSlash{"invalid DSN: missing the slash separating the database name"};
const base::Error errInvalidDSNUnsafeCollation{
    "invalid DSN: interpolateParams can not be used with unsafe collations"};

// A named table with its lock. Writers take mu exclusively and readers share it. The accessors
// below hold each table in a function-local static, so it is built on first use and registration
// also works from the static initializers of other files.
template <typename T>
struct Registry {
  std::shared_mutex mu;
  std::map<std::string, T> items;
};
Registry<TLSSettings>& TLSRegistry() { static Registry<TLSSettings> r; return r; }
Registry<std::shared_ptr<EVP_PKEY>>& KeyRegistry() { static Registry<std::shared_ptr<EVP_PKEY>> r; return r; }
Registry<DialFunc>& DialRegistry() { static Registry<DialFunc> r; return r; }
Registry<bool>& FileRegistry() { static Registry<bool> r; return r; }
Registry<ReaderFunc>& ReaderRegistry() { static Registry<ReaderFunc> r; return r; }

// Accepts just these eight spellings, so "tRUE" or "yes" is an error. The tls parameter relies on
// that error to tell a boolean from a configuration name.
base::Result<bool> readBool(std::string_view v) {
  if (v == "1" || v == "true" || v == "TRUE" || v == "True") return true;
  if (v == "0" || v == "false" || v == "FALSE" || v == "False") return false;
  return base::Errorf("invalid bool value: {}", v);
}

// Go's net.SplitHostPort, reduced to the host.
bool splitHostPort(std::string_view addr, std::string* host) {
  if (addr.empty()) return false;
  auto colon = addr.rfind(':');
  if (colon == std::string_view::npos) return false;
  std::string_view h;
  if (addr[0] == '[') {
    auto end = addr.find(']');
    // The closing bracket must sit right before the last colon. For "[::1]:3306" end is 4 and
    // colon is 5, which leaves "::1" as the host.
    if (end == std::string_view::npos || end + 1 != colon) return false;
    h = addr.substr(1, end - 1);
  } else {
    h = addr.substr(0, colon);
    // A colon left in the host means a bare IPv6 address, whose last colon doesn't introduce a
    // port.
    if (h.find(':') != std::string_view::npos) return false;
  }
  if (host) *host = std::string(h);
  return true;
}

}  // namespace

Config Config::New() {
  Config c;
  c.Loc = nullptr;
  c.MaxAllowedPacket = kDefaultMaxAllowedPacket;
  c.Logger = &DefaultLogger();
  c.AllowNativePasswords = true;
  c.CheckConnLiveness = true;
  return c;
}

// "db:3307" is returned as it is, "db" becomes "db:3306" and "::1" becomes "[::1]:3306", the
// brackets keeping the address apart from the port.
std::string ensureHavePort(std::string_view addr) {
  if (splitHostPort(addr, nullptr)) return std::string(addr);
  if (addr.find(':') == std::string_view::npos) return std::string(addr) + ":3306";
  return "[" + std::string(addr) + "]:3306";
}

// The order matters: the network picks the default address, and the address supplies the TLS
// server name. Fields change along the way, so a failed call can leave the Config half updated.
// TLS settings already present win over TLSConfig, and a ServerName once filled is not derived
// again if Addr changes later.
base::Error Config::normalize() {
  if (InterpolateParams && IsUnsafeCollation(Collation)) return errInvalidDSNUnsafeCollation;
  if (Net.empty()) Net = "tcp";
  if (Addr.empty()) {
    if (Net == "tcp") {
      Addr = "127.0.0.1:3306";
    } else if (Net == "unix") {
      Addr = "/tmp/mysql.sock";
    } else {
      return base::Error("default addr for network '" + Net + "' unknown");
    }
  } else if (Net == "tcp") {
    Addr = ensureHavePort(Addr);
  }
  if (!TLS) {
    if (TLSConfig == "true") {
      TLS = std::make_shared<TLSSettings>();
    } else if (TLSConfig == "skip-verify" || TLSConfig == "preferred") {
      TLS = std::make_shared<TLSSettings>();
      TLS->InsecureSkipVerify = true;
      if (TLSConfig == "preferred") AllowFallbackToPlaintext = true;
    } else if (!TLSConfig.empty() && TLSConfig != "false") {
      TLS = getTLSConfigClone(TLSConfig);
      if (!TLS) return base::Error("invalid value / unknown config name: " + TLSConfig);
    }
  }
  if (TLS && TLS->ServerName.empty() && !TLS->InsecureSkipVerify) {
    std::string host;
    if (splitHostPort(Addr, &host)) TLS->ServerName = host;
  }
  if (!ServerPubKey.empty()) {
    pubKey = getServerPubKey(ServerPubKey);
    if (!pubKey) return base::Error("invalid value / unknown server pub key name: " + ServerPubKey);
  }
  if (Logger == nullptr) Logger = &DefaultLogger();
  return {};
}

Config Config::Clone() const {
  Config c = *this;
  if (TLS) c.TLS = std::make_shared<TLSSettings>(*TLS);
  if (pubKey) {
    // The key itself is shared, not duplicated. The extra reference is owned by the new
    // shared_ptr, whose deleter gives it back, so either Config may be destroyed first.
    EVP_PKEY_up_ref(pubKey.get());
    c.pubKey = std::shared_ptr<EVP_PKEY>(pubKey.get(), EVP_PKEY_free);
  }
  return c;
}

// Flags and limits appear only where they differ from Config::New. TLS and pubKey are represented
// only through TLSConfig and ServerPubKey, so reading the result back needs the same
// registrations. A password without a user is dropped.
std::string Config::FormatDSN() const {
  std::string b;
  if (!User.empty()) {
    b += User;
    if (!Passwd.empty()) b += ":" + Passwd;
    b += '@';
  }
  if (!Net.empty()) {
    b += Net;
    if (!Addr.empty()) b += "(" + Addr + ")";
  }
  b += '/';
  // ParseDSN splits at the last slash, so one inside the database name must not appear raw.
  b += PathEscape(DBName);
  bool first = true;
  auto param = [&](std::string_view name, std::string_view value) {
    b += first ? '?' : '&';
    first = false;
    b += name;
    b += '=';
    b += value;
  };
  if (AllowAllFiles) param("allowAllFiles", "true");
  if (AllowCleartextPasswords) param("allowCleartextPasswords", "true");
  if (AllowFallbackToPlaintext) param("allowFallbackToPlaintext", "true");
  if (!AllowNativePasswords) param("allowNativePasswords", "false");
  if (AllowOldPasswords) param("allowOldPasswords", "true");
  if (!CheckConnLiveness) param("checkConnLiveness", "false");
  if (ClientFoundRows) param("clientFoundRows", "true");
  if (!Collation.empty()) param("collation", Collation);
  if (ColumnsWithAlias) param("columnsWithAlias", "true");
  if (InterpolateParams) param("interpolateParams", "true");
  if (Loc != nullptr) param("loc", QueryEscape(sqldb::LocationName(Loc)));
  if (MultiStatements) param("multiStatements", "true");
  if (ParseTime) param("parseTime", "true");
  if (ReadTimeout.count() > 0) param("readTimeout", FormatDuration(ReadTimeout));
  if (RejectReadOnly) param("rejectReadOnly", "true");
  if (!ServerPubKey.empty()) param("serverPubKey", QueryEscape(ServerPubKey));
  if (Timeout.count() > 0) param("timeout", FormatDuration(Timeout));
  if (!TLSConfig.empty()) param("tls", QueryEscape(TLSConfig));
  if (WriteTimeout.count() > 0) param("writeTimeout", FormatDuration(WriteTimeout));
  if (MaxAllowedPacket != kDefaultMaxAllowedPacket)
    param("maxAllowedPacket", std::to_string(MaxAllowedPacket));
  for (const auto& [k, v] : Params) param(k, QueryEscape(v));  // std::map: ascending order
  return b;
}

// For "u:p@tcp(h:1)/db" the slash is at 12, the last '@' before it at 3 and the first colon at 1.
// That yields user u, password p, network tcp, address h:1 and database db. An empty DSN is
// accepted and gives the defaults, while any other string without a slash fails.
base::Result<Config> ParseDSN(std::string_view dsn, Config* partial) {
  Config cfg = Config::New();
  bool foundSlash = false;
  // Runs from the right so that slashes in a password or a socket path stay on the left side; the
  // first one found ends the search.
  for (size_t i = dsn.size(); i-- > 0;) {
    if (dsn[i] != '/') continue;
    foundSlash = true;
    size_t j = 0, k = 0;
    // Account part: up to the last '@' before the slash.
    if (i > 0) {
      // The last '@' is used, so a password may contain one. If none is found, j wraps to the
      // largest size_t, which is tested for after the loop.
      for (j = i; j-- > 0;) {
        if (dsn[j] == '@') {
          size_t p = 0;
          for (; p < j; ++p) {
            // The first colon ends the user name, so a password may contain colons but a user name
            // can't. Without a colon p reaches j and the whole account is the user.
            if (dsn[p] == ':') {
              cfg.Passwd = std::string(dsn.substr(p + 1, j - p - 1));
              break;
            }
          }
          cfg.User = std::string(dsn.substr(0, p));
          break;
        }
      }
      if (j == static_cast<size_t>(-1)) j = 0; else ++j;  // start of the network part
      // Network and address: net(addr).
      for (k = j; k < i; ++k) {
        if (dsn[k] == '(') {
          // The address has to close right before the slash. In "tcp(h:1)/db?loc=Europe/Paris" the
          // last slash lies inside the parameter and a ')' turns up earlier, which points to a
          // missing escape rather than a missing brace.
          if (dsn[i - 1] != ')') {
            if (dsn.substr(k + 1, i - k - 1).find(')') != std::string_view::npos)
              return errInvalidDSNUnescaped;
            return errInvalidDSNAddr;
          }
          cfg.Addr = std::string(dsn.substr(k + 1, i - 1 - (k + 1)));
          break;
        }
      }
      cfg.Net = std::string(dsn.substr(j, k - j));
    }
    // Database name and parameters.
    size_t q = i + 1;
    for (; q < dsn.size(); ++q) {
      if (dsn[q] == '?') {
        if (auto e = parseDSNParams(cfg, dsn.substr(q + 1))) {
          if (partial) *partial = cfg;
          return e;
        }
        break;
      }
    }
    std::string_view dbname = dsn.substr(i + 1, q - i - 1);
    auto name = PathUnescape(dbname);
    if (!name.ok()) return base::Wrapf(name.error(), "invalid dbname {}: {}", base::Quote(dbname), name.error());
    cfg.DBName = *name;
    break;
  }
  if (!foundSlash && !dsn.empty()) return errInvalidDSNNoSlash;
  if (auto e = cfg.normalize()) return e;
  return cfg;
}

// Applies the pairs from left to right and stops at the first error, keeping what was already set.
// A repeated key overwrites the earlier value. Keys are case-sensitive, and one that isn't
// recognized lands in Params.
base::Error parseDSNParams(Config& cfg, std::string_view params) {
  for (;;) {
    auto amp = params.find('&');
    std::string_view v = params.substr(0, amp);
    params = amp == std::string_view::npos ? std::string_view() : params.substr(amp + 1);
    auto eq = v.find('=');
    if (eq == std::string_view::npos) {
      if (amp == std::string_view::npos) break;
      continue;  // a piece without "=" is ignored
    }
    std::string_view key = v.substr(0, eq), value = v.substr(eq + 1);
    auto setBool = [&](bool& field) -> base::Error {
      auto b = readBool(value);
      if (!b.ok()) return b.error();
      field = *b;
      return {};
    };
    auto setDuration = [&](Duration& field) -> base::Error {
      auto d = ParseDuration(value);
      if (!d.ok()) return d.error();
      field = *d;
      return {};
    };
    base::Error err;
    if (key == "allowAllFiles") err = setBool(cfg.AllowAllFiles);
    else if (key == "allowCleartextPasswords") err = setBool(cfg.AllowCleartextPasswords);
    else if (key == "allowFallbackToPlaintext") err = setBool(cfg.AllowFallbackToPlaintext);
    else if (key == "allowNativePasswords") err = setBool(cfg.AllowNativePasswords);
    else if (key == "allowOldPasswords") err = setBool(cfg.AllowOldPasswords);
    else if (key == "checkConnLiveness") err = setBool(cfg.CheckConnLiveness);
    else if (key == "clientFoundRows") err = setBool(cfg.ClientFoundRows);
    else if (key == "collation") cfg.Collation = std::string(value);
    else if (key == "columnsWithAlias") err = setBool(cfg.ColumnsWithAlias);
    else if (key == "compress") err = base::Error("compression not implemented yet");
    else if (key == "connectionAttributes") {
      auto s = QueryUnescape(value);
      if (!s.ok()) err = base::Errorf("invalid connectionAttributes value: {}", s.error());
      else cfg.ConnectionAttributes = *s;
    } else if (key == "interpolateParams") err = setBool(cfg.InterpolateParams);
    else if (key == "loc") {
      auto s = QueryUnescape(value);
      if (!s.ok()) {
        err = s.error();
      } else {
        auto loc = sqldb::LoadLocation(*s);
        if (!loc.ok()) err = loc.error(); else cfg.Loc = *loc;
      }
    } else if (key == "multiStatements") err = setBool(cfg.MultiStatements);
    else if (key == "parseTime") err = setBool(cfg.ParseTime);
    else if (key == "readTimeout") err = setDuration(cfg.ReadTimeout);
    else if (key == "rejectReadOnly") err = setBool(cfg.RejectReadOnly);
    else if (key == "serverPubKey") {
      auto s = QueryUnescape(value);
      if (!s.ok()) err = base::Errorf("invalid value for server pub key name: {}", s.error());
      else cfg.ServerPubKey = *s;
    } else if (key == "strict") {
      err = base::Error(
          "strict mode has been removed. See the client's documentation on its connection "
          "parameters");
    } else if (key == "timeout") err = setDuration(cfg.Timeout);
    else if (key == "tls") {
      // A boolean is stored as "true" or "false", so "1" becomes "true". The two fixed modes match
      // in any letter case, and what remains is taken as a registered name with its case kept.
      // normalize acts on the stored text.
      auto b = readBool(value);
      if (b.ok()) {
        cfg.TLSConfig = *b ? "true" : "false";
      } else {
        std::string lower;
        for (char c : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "skip-verify" || lower == "preferred") {
          cfg.TLSConfig = lower;
        } else {
          auto s = QueryUnescape(value);
          if (!s.ok()) err = base::Errorf("invalid value for TLS config name: {}", s.error());
          else cfg.TLSConfig = *s;
        }
      }
    } else if (key == "writeTimeout") err = setDuration(cfg.WriteTimeout);
    else if (key == "maxAllowedPacket") {
      int64_t n = 0;
      std::string s(value);
      size_t pos = 0;
      try {
        n = std::stoll(s, &pos, 10);
        // stoll stops quietly at the first character it can't use. For "64k" pos is 2 but the size
        // is 3, so the value is rejected through the second handler below.
        if (pos != s.size() || s.empty() || s[0] == ' ') throw std::invalid_argument("x");
      } catch (const std::out_of_range&) {
        err = base::Errorf("strconv.Atoi: parsing {}: value out of range", base::Quote(value));
      } catch (const std::exception&) {
        err = base::Errorf("strconv.Atoi: parsing {}: invalid syntax", base::Quote(value));
      }
      if (!err) cfg.MaxAllowedPacket = n;
    } else {
      auto s = QueryUnescape(value);
      cfg.Params[std::string(key)] = s.ok() ? *s : std::string();
      if (!s.ok()) err = s.error();
    }
    if (err) return err;
    if (amp == std::string_view::npos) break;
  }
  return {};
}

// ---- durations

base::Result<Duration> ParseDuration(std::string_view orig) {
  auto invalid = [&] { return base::Errorf("time: invalid duration {}", base::Quote(orig)); };
  std::string_view s = orig;
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  // Zero is the one value allowed without a unit, with or without a sign.
  if (s == "0") return Duration(0);
  if (s.empty()) return invalid();
  long double total = 0;
  // Each pass takes one number with its unit and adds it in nanoseconds: "1m30s" gives 60e9, then
  // 90e9. Units may repeat or come in any order.
  while (!s.empty()) {
    size_t i = 0;
    long double v = 0;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { v = v * 10 + (s[i] - '0'); ++i; digits = true; }
    if (i < s.size() && s[i] == '.') {
      ++i;
      long double scale = 0.1L;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') { v += (s[i] - '0') * scale; scale /= 10; ++i; digits = true; }
    }
    if (!digits) return invalid();
    size_t u = i;
    while (u < s.size() && s[u] != '.' && (s[u] < '0' || s[u] > '9')) ++u;
    std::string_view unit = s.substr(i, u - i);
    if (unit.empty()) return base::Errorf("time: missing unit in duration {}", base::Quote(orig));
    long double mul;
    if (unit == "ns") mul = 1;
    else if (unit == "us" || unit == "\xc2\xb5s" || unit == "\xce\xbcs") mul = 1e3L;
    else if (unit == "ms") mul = 1e6L;
    else if (unit == "s") mul = 1e9L;
    else if (unit == "m") mul = 60e9L;
    else if (unit == "h") mul = 3600e9L;
    else return base::Errorf("time: unknown unit {} in duration {}", base::Quote(unit), base::Quote(orig));
    total += v * mul;
    // Tested on the magnitude before the conversion, since a value outside the range of int64_t
    // has no usable result there.
    if (total > 9.223372036854775807e18L) return invalid();
    s.remove_prefix(u);
  }
  int64_t ns = static_cast<int64_t>(std::llroundl(total));
  return Duration(neg ? -ns : ns);
}

// 90e9 gives "1m30s", 3600e9 gives "1h0m0s" and 1500 gives 1.5 microseconds. Below one second a
// single unit is used; from there on, hours and minutes are split off and seconds always close the
// text.
std::string FormatDuration(Duration d) {
  int64_t ns = d.count();
  if (ns == 0) return "0s";
  std::string sign = ns < 0 ? "-" : "";
  // Negating the smallest int64_t would overflow, so one is added before the sign change and again
  // afterwards as unsigned.
  uint64_t u = ns < 0 ? static_cast<uint64_t>(-(ns + 1)) + 1 : static_cast<uint64_t>(ns);
  auto frac = [](uint64_t v, uint64_t unit, int digits) {
    std::string s = std::to_string(v / unit);
    uint64_t rem = v % unit;
    if (rem) {
      std::string f = std::to_string(rem);
      // Restores the leading zeros that to_string loses: 1050 over 1000 has remainder 50, padded
      // to "050" and trimmed to give "1.05". digits must therefore match the zeros in unit.
      f = std::string(static_cast<size_t>(digits) - f.size(), '0') + f;
      while (f.back() == '0') f.pop_back();
      s += "." + f;
    }
    return s;
  };
  if (u < 1000000000ULL) {
    if (u < 1000) return sign + std::to_string(u) + "ns";
    if (u < 1000000) return sign + frac(u, 1000, 3) + "\xc2\xb5s";
    return sign + frac(u, 1000000, 6) + "ms";
  }
  uint64_t h = u / 3600000000000ULL;
  u -= h * 3600000000000ULL;
  uint64_t m = u / 60000000000ULL;
  u -= m * 60000000000ULL;
  std::string out = sign;
  if (h) out += std::to_string(h) + "h";
  if (h || m) out += std::to_string(m) + "m";
  out += frac(u, 1000000000ULL, 9) + "s";
  return out;
}


// ---- registries

base::Error RegisterTLSConfig(const std::string& name, const TLSSettings& settings) {
  // The tls parameter gives these words a meaning of its own, so an entry under such a name could
  // be shadowed. Other names are stored as given and replace an earlier entry.
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true" || lower == "false" || lower == "skip-verify" || lower == "preferred") {
    return base::Errorf("key '{}' is reserved", name);
  }
  auto& r = TLSRegistry();
  std::unique_lock<std::shared_mutex> lock(r.mu);
  r.items[name] = settings;
  return {};
}

void DeregisterTLSConfig(const std::string& name) {
  auto& r = TLSRegistry();
  std::unique_lock<std::shared_mutex> lock(r.mu);
  r.items.erase(name);
}

// Returns a copy made under the lock, so that normalize can set ServerName without altering the
// registered settings. An unknown name gives nullptr.
std::shared_ptr<TLSSettings> getTLSConfigClone(const std::string& name) {
  auto& r = TLSRegistry();
  std::shared_lock<std::shared_mutex> lock(r.mu);
  auto it = r.items.find(name);
  if (it == r.items.end()) return nullptr;
  return std::make_shared<TLSSettings>(it->second);
}

base::Error RegisterServerPubKey(const std::string& name, std::string_view pem) {
  // The BIO reads pem in place without copying it, so the text has to stay valid until BIO_free.
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  if (key == nullptr) return base::Error("no pem data found");
  if (EVP_PKEY_base_id(key) != EVP_PKEY_RSA) {
    EVP_PKEY_free(key);
    return base::Error("server public key is not an RSA key");
  }
  auto& r = KeyRegistry();
  std::unique_lock<std::shared_mutex> lock(r.mu);
  r.items[name] = std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
  return {};
}

void DeregisterServerPubKey(const std::string& name) {
  auto& r = KeyRegistry();
  std::unique_lock<std::shared_mutex> lock(r.mu);
  r.items.erase(name);
}

// The caller shares ownership, so a key stays usable after DeregisterServerPubKey or a
// replacement.
std::shared_ptr<EVP_PKEY> getServerPubKey(const std::string& name) {
  auto& r = KeyRegistry();
  std::shared_lock<std::shared_mutex> lock(r.mu);
  auto it = r.items.find(name);
  return it == r.items.end() ? nullptr : it->second;
}

void RegisterDialContext(const std::string& net, DialFunc dial) {
  auto& r = DialRegistry();
  std::unique_lock<std::shared_mutex> lock(r.mu);
  r.items[net] = std::move(dial);
}

// An unknown network gives an empty function, so callers have to test the result before calling
// it.
DialFunc getDialFunc(const std::string& net) {
  auto& r = DialRegistry();
  std::shared_lock<std::shared_mutex> lock(r.mu);
  auto it = r.items.find(net);
  return it == r.items.end() ? nullptr : it->second;
}

// Paths are compared as plain text, so a file must be looked up under the spelling it was
// registered with.
void RegisterLocalFile(const std::string& path) {
  auto& r = FileRegistry();
  std::unique_lock<std::shared_mutex> lock(r.mu);
  r.items[path] = true;
}

void DeregisterLocalFile(const std::string& path) {
  auto& r = FileRegistry();
  std::unique_lock<std::shared_mutex> lock(r.mu);
  r.items.erase(path);
}

bool isLocalFileRegistered(const std::string& path) {
  auto& r = FileRegistry();
  std::shared_lock<std::shared_mutex> lock(r.mu);
  return r.items.count(path) > 0;
}

void RegisterReaderHandler(const std::string& name, ReaderFunc handler) {
  auto& r = ReaderRegistry();
  std::unique_lock<std::shared_mutex> lock(r.mu);
  r.items[name] = std::move(handler);
}

void DeregisterReaderHandler(const std::string& name) {
  auto& r = ReaderRegistry();
  std::unique_lock<std::shared_mutex> lock(r.mu);
  r.items.erase(name);
}

// found is separate from the result because a registered handler may itself be empty. It must not
// be null.
ReaderFunc getReaderHandler(const std::string& name, bool* found) {
  auto& r = ReaderRegistry();
  std::shared_lock<std::shared_mutex> lock(r.mu);
  auto it = r.items.find(name);
  *found = it != r.items.end();
  return *found ? it->second : nullptr;
}

}  // namespace mysql
