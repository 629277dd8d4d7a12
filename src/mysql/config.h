// Connection settings, the connection string (DSN) that fills them, and the
// module-wide registries of TLS settings, server keys, dialers and local files.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/log.h"
#include "base/result.h"
#include "base/url_escape.h"
#include "sqldb/context.h"
#include "sqldb/value.h"

typedef struct evp_pkey_st EVP_PKEY;

namespace mysql {

using Duration = std::chrono::nanoseconds;

// Connecting (dial and the server's greeting) when the DSN sets no
// timeout; the framework's Go driver waits as long.
inline constexpr Duration kDefaultDialTimeout = std::chrono::seconds(5);

// TLS client settings.
struct TLSSettings {
  bool InsecureSkipVerify = false;
  std::string ServerName;  // name checked against the certificate
  std::string RootCAFile;  // PEM file of trusted CAs (empty: the system's)
  std::string RootCAPEM;   // or the PEM text itself
  std::string CertFile, KeyFile;  // client certificate
};

class NetConn;
using DialFunc = std::function<base::Result<std::unique_ptr<NetConn>>(const sqldb::Context&,
                                                                      const std::string& addr)>;
using ReaderFunc = std::function<std::unique_ptr<std::istream>()>;

struct Config {
  std::string User;
  std::string Passwd;
  std::string Net;
  std::string Addr;
  std::string DBName;
  std::map<std::string, std::string> Params;
  std::string ConnectionAttributes;
  std::string Collation;
  sqldb::Location Loc = nullptr;
  int64_t MaxAllowedPacket = 64 << 20;
  std::string ServerPubKey;
  std::shared_ptr<EVP_PKEY> pubKey;
  std::string TLSConfig;
  std::shared_ptr<TLSSettings> TLS;
  Duration Timeout{0};
  Duration ReadTimeout{0};
  Duration WriteTimeout{0};
  base::Logger* Logger = nullptr;

  bool AllowAllFiles = false;
  bool AllowCleartextPasswords = false;
  bool AllowFallbackToPlaintext = false;
  bool AllowNativePasswords = true;
  bool AllowOldPasswords = false;
  bool CheckConnLiveness = true;
  bool ClientFoundRows = false;
  bool ColumnsWithAlias = false;
  bool InterpolateParams = false;
  bool MultiStatements = false;
  bool ParseTime = false;
  bool RejectReadOnly = false;

  // A configuration with the defaults (as an empty DSN gives before normalize).
  static Config New();
  // Checks and fills in defaults.
  base::Error normalize();
  std::string FormatDSN() const;
  // A deep copy: its own TLS settings and Params.
  Config Clone() const;
};

// Parses a DSN. A failure inside the parameters still returns the partly
// filled configuration in `partial` (callers must not use it).
base::Result<Config> ParseDSN(std::string_view dsn, Config* partial = nullptr);
base::Error parseDSNParams(Config& cfg, std::string_view params);
std::string ensureHavePort(std::string_view addr);

// Go-style durations ("30s", "1m30s", "250ms").
base::Result<Duration> ParseDuration(std::string_view s);
std::string FormatDuration(Duration d);
// Percent-decoding and -encoding.
using base::PathEscape;
using base::PathUnescape;
using base::QueryEscape;
using base::QueryUnescape;

// Collation name to ID; 0 when unknown.
uint8_t CollationID(std::string_view name);
bool IsUnsafeCollation(std::string_view name);

// Registries.
base::Error RegisterTLSConfig(const std::string& name, const TLSSettings& settings);
void DeregisterTLSConfig(const std::string& name);
std::shared_ptr<TLSSettings> getTLSConfigClone(const std::string& name);
// Registers a PEM-encoded (PKIX) RSA public key.
base::Error RegisterServerPubKey(const std::string& name, std::string_view pem);
void DeregisterServerPubKey(const std::string& name);
std::shared_ptr<EVP_PKEY> getServerPubKey(const std::string& name);
void RegisterDialContext(const std::string& net, DialFunc dial);
DialFunc getDialFunc(const std::string& net);
void RegisterLocalFile(const std::string& path);
void DeregisterLocalFile(const std::string& path);
bool isLocalFileRegistered(const std::string& path);
void RegisterReaderHandler(const std::string& name, ReaderFunc handler);
void DeregisterReaderHandler(const std::string& name);
ReaderFunc getReaderHandler(const std::string& name, bool* found);

}  // namespace mysql
