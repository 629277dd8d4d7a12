/*
 * Loads config.json from the working directory into one process-wide record, supplies defaults for
 * absent sections and answers queries on the result. Init runs readConfig, which decodes the file
 * section by section into a FileConfig, then merges, checks and sorts it into a webConfig. The
 * accessors return references into that record, so Init must have succeeded before they are used.
 * The lookup by key in the rights relies on the sort done while reading.
 */
#include "config/config.h"

#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <random>

#include <fmt/core.h>

#include "buildinfo.h"
#include "helper/random.h"
#include "utils/json_fields.h"

namespace config {
namespace {

using utils::Json;
using utils::JsonFields;

// A relative path, so the directory the tool is started in decides which configuration is used.
const char kConfigFile[] = "config.json";
const char kProgram[] = "fwkgen";

// `location` stays null until Init has resolved the configured time zone, even if `config` is
// already filled.
struct Loaded {
  webConfig config;
  sqldb::Location location = nullptr;
};

Loaded& State() {
  static Loaded state;
  return state;
}

// stat follows symbolic links, so a link to a regular file counts. A missing file, a directory or
// a failed stat gives false, and readConfig then uses the defaults.
bool IsRegularFile(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// ---- decoding ---------------------------------------------------------------------------

// The record of each section that the file holds; a section that is absent
// or null stays unset and gets its defaults.
struct FileConfig {
  std::optional<AppConfig> App;
  std::optional<ServerConfig> Server;
  std::optional<DatabaseCluster> Database;
  // Recorded separately because Write is a plain value in DatabaseCluster and cannot show that it
  // was absent, and because an absent `read` is reported differently from an empty one.
  bool hasWrite = false, hasRead = false;
  std::optional<AuthConfig> Auth;
  // Not optional: there are no default rights, so an absent section simply leaves the list empty.
  RightCollection Rbac;
};

base::Error DecodeApp(const Json& v, AppConfig& a) {
  JsonFields f(v, "webConfig.App", "config.AppConfig",
               {"appID", "appNum", "appName", "appEnv", "appKey", "appDebug", "domain", "publicDir", "storageDir",
                "resourceDir", "timeLocation", "timeLayout", "tokenExpireDuration", "refreshTokenExpireDuration"});
  // Each step below runs only while `err` is unset, so the first failure is the one returned. A
  // new field needs its key both in the list above and in a Get call.
  base::Error err = f.error();
  if (!err) err = f.Get("appID", a.AppID);
  if (!err) err = f.Get("appNum", a.AppNum);
  if (!err) err = f.Get("appName", a.AppName);
  if (!err) err = f.Get("appEnv", a.AppEnv);
  if (!err) err = f.Get("appKey", a.AppKey);
  if (!err) err = f.Get("appDebug", a.AppDebug);
  if (!err) err = f.Get("domain", a.Domain);
  if (!err) err = f.Get("publicDir", a.PublicDir);
  if (!err) err = f.Get("storageDir", a.StorageDir);
  if (!err) err = f.Get("resourceDir", a.ResourceDir);
  if (!err) err = f.Get("timeLocation", a.TimeLocation);
  if (!err) err = f.Get("timeLayout", a.TimeLayout);
  if (!err) err = f.Get("tokenExpireDuration", a.TokenExpireDuration);
  if (!err) err = f.Get("refreshTokenExpireDuration", a.RefreshTokenExpireDuration);
  return err;
}

base::Error DecodeServer(const Json& v, ServerConfig& s) {
  JsonFields f(v, "webConfig.Server", "config.ServerConfig",
               {"network", "addr", "readTimeout", "readHeaderTimeout", "writeTimeout", "idleTimeout"});
  base::Error err = f.error();
  if (!err) err = f.Get("network", s.Network);
  if (!err) err = f.Get("addr", s.Addr);
  if (!err) err = f.Get("readTimeout", s.ReadTimeout);
  if (!err) err = f.Get("readHeaderTimeout", s.ReadHeaderTimeout);
  if (!err) err = f.Get("writeTimeout", s.WriteTimeout);
  if (!err) err = f.Get("idleTimeout", s.IdleTimeout);
  return err;
}

// Serves both the single `write` host and each entry of `read`; `path` tells them apart in error
// messages.
base::Error DecodeHost(const Json& v, const std::string& path, DatabaseHost& h) {
  JsonFields f(v, path, "config.DatabaseHost", {"host", "port", "username", "password"});
  base::Error err = f.error();
  if (!err) err = f.Get("host", h.Host);
  if (!err) err = f.Get("port", h.Port);
  if (!err) err = f.Get("username", h.Username);
  if (!err) err = f.Get("password", h.Password);
  return err;
}

base::Error DecodeDatabase(const Json& v, FileConfig& out) {
  // Set before anything is decoded, so even an empty section counts as present and gets no default
  // hosts.
  DatabaseCluster& d = out.Database.emplace();
  JsonFields f(v, "webConfig.Database", "config.DatabaseCluster",
               {"driver", "database", "username", "password", "charset", "collation", "write", "read"});
  base::Error err = f.error();
  if (!err) err = f.Get("driver", d.Driver);
  if (!err) err = f.Get("database", d.Database);
  if (!err) err = f.Get("username", d.Username);
  if (!err) err = f.Get("password", d.Password);
  if (!err) err = f.Get("charset", d.Charset);
  if (!err) err = f.Get("collation", d.Collation);
  if (err) return err;
  if (const Json* write = f.Find("write")) {
    out.hasWrite = true;
    if (base::Error e = DecodeHost(*write, f.Path("write"), d.Write)) return e;
  }
  if (const Json* read = f.Find("read")) {
    if (!read->is_array()) return utils::JsonTypeError(*read, f.Path("read"), "[]*config.DatabaseHost");
    out.hasRead = true;
    for (const Json& entry : *read) {
      DatabaseHost h;
      if (base::Error e = DecodeHost(entry, f.Path("read"), h)) return e;
      d.Read.push_back(std::move(h));
    }
  }
  return {};
}

base::Error DecodeAuth(const Json& v, AuthConfig& a) {
  JsonFields f(v, "webConfig.Auth", "config.AuthConfig", {"addr"});
  if (f.error()) return f.error();
  if (const Json* addr = f.Find("addr")) {
    if (!addr->is_array()) return utils::JsonTypeError(*addr, f.Path("addr"), "[]string");
    for (const Json& entry : *addr) {
      // A null entry becomes an empty string and keeps its place: ["a", null] gives two addresses,
      // the second empty.
      if (entry.is_null()) {
        a.Addr.emplace_back();
      } else if (!entry.is_string()) {
        return utils::JsonTypeError(entry, f.Path("addr"), "string");
      } else {
        a.Addr.push_back(entry.get<std::string>());
      }
    }
  }
  return {};
}

// Entries are appended in file order; readConfig sorts them afterwards.
base::Error DecodeRbac(const Json& v, RightCollection& rights) {
  if (!v.is_array()) return utils::JsonTypeError(v, "webConfig.Rbac", "config.RightCollection");
  for (const Json& entry : v) {
    Right r;
    JsonFields f(entry, "webConfig.Rbac", "config.Right", {"Key", "Value"});
    base::Error err = f.error();
    if (!err) err = f.Get("Key", r.Key);
    if (!err) err = f.Get("Value", r.Value);
    if (err) return err;
    rights.push_back(std::move(r));
  }
  return {};
}

base::Error DecodeFile(const Json& v, FileConfig& out) {
  JsonFields f(v, "webConfig", "config.webConfig", {"App", "Server", "Database", "Auth", "Rbac"});
  if (f.error()) return f.error();
  // emplace runs only when the section was found, so an absent one leaves its optional unset and
  // readConfig can tell.
  if (const Json* app = f.Find("App"))
    if (base::Error err = DecodeApp(*app, out.App.emplace())) return err;
  if (const Json* server = f.Find("Server"))
    if (base::Error err = DecodeServer(*server, out.Server.emplace())) return err;
  if (const Json* database = f.Find("Database"))
    if (base::Error err = DecodeDatabase(*database, out)) return err;
  if (const Json* auth = f.Find("Auth"))
    if (base::Error err = DecodeAuth(*auth, out.Auth.emplace())) return err;
  if (const Json* rbac = f.Find("Rbac"))
    if (base::Error err = DecodeRbac(*rbac, out.Rbac)) return err;
  return {};
}

std::string DefaultAuthAddr(const std::string& domain) {
  return fmt::format("https://auth.{}/authorize/{}", domain, kProgram);
}

// Seeded once, on first use. The engine changes with each draw and has no lock of its own, so
// callers must serialise access, as AuthUrl does.
std::mt19937_64& Prng() {
  static std::mt19937_64 prng{std::random_device{}()};
  return prng;
}

}  // namespace

// ---- defaults ------------------------------------------------------------------------------

AppConfig CreateAppConfig() {
  AppConfig a;
  a.AppID = 1;
  a.AppNum = 4;
  a.AppName = "code";
  a.AppEnv = "local";
  // Drawn anew on each call, so without an App section the key is not carried over from one run to
  // the next.
  a.AppKey = helper::RandString(32);
  a.AppDebug = false;
  a.Domain = FWK_DEFAULT_DOMAIN;
  a.PublicDir = "public";
  a.StorageDir = "storage";
  a.ResourceDir = "resource";
  a.TimeLocation = "Asia/Shanghai";
  // Go's reference-time notation: the digits are a pattern for the layout, not a date.
  a.TimeLayout = "2006-01-02 15:04:05";
  a.TokenExpireDuration = 7200;
  a.RefreshTokenExpireDuration = 31536000;
  return a;
}

ServerConfig CreateServerConfig() {
  ServerConfig s;
  s.Network = "unix";
  s.Addr = fmt::format("./log/{}.sock", kProgram);
  // The time-outs are in seconds; the `serve` command converts them to nanoseconds.
  s.ReadTimeout = 32;
  s.ReadHeaderTimeout = 8;
  s.WriteTimeout = 32;
  s.IdleTimeout = 8;
  return s;
}

DatabaseCluster CreateDatabaseClusterConfig() {
  DatabaseCluster d;
  d.Driver = "mysql";
  d.Database = "fwkgen";
  d.Username = "fwkgen";
  d.Password = helper::RandString(16);
  d.Charset = "utf8";
  d.Collation = "utf8_general_ci";
  d.Write = DatabaseHost{"database", 3306, "", ""};
  // At least one read host is required, as readConfig rejects an empty list.
  d.Read = {DatabaseHost{"database", 3306, "", ""}, DatabaseHost{"database", 3306, "", ""}};
  return d;
}

// ---- reading -------------------------------------------------------------------------------

base::Result<webConfig> readConfig() {
  FileConfig file;
  if (IsRegularFile(kConfigFile)) {
    Json document;
    if (base::Error err = utils::ReadJSON(kConfigFile, document)) return err;
    if (base::Error err = DecodeFile(document, file)) return err;
  } else {
    file.hasWrite = file.hasRead = true;  // the defaults have both
  }

  webConfig c;
  // Defaults apply to whole sections: an App section in the file replaces the default one
  // entirely, and fields it omits are not taken from CreateAppConfig.
  c.App = file.App ? *file.App : CreateAppConfig();
  c.Server = file.Server ? *file.Server : CreateServerConfig();
  if (file.Database) {
    c.Database = *file.Database;
  } else {
    c.Database = CreateDatabaseClusterConfig();
    file.hasWrite = file.hasRead = true;
  }
  // Only a Database section from the file can fail these checks. One without `write` stops here,
  // and one with `"read": []` passes the second check but fails the third.
  if (!file.hasWrite) return base::Error("config.Database.Write is nil");
  if (!file.hasRead) return base::Error("config.Database.Read is nil");
  if (c.Database.Read.empty()) return base::Error("config.Database.Read len is 0");
  // Needs c.App, since the default address is built from its domain. An Auth section without
  // addresses gets no default and fails the next check.
  c.Auth = file.Auth ? *file.Auth : AuthConfig{{DefaultAuthAddr(c.App.Domain)}};
  if (c.Auth.Addr.empty()) return base::Error("config.Auth.Addr len is 0");
  c.Rbac = std::move(file.Rbac);
  // Search needs ascending keys. The sort is stable, so among duplicate keys the one that comes
  // first in the file stays first and is the one Search finds.
  std::stable_sort(c.Rbac.begin(), c.Rbac.end(), [](const Right& a, const Right& b) { return a.Key < b.Key; });
  return c;
}

base::Error Init() {
  static std::once_flag once;
  base::Error err;
  // The body runs once per process, and concurrent callers wait for it to end. Only the call that
  // ran it receives its error.
  std::call_once(once, [&] {
    base::Result<webConfig> read = readConfig();
    if (!read.ok()) {
      err = read.error();
      return;
    }
    // Stored before the time zone is loaded, because the next statement reads the zone's name from
    // State().
    State().config = std::move(*read);
    base::Result<sqldb::Location> location = sqldb::LoadLocation(State().config.App.TimeLocation);
    if (!location.ok()) {
      err = location.error();
      return;
    }
    State().location = *location;
  });
  return err;
}

// The references stay valid for the life of the process, since Init assigns into the static record
// in place.
const AppConfig& App() { return State().config.App; }
const ServerConfig& Server() { return State().config.Server; }
const DatabaseCluster& Database() { return State().config.Database; }
const AuthConfig& Auth() { return State().config.Auth; }
const RightCollection& Rbac() { return State().config.Rbac; }
sqldb::Location TimeLocation() { return State().location; }

std::string AuthUrl() {
  const std::vector<std::string>& addr = Auth().Addr;
  // With no choice to make, neither the lock nor the generator is used; an empty list gives an
  // empty string.
  if (addr.size() <= 1) return addr.empty() ? std::string() : addr[0];
  static std::mutex mu;
  std::lock_guard<std::mutex> lock(mu);
  // Both bounds are inclusive, hence the minus one: three addresses give an index from 0 to 2.
  std::uniform_int_distribution<size_t> pick(0, addr.size() - 1);
  return addr[pick(Prng())];
}

// ---- rights ---------------------------------------------------------------------------------

int64_t RightCollection::Search(std::string_view key) const {
  // lower_bound gives the first key not less than `key`, which may be a different one: with "a"
  // and "c", a search for "b" lands on "c" and returns 0. A right whose value is 0 looks the same
  // as a missing one.
  auto it = std::lower_bound(begin(), end(), key, [](const Right& r, std::string_view k) { return r.Key < k; });
  return it != end() && it->Key == key ? it->Value : 0;
}

int64_t RightCollection::Sum() const {
  uint64_t sum = 0;  // wraps around like the signed sum of the service
  // The values are added, not combined bitwise, so two rights of value 1 give 2.
  for (const Right& r : *this) sum += static_cast<uint64_t>(r.Value);
  return static_cast<int64_t>(sum);
}

std::string RightCollection::Keys(int64_t userRight) const {
  std::string out;
  bool first = true;
  for (const Right& r : *this) {
    // One shared bit is enough: for a user right of 5, values 1 and 4 are listed and 2 is not. If
    // both numbers are negative, the result is negative too and the key is left out.
    if ((r.Value & userRight) <= 0) continue;
    // A flag rather than a test for empty `out`, so a first key that is itself empty is still
    // followed by a comma.
    if (!first) out += ',';
    out += r.Key;
    first = false;
  }
  return out;
}

}  // namespace config
