// Opening connections: dial, handshake, authentication, packet limit and
// session variables; and the driver registered as "mysql".
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "mysql/connection.h"
#include "sqldb/db.h"

namespace mysql {

namespace {

// Turns a DSN or a ready Config into authenticated connections. The driver parses the DSN and
// wraps it in a shared connector, whose connect dials, reads the greeting, answers it, settles the
// packet limit and then applies the session parameters, each step relying on the one before. A
// failure up to authentication ends in cleanup, a later one in Close.
constexpr const char* kClientName = "fwkgen-mysql";
#if defined(__linux__)
constexpr const char* kOSName = "linux";
#elif defined(__APPLE__)
constexpr const char* kOSName = "darwin";
#else
constexpr const char* kOSName = "unknown";
#endif
#if defined(__x86_64__)
constexpr const char* kPlatform = "amd64";
#elif defined(__aarch64__)
constexpr const char* kPlatform = "arm64";
#else
constexpr const char* kPlatform = "unknown";
#endif

}  // namespace

// Builds a flat run of length-encoded keys and values, without a total length in front. Configured
// attributes split at the first colon, and items without one are dropped: "a:b:c,d,e:f" adds a =
// "b:c" and e = "f".
std::string encodeConnectionAttributes(const Config& cfg) {
  std::string out;
  auto pair = [&](std::string_view k, std::string_view v) {
    appendLengthEncodedString(out, k);
    appendLengthEncodedString(out, v);
  };
  pair("_client_name", kClientName);
  pair("_os", kOSName);
  pair("_platform", kPlatform);
  pair("_pid", std::to_string(::getpid()));
  std::string_view addr = cfg.Addr;
  // The last colon separates the port, so the colons of an IPv6 address stay in the host:
  // "[::1]:3306" gives "[::1]", then "::1" without brackets.
  auto colon = addr.rfind(':');
  if (cfg.Net == "tcp" && colon != std::string_view::npos) {
    std::string_view host = addr.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[') host = host.substr(1, host.size() - 2);
    pair("_server_host", host);
  }
  std::string_view attrs = cfg.ConnectionAttributes;
  while (!attrs.empty()) {
    auto comma = attrs.find(',');
    std::string_view item = attrs.substr(0, comma);
    // Advance before the colon check: its `continue` would otherwise meet the same item forever.
    attrs = comma == std::string_view::npos ? std::string_view() : attrs.substr(comma + 1);
    auto c = item.find(':');
    if (c == std::string_view::npos) continue;
    pair(item.substr(0, c), item.substr(c + 1));
  }
  return out;
}

std::shared_ptr<connector> newConnector(Config cfg) {
  auto c = std::make_shared<connector>();
  c->cfg = std::move(cfg);
  // Encoded once and shared by the connector's connections. It must read c->cfg, as the parameter
  // has been moved from.
  c->encodedAttributes = encodeConnectionAttributes(c->cfg);
  return c;
}

base::Result<std::unique_ptr<sqldb::driver::Conn>> connector::Connect(const sqldb::Context& ctx) {
  auto mc = connect(ctx);
  if (!mc.ok()) return mc.error();
  return std::unique_ptr<sqldb::driver::Conn>(std::move(*mc));
}

base::Result<std::unique_ptr<mysqlConn>> connector::connect(const sqldb::Context& ctx) {
  auto mc = std::make_unique<mysqlConn>();
  mc->cfg = &cfg;
  // Needs a connector already owned by a shared_ptr, as newConnector makes it. This reference
  // keeps alive the cfg that the connection holds only as a raw pointer.
  mc->conn = shared_from_this();
  mc->maxAllowedPacket = kMaxPacketSize;
  mc->maxWriteSize = kMaxPacketSize - 1;
  mc->parseTime = cfg.ParseTime;

  // Dial. Without a timeout in the DSN an unreachable server would hold
  // the caller for as long as the system keeps trying.
  const Duration timeout = cfg.Timeout.count() > 0 ? cfg.Timeout : kDefaultDialTimeout;
  // A placeholder; both branches below replace it.
  base::Result<std::unique_ptr<NetConn>> nc = base::Error("no dialer");
  if (DialFunc dial = getDialFunc(cfg.Net)) {
    auto [dctx, cancel] = sqldb::Context::WithTimeout(
        ctx, std::chrono::duration_cast<sqldb::Context::Clock::duration>(timeout));
    nc = dial(dctx, cfg.Addr);
    cancel();
  } else {
    nc = Dial(ctx, cfg.Net, cfg.Addr, timeout);
  }
  if (!nc.ok()) return nc.error();
  mc->netConn = std::move(*nc);
  if (mc->netConn->IsTCP()) {
    int on = 1;
    if (::setsockopt(mc->netConn->fd(), SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0) {
      mc->log(std::string("failed to enable TCP keep-alive: ") + std::strerror(errno));
    }
  }

  // Watch the context while opening.
  if (auto e = mc->watchCancel(ctx)) {
    mc->cleanup();
    return e;
  }
  struct Finish {
    mysqlConn* mc;
    // Ends the watch on every return below. Declared after mc, it runs before mc is destroyed on
    // failure; on success the raw pointer still holds, since the result then owns the same object.
    ~Finish() { mc->finish(); }
  } finish{mc.get()};

  mc->buf = buffer(mc->netConn.get());
  mc->writeTimeout = cfg.WriteTimeout;

  // The greeting is part of connecting: it comes within the dial timeout,
  // or the address is named as one no database server answers at.
  mc->buf.timeout = timeout;
  const auto greeted = std::chrono::steady_clock::now();
  std::string authData, plugin;
  if (auto e = mc->readHandshakePacket(&authData, &plugin)) {
    mc->cleanup();
    if (!e.Is(sqldb::ErrBadConn)) return e;
    // ErrBadConn alone doesn't tell a silent server from a closed connection, so elapsed time
    // decides: with a 10s timeout, a failure after 10s reports no greeting, one after 1s a closed
    // connection.
    if (std::chrono::steady_clock::now() - greeted >= timeout) {
      return base::Errorf("{} {}: no greeting from a database server within {}", cfg.Net, cfg.Addr,
                          FormatDuration(timeout));
    }
    return base::Errorf("{} {}: the connection was closed before the database server's greeting", cfg.Net,
                        cfg.Addr);
  }
  // Reads from here on have the read timeout, or none: the greeting's
  // deadline must not outlive it.
  mc->buf.timeout = cfg.ReadTimeout;
  mc->netConn->SetReadDeadline(std::nullopt);
  if (plugin.empty()) plugin = "mysql_native_password";
  auto resp = mc->auth(authData, plugin);
  if (!resp.ok()) {
    mc->log("could not use requested auth plugin '" + plugin + "': " + resp.error().message());
    // The name changes along with the response, because the handshake packet and handleAuthResult
    // must both get the plugin that computed resp.
    plugin = "mysql_native_password";
    resp = mc->auth(authData, plugin);
    if (!resp.ok()) {
      mc->cleanup();
      return resp.error();
    }
  }
  if (auto e = mc->writeHandshakeResponsePacket(*resp, plugin)) {
    mc->cleanup();
    return e;
  }
  if (auto e = mc->handleAuthResult(authData, plugin)) {
    mc->cleanup();
    return e;
  }

  if (cfg.MaxAllowedPacket > 0) {
    mc->maxAllowedPacket = cfg.MaxAllowedPacket;
  } else {
    auto v = mc->getSystemVar("max_allowed_packet");
    int64_t n = 0;
    if (v.ok()) {
      // stoll throws on text that is no number or is out of range; turning that into an error
      // result lets both failures share the exit below.
      try {
        n = std::stoll(*v);
      } catch (const std::exception&) {
        v = base::Errorf("strconv.Atoi: parsing {}: invalid syntax", *v);
      }
    }
    if (!v.ok()) {
      mc->Close();
      return v.error();
    }
    // Stays one byte under the server's limit. A server value of 1048576 gives 1048575, which also
    // becomes maxWriteSize below; 67108864 gives 67108863 and leaves maxWriteSize at 16777214.
    mc->maxAllowedPacket = n - 1;
  }
  if (mc->maxAllowedPacket < kMaxPacketSize) mc->maxWriteSize = mc->maxAllowedPacket;

  if (auto e = mc->handleParams()) {
    mc->Close();
    return e;
  }
  return mc;
}

base::Result<std::shared_ptr<sqldb::driver::Connector>> MySQLDriver::OpenConnector(std::string_view dsn) {
  auto cfg = ParseDSN(dsn);
  if (!cfg.ok()) return cfg.error();
  return std::shared_ptr<sqldb::driver::Connector>(newConnector(std::move(*cfg)));
}

base::Result<std::unique_ptr<sqldb::driver::Conn>> MySQLDriver::Open(std::string_view dsn) {
  auto c = OpenConnector(dsn);
  if (!c.ok()) return c.error();
  // The background context is never cancelled, so only the configured timeouts bound the opening.
  // The local connector reference ends here, while the connection keeps its own.
  return (*c)->Connect(sqldb::Context::Background());
}

void RegisterDriver() {
  // A function-local static is initialized once, even with concurrent callers, so later calls
  // register nothing.
  static const bool registered = sqldb::Register("mysql", std::make_shared<MySQLDriver>());
  (void)registered;
}

}  // namespace mysql

// Registration at start-up. The library's link options name this symbol, so
// the linker keeps this object file in every program that links the client.
extern "C" {
// A namespace-scope const has internal linkage in C++; this prior extern declaration makes the
// symbol visible to the linker.
extern const int fwk_mysql_driver_registered;
const int fwk_mysql_driver_registered = (mysql::RegisterDriver(), 1);
}
