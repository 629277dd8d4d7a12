// The project configuration, config.json in the current directory: read once
// per process by Init, with defaults for every missing section, and then
// held process-wide for the database commands and the local web service.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "sqldb/value.h"

namespace config {

struct AppConfig {
  uint64_t AppID = 0;   // appID
  uint64_t AppNum = 0;  // appNum
  std::string AppName;  // appName
  std::string AppEnv;   // appEnv
  std::string AppKey;   // appKey
  bool AppDebug = false;  // appDebug: failed statements are logged
  std::string Domain;       // domain
  std::string PublicDir;    // publicDir
  std::string StorageDir;   // storageDir
  std::string ResourceDir;  // resourceDir
  std::string TimeLocation;  // timeLocation: an IANA zone name
  std::string TimeLayout;    // timeLayout
  uint64_t TokenExpireDuration = 0;         // tokenExpireDuration, seconds
  uint64_t RefreshTokenExpireDuration = 0;  // refreshTokenExpireDuration, seconds
};

struct ServerConfig {
  std::string Network;  // network: "unix" or "tcp"
  std::string Addr;     // addr
  // Whole seconds.
  int64_t ReadTimeout = 0;        // readTimeout
  int64_t ReadHeaderTimeout = 0;  // readHeaderTimeout
  int64_t WriteTimeout = 0;       // writeTimeout
  int64_t IdleTimeout = 0;        // idleTimeout
};

// A host's own account is used only when both parts are set.
struct DatabaseHost {
  std::string Host;      // host
  int64_t Port = 0;      // port
  std::string Username;  // username
  std::string Password;  // password
};

struct DatabaseCluster {
  std::string Driver;     // driver: also names database/<driver>/
  std::string Database;   // database
  std::string Username;   // username
  std::string Password;   // password
  std::string Charset;    // charset
  std::string Collation;  // collation
  DatabaseHost Write;     // write: writes and DDL
  std::vector<DatabaseHost> Read;  // read: queries
};

struct AuthConfig {
  std::vector<std::string> Addr;  // addr: token-verification addresses
};

// A named right and its bit mask (JSON keys "Key" and "Value").
struct Right {
  std::string Key;
  int64_t Value = 0;
};

// Rights kept in ascending byte order of Key.
class RightCollection : public std::vector<Right> {
 public:
  using std::vector<Right>::vector;
  int Len() const { return static_cast<int>(size()); }
  bool Less(int i, int j) const { return (*this)[i].Key < (*this)[j].Key; }
  void Swap(int i, int j) { std::swap((*this)[i], (*this)[j]); }
  // The Value of the entry named exactly `key` (binary search), or 0.
  int64_t Search(std::string_view key) const;
  // The sum of all Values.
  int64_t Sum() const;
  // The Keys of the entries sharing a bit with `userRight`, joined by ",".
  std::string Keys(int64_t userRight) const;
};

struct webConfig {
  AppConfig App;
  ServerConfig Server;
  DatabaseCluster Database;
  AuthConfig Auth;
  RightCollection Rbac;
};

// Loads config.json and the time zone it names on the first call; later
// calls do nothing and return no error. Safe from several threads.
base::Error Init();

// Reads config.json (when present) and fills in and checks what it lacks.
base::Result<webConfig> readConfig();

// Sections with their defaults; the random values are drawn anew each time.
AppConfig CreateAppConfig();
ServerConfig CreateServerConfig();
DatabaseCluster CreateDatabaseClusterConfig();

// The loaded sections (empty before a successful Init).
const AppConfig& App();
const ServerConfig& Server();
const DatabaseCluster& Database();
const AuthConfig& Auth();
const RightCollection& Rbac();
// The zone named by App().TimeLocation.
sqldb::Location TimeLocation();

// One token-verification address: the only one, or one chosen at random.
std::string AuthUrl();

}  // namespace config
