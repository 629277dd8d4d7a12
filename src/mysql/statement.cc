// Prepared statements in the binary protocol.
#include <cstring>

#include "mysql/connection.h"

namespace mysql {

// Reads the reply to a prepare command. After the status byte come a four-byte statement id, a
// two-byte column count and a two-byte parameter count, which is why at least 9 bytes are
// required. The id is needed by each later execute, long-data and close command.
base::Error mysqlStmt::readPrepareResultPacket(uint16_t* columnCount) {
  std::string_view data;
  if (auto e = mc->readPacket(&data)) return e;
  if (data.empty() || static_cast<uint8_t>(data[0]) != iOK) return mc->handleErrorPacket(data);
  if (data.size() < 9) return ErrMalformPkt;
  id = getUint32(data.data() + 1);
  *columnCount = getUint16(data.data() + 5);
  paramCount = getUint16(data.data() + 7);
  return {};
}

// Only sends the command and reads no reply, since the protocol defines none for closing a
// statement. Clearing mc makes later calls return ErrBadConn.
base::Error mysqlStmt::Close() {
  if (mc == nullptr || mc->closed.load()) return sqldb::ErrBadConn;
  base::Error err = mc->writeCommandPacketUint32(comStmtClose, id);
  mc = nullptr;
  return err;
}

namespace {

// The binary protocol binds parameters by position alone, so an argument with a name is refused
// before anything is sent.
base::Error checkNames(const std::vector<sqldb::driver::NamedValue>& args) {
  for (const auto& a : args) {
    if (!a.name.empty()) return base::Error("mysql: driver does not support the use of Named Parameters");
  }
  return {};
}

}  // namespace

// Wraps the ArgList overload in a cancellation watch. By the time that overload returns, all
// replies are read, so the watch can end here on success and on failure alike.
base::Result<std::unique_ptr<sqldb::driver::Result>> mysqlStmt::Exec(
    const sqldb::Context& ctx, const std::vector<sqldb::driver::NamedValue>& args) {
  if (auto e = checkNames(args)) return e;
  if (mc == nullptr) return sqldb::ErrBadConn;
  mysqlConn* conn = mc;
  if (auto e = conn->watchCancel(ctx)) return e;
  auto r = Exec(ArgList(args));
  conn->finish();
  if (!r.ok()) return r.error();
  return std::unique_ptr<sqldb::driver::Result>(std::move(*r));
}

// Unlike in Exec, the rows are still unread when this returns, so the watch has to last until they
// are closed. Only the failure path ends it here.
base::Result<std::unique_ptr<sqldb::driver::Rows>> mysqlStmt::Query(
    const sqldb::Context& ctx, const std::vector<sqldb::driver::NamedValue>& args) {
  if (auto e = checkNames(args)) return e;
  if (mc == nullptr) return sqldb::ErrBadConn;
  mysqlConn* conn = mc;
  if (auto e = conn->watchCancel(ctx)) return e;
  auto rows = Query(ArgList(args));
  if (!rows.ok()) {
    conn->finish();
    return rows.error();
  }
  // Close() of the rows will run this. The lambda captures the connection and not the statement,
  // so the statement may be closed first. The cast holds because the ArgList overload creates only
  // mysqlRows.
  if (conn->watching) static_cast<mysqlRows*>(rows->get())->finish = [conn] { conn->finish(); };
  return rows;
}

base::Result<std::unique_ptr<mysqlResult>> mysqlStmt::Exec(const ArgList& args) {
  if (mc == nullptr || mc->closed.load()) {
    if (mc) mc->log(ErrInvalidConn.message());
    return sqldb::ErrBadConn;
  }
  base::Error err = writeExecutePacket(args);
  // Translates the internal "nothing was written" error into the ErrBadConn that callers of the
  // driver know.
  if (err.Is(errBadConnNoWrite)) return sqldb::ErrBadConn;
  if (err) return err;
  mc->clearResult();
  auto count = mc->readResultSetHeaderPacket();
  if (!count.ok()) return count.error();
  if (*count > 0) {
    // Two EOF packets have to be passed: the first ends the column definitions, the second ends
    // the rows. Stopping after one would leave the rows to be taken for the reply to the next
    // command.
    if (auto e = mc->readUntilEOF()) return e;
    if (auto e = mc->readUntilEOF()) return e;
  }
  if (auto e = mc->discardResults()) return e;
  auto res = std::make_unique<mysqlResult>();
  res->affectedRows = mc->result.affectedRows;
  res->insertIds = mc->result.insertIds;
  return res;
}

// Sends the statement and reads only as far as the column metadata; the row packets stay on the
// connection for mysqlRows to fetch. The flag true passed to mysqlRows selects the binary row
// decoder.
base::Result<std::unique_ptr<sqldb::driver::Rows>> mysqlStmt::Query(const ArgList& args) {
  if (mc == nullptr || mc->closed.load()) {
    if (mc) mc->log(ErrInvalidConn.message());
    return sqldb::ErrBadConn;
  }
  base::Error err = writeExecutePacket(args);
  if (err.Is(errBadConnNoWrite)) return sqldb::ErrBadConn;
  if (err) return err;
  mc->clearResult();
  auto count = mc->readResultSetHeaderPacket();
  if (!count.ok()) return count.error();
  auto rows = std::make_unique<mysqlRows>(mc, true);
  if (*count > 0) {
    // columns_ and columnPackets_ are members, so the metadata stays with the statement between
    // executions, and the rows refer to it through their own copy of the pointer.
    if (auto e = mc->readColumns(*count, columns_, &columnPackets_)) return e;
    rows->rs.columns = columns_;
  } else {
    rows->rs.done = true;
    // With no rows to fetch, the object is detached from the connection: Next() returns ErrEOF and
    // Close() has nothing to drain. Remaining results are therefore discarded here through the
    // statement's own mc.
    rows->mc = nullptr;
    if (auto e = mc->discardResults()) return e;
  }
  return std::unique_ptr<sqldb::driver::Rows>(std::move(rows));
}

// Builds the execute packet in this order: fixed header, NULL bitmap, the bound flag, two type
// bytes per parameter, then the values. Large values travel ahead of it in packets of their own,
// so the execute packet is written last.
base::Error mysqlStmt::writeExecutePacket(const ArgList& args) {
  if (static_cast<int>(args.size()) != paramCount) {
    return base::Errorf("argument count mismatch (got: {}; has: {})", args.size(), paramCount);
  }
  const int64_t minPktLen = 4 + 1 + 4 + 1 + 4;
  // Gives each parameter an equal share of the packet limit, with one share left for the header.
  // With a limit of 4194304 and 3 parameters, values of 1048576 bytes or more are sent separately.
  // The added 1 also avoids dividing by zero.
  int64_t longDataSize = mc->maxAllowedPacket / (paramCount + 1);
  if (longDataSize < 64) longDataSize = 64;

  mc->sequence = 0;
  if (mc->buf.busy()) {
    mc->log(ErrBusyBuffer.message());
    return errBadConnNoWrite;
  }
  std::string& data = scratch_;
  // The first 4 of these 14 bytes are room for the packet header, which is why the command byte
  // goes to index 4.
  data.assign(static_cast<size_t>(minPktLen), '\0');
  data[4] = static_cast<char>(comStmtExecute);
  putUint32(data.data() + 5, id);
  data[9] = 0x00;  // no cursor
  putUint32(data.data() + 10, 1);  // iteration count

  if (!args.empty()) {
    const size_t maskLen = (args.size() + 7) / 8;
    const size_t maskPos = data.size();
    data.append(maskLen, '\0');
    data += '\x01';  // new parameters bound
    const size_t typesPos = data.size();
    data.append(2 * args.size(), '\0');
    // Writes by index and not through a pointer, because appending values may move the string's
    // storage.
    auto setType = [&](size_t i, uint8_t type, bool uns) {
      data[typesPos + 2 * i] = static_cast<char>(type);
      data[typesPos + 2 * i + 1] = uns ? static_cast<char>(0x80) : '\0';
    };
    for (size_t i = 0; i < args.size(); ++i) {
      const sqldb::Value& arg = args[i];
      if (std::holds_alternative<sqldb::Null>(arg)) {
        // Parameter i is bit i here, without the two reserved bits that result rows have.
        // Parameter 10 sets bit 2 of byte 1, and no value bytes follow for it.
        data[maskPos + i / 8] = static_cast<char>(data[maskPos + i / 8] | (1 << (i & 7)));
        setType(i, fieldTypeNULL, false);
      } else if (auto* v = std::get_if<int64_t>(&arg)) {
        setType(i, fieldTypeLongLong, false);
        char b[8];
        putUint64(b, static_cast<uint64_t>(*v));
        data.append(b, 8);
      } else if (auto* u = std::get_if<uint64_t>(&arg)) {
        setType(i, fieldTypeLongLong, true);
        char b[8];
        putUint64(b, *u);
        data.append(b, 8);
      } else if (auto* d = std::get_if<double>(&arg)) {
        setType(i, fieldTypeDouble, false);
        uint64_t bits;
        std::memcpy(&bits, d, 8);
        char b[8];
        putUint64(b, bits);
        data.append(b, 8);
      } else if (auto* bo = std::get_if<bool>(&arg)) {
        setType(i, fieldTypeTiny, false);
        data += *bo ? '\x01' : '\x00';
      } else if (auto* t = std::get_if<sqldb::Time>(&arg)) {
        setType(i, fieldTypeString, false);
        std::string text;
        // A zero time has no valid year for appendDateTime, which accepts 1 to 9999, so it is sent
        // as MySQL's zero date.
        if (t->IsZero()) {
          text = "0000-00-00";
        } else if (auto e = appendDateTime(text, t->In(mc->cfg->Loc))) {
          return e;
        }
        appendLengthEncodedString(data, text);
      } else {
        std::string_view bytes;
        if (auto* s = std::get_if<std::string>(&arg)) bytes = *s;
        else if (auto* by = std::get_if<sqldb::Bytes>(&arg)) bytes = by->data;
        else if (auto* j = std::get_if<sqldb::RawJSON>(&arg)) bytes = j->data;
        setType(i, fieldTypeString, false);
        // An empty value takes the inline path and is sent with length 0. A value sent separately
        // leaves only its type entry in this packet.
        if (static_cast<int64_t>(bytes.size()) < longDataSize) {
          appendLengthEncodedString(data, bytes);
        } else {
          if (auto e = writeCommandLongData(static_cast<int>(i), bytes)) return e;
        }
      }
    }
  }
  return mc->writePacket(data.data(), data.size());
}

// Splits arg so that command byte, id, parameter number and chunk stay below maxAllowedPacket.
// With a limit of 1000, 2000 bytes go out as chunks of 992, 992 and 16. The limit must be above 8,
// or a chunk would be empty and the loop could not advance.
base::Error mysqlStmt::writeCommandLongData(int paramID, std::string_view arg) {
  const size_t maxLen = static_cast<size_t>(mc->maxAllowedPacket - 1);
  size_t pktLen = maxLen;
  const size_t dataOffset = 1 + 4 + 2;
  std::string pkt;
  // Each packet is a command of its own; the server answers none of them.
  while (!arg.empty()) {
    if (dataOffset + arg.size() < pktLen) pktLen = dataOffset + arg.size();
    const size_t chunk = pktLen - dataOffset;
    mc->sequence = 0;
    pkt.assign(4 + dataOffset, '\0');
    pkt[4] = static_cast<char>(comStmtSendLongData);
    putUint32(pkt.data() + 5, id);
    putUint16(pkt.data() + 9, static_cast<uint16_t>(paramID));
    pkt.append(arg.substr(0, chunk));
    if (auto e = mc->writePacket(pkt.data(), pkt.size())) return e;
    arg.remove_prefix(chunk);
  }
  // The execute command that follows is a new command and has to start at sequence 0 again.
  mc->sequence = 0;
  return {};
}

}  // namespace mysql
