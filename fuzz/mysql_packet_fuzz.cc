// Feeds arbitrary server bytes to the packet reader, the handshake and
// authentication reader, and the result-set decoders of both protocols.
// None of them may crash, hang or read out of bounds.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <thread>

#include "mysql/connection.h"

namespace {

base::Logger& QuietLogger() {
  static base::Logger logger(fopen("/dev/null", "w"), "", 0);
  return logger;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 256 * 1024) return 0;
  const uint8_t mode = data[0] % 5;
  int sv[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) return 0;
  // The "server" writes everything, then closes.
  std::thread server([&] {
    size_t off = 1;
    while (off < size) {
      ssize_t n = ::send(sv[1], data + off, size - off, MSG_NOSIGNAL);
      if (n <= 0) break;
      off += static_cast<size_t>(n);
    }
    ::shutdown(sv[1], SHUT_WR);
    char sink[4096];
    while (::recv(sv[1], sink, sizeof sink, 0) > 0) {
    }
    ::close(sv[1]);
  });

  static mysql::Config cfg = [] {
    auto c = mysql::ParseDSN("u:pw@tcp(127.0.0.1:1)/db?parseTime=true&columnsWithAlias=true");
    c->Logger = &QuietLogger();
    return *c;
  }();
  auto conn = mysql::newConnector(cfg);
  {
    mysql::mysqlConn mc;
    mc.cfg = &conn->cfg;
    mc.conn = conn;
    mc.parseTime = data[0] & 0x80;
    mc.netConn = std::make_unique<mysql::NetConn>(sv[0], false);
    mc.buf = mysql::buffer(mc.netConn.get());
    mc.buf.timeout = std::chrono::seconds(2);

    switch (mode) {
      case 0: {  // handshake, then the authentication result
        std::string authData, plugin;
        if (!mc.readHandshakePacket(&authData, &plugin)) {
          mc.handleAuthResult(authData, plugin.empty() ? "caching_sha2_password" : plugin);
        }
        break;
      }
      case 1:
      case 2: {  // a result set in the text or binary protocol
        mc.sequence = 1;
        auto count = mc.readResultSetHeaderPacket();
        if (!count.ok() || *count == 0) break;
        // Binary results come from statements, which keep the definition
        // packets to compare them with those of the next execution.
        std::string known;
        mysql::mysqlRows rows(&mc, mode == 2);
        if (mc.readColumns(*count, rows.rs.columns, mode == 2 ? &known : nullptr)) break;
        std::vector<sqldb::Value> dest(rows.Columns().size());
        for (int i = 0; i < 10000 && !rows.Next(dest); ++i) {
        }
        rows.NextResultSet();
        rows.Close();
        if (mode == 2 && !mc.closed.load()) {  // the next execution
          mc.sequence = 1;
          mc.clearResult();
          auto again = mc.readResultSetHeaderPacket();
          if (!again.ok() || *again == 0) break;
          mysql::mysqlRows next(&mc, true);
          next.rs.columns = rows.rs.columns;
          if (mc.readColumns(*again, next.rs.columns, &known)) break;
          std::vector<sqldb::Value> row(next.Columns().size());
          for (int i = 0; i < 10000 && !next.Next(row); ++i) {
          }
          next.Close();
        }
        break;
      }
      case 3: {  // a prepare response
        mc.sequence = 1;
        mysql::mysqlStmt stmt(&mc);
        uint16_t columns = 0;
        if (!stmt.readPrepareResultPacket(&columns)) {
          if (stmt.paramCount > 0) mc.readUntilEOF();
          if (columns > 0) mc.readUntilEOF();
        }
        break;
      }
      default: {  // raw packets, OK and ERR handling
        mc.result.affectedRows.push_back(0);
        mc.result.insertIds.push_back(0);
        for (int i = 0; i < 100; ++i) {
          std::string_view p;
          if (mc.readPacket(&p)) break;
          if (!p.empty() && p[0] == 0) mc.handleOkPacket(p);
          else mc.handleErrorPacket(p);
        }
      }
    }
    mc.cleanup();
  }
  server.join();
  return 0;
}
