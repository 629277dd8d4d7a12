// Packet framing, command packets, OK/ERR packets, result-set headers and
// column definitions.
#include <cstring>
#include <fstream>

#include "mysql/connection.h"

namespace mysql {

// Works without a configuration too, falling back to the default logger.
void mysqlConn::log(std::string_view msg) {
  base::Logger* l = cfg && cfg->Logger ? cfg->Logger : &DefaultLogger();
  l->Print(msg);
}

// Reads one logical packet, which may span several parts. A single part is returned as the view
// the buffer gave, while several are joined in big_, which the next multi-part packet overwrites.
// Read failures and sequence errors close the connection, except that a recorded cancellation is
// returned first.
base::Error mysqlConn::readPacketSlow(std::string_view* out) {
  bool joined = false;
  for (;;) {
    std::string_view header;
    if (auto e = buf.readNext(4, &header)) {
      // Cancelling can itself break the read, so its reason is reported rather than the resulting
      // I/O error.
      if (auto c = canceled.Value()) return c;
      log("lost the connection to the database server: " + e.message());
      Close();
      return ErrInvalidConn;
    }
    size_t pktLen = getUint24(header.data());
    uint8_t seq = static_cast<uint8_t>(header[3]);
    // A number ahead of the expected one is reported as possible multiple statements, one behind
    // as plain loss of sync.
    if (seq != sequence) {
      Close();
      return seq > sequence ? ErrPktSyncMul : ErrPktSync;
    }
    ++sequence;
    if (pktLen == 0) {
      // An empty part after one of maximal size ends the packet.
      if (joined) {
        *out = big_;
        return {};
      }
      log(ErrMalformPkt.message());
      Close();
      return ErrInvalidConn;
    }
    std::string_view data;
    if (auto e = buf.readNext(pktLen, &data)) {
      if (auto c = canceled.Value()) return c;
      log("lost the connection to the database server: " + e.message());
      Close();
      return ErrInvalidConn;
    }
    // A part below the maximum ends the packet. A payload of exactly kMaxPacketSize therefore
    // arrives as one full part and an empty one.
    if (pktLen < static_cast<size_t>(kMaxPacketSize)) {
      if (!joined) {
        *out = data;
        return {};
      }
      big_.append(data);
      *out = big_;
      return {};
    }
    if (!joined) big_.clear();
    joined = true;
    big_.append(data);
  }
}

// Expects four free bytes before the payload, counted in total, and fills in the header there.
// Payloads above the maximum part size are split in place, which destroys part of the buffer, so
// the caller can't send it again.
base::Error mysqlConn::writePacket(char* data, size_t total) {
  size_t pktLen = total - 4;
  if (static_cast<int64_t>(pktLen) > maxAllowedPacket) return ErrPktTooLarge;
  bool first = true;
  for (;;) {
    size_t size = std::min<size_t>(pktLen, kMaxPacketSize);
    data[0] = static_cast<char>(size);
    data[1] = static_cast<char>(size >> 8);
    data[2] = static_cast<char>(size >> 16);
    data[3] = static_cast<char>(sequence);
    if (writeTimeout.count() > 0) {
      // The deadline is renewed for each part, so the timeout limits one part and not the whole
      // packet.
      netConn->SetWriteDeadline(NetConn::Clock::now() +
                                std::chrono::duration_cast<NetConn::Clock::duration>(writeTimeout));
    }
    size_t n = 0;
    base::Error err = netConn->Write(data, 4 + size, &n);
    if (!err && n == 4 + size) {
      ++sequence;
      // A full part must be followed by another, even an empty one, or the receiver would keep
      // waiting for the rest.
      if (size != static_cast<size_t>(kMaxPacketSize)) return {};
      pktLen -= size;
      // Advancing by size, not size + 4, puts the next header over the last four payload bytes
      // already sent, directly before the next payload byte.
      data += size;
      first = false;
      continue;
    }
    if (!err) {
      cleanup();
      log(ErrMalformPkt.message());
      return ErrInvalidConn;
    }
    if (auto c = canceled.Value()) return c;
    // No byte of the packet has left, so the command can be repeated on another connection. Once
    // anything was sent, the server may have seen part of it and the connection is dropped.
    if (n == 0 && first) return errBadConnNoWrite;
    cleanup();
    log("lost the connection to the database server: " + err.message());
    return ErrInvalidConn;
  }
}

// A command starts a new exchange, so numbering restarts at 0. If the buffer is not available
// nothing has been written, and the retryable error is returned.
base::Error mysqlConn::writeCommandPacket(Command command) {
  sequence = 0;
  char* data = buf.takeSmallBuffer(4 + 1);
  if (!data) {
    log(ErrBusyBuffer.message());
    return errBadConnNoWrite;
  }
  data[4] = static_cast<char>(command);
  return writePacket(data, 5);
}

base::Error mysqlConn::writeCommandPacketStr(Command command, std::string_view arg) {
  sequence = 0;
  size_t pktLen = 1 + arg.size();
  char* data = buf.takeBuffer(pktLen + 4);
  if (!data) {
    log(ErrBusyBuffer.message());
    return errBadConnNoWrite;
  }
  data[4] = static_cast<char>(command);
  std::memcpy(data + 5, arg.data(), arg.size());
  return writePacket(data, pktLen + 4);
}

base::Error mysqlConn::writeCommandPacketUint32(Command command, uint32_t arg) {
  sequence = 0;
  char* data = buf.takeSmallBuffer(4 + 1 + 4);
  if (!data) {
    log(ErrBusyBuffer.message());
    return errBadConnNoWrite;
  }
  data[4] = static_cast<char>(command);
  putUint32(data + 5, arg);
  return writePacket(data, 9);
}

base::Error mysqlConn::readResultOK() {
  std::string_view data;
  if (auto e = readPacket(&data)) return e;
  // Any reply other than OK goes to handleErrorPacket, which answers ErrMalformPkt unless it is an
  // ERR packet, so an unexpected reply can't pass for success.
  if (!data.empty() && static_cast<uint8_t>(data[0]) == iOK) return handleOkPacket(data);
  return handleErrorPacket(data);
}

// After the first byte come two length-encoded integers and a two-byte status. For 00 01 00 02 00,
// n ends at 2 and m is 1, so five bytes are needed and the status is read from offset 3.
base::Error mysqlConn::handleOkPacket(std::string_view data) {
  size_t n = 1, m;
  // Clamping the offset keeps substr from throwing on a short packet; the length check below then
  // rejects it.
  auto affected = readLengthEncodedInteger(data.substr(std::min(n, data.size())));
  n += affected.n;
  auto insertId = readLengthEncodedInteger(data.substr(std::min(n, data.size())));
  m = insertId.n;
  // The slot is added by readResultSetHeaderPacket. An OK that arrives with no slot updates just
  // the status.
  if (!result.affectedRows.empty()) {
    result.affectedRows.back() = static_cast<int64_t>(affected.num);
    result.insertIds.back() = static_cast<int64_t>(insertId.num);
  }
  if (n + m + 2 > data.size()) return ErrMalformPkt;
  status = getUint16(data.data() + n + m);
  return {};
}

base::Error mysqlConn::handleErrorPacket(std::string_view data) {
  if (data.empty() || static_cast<uint8_t>(data[0]) != iERR) return ErrMalformPkt;
  if (data.size() < 3) return ErrMalformPkt;
  uint16_t errno_ = getUint16(data.data() + 1);
  if ((errno_ == 1792 || errno_ == 1290) && cfg->RejectReadOnly) {
    // Read-only (a failed-over primary): drop this connection so that the
    // access layer retries on one that may reach a writable server.
    Close();
    return sqldb::ErrBadConn;
  }
  MySQLError me;
  me.Number = errno_;
  size_t pos = 3;
  // With a state the message starts at 9: one type byte, two for the number, '#' and five state
  // characters. Without one it starts at 3.
  if (data.size() > 3 && data[3] == '#' && data.size() >= 9) {
    std::memcpy(me.SQLState.data(), data.data() + 4, 5);
    pos = 9;
  }
  me.Message = std::string(data.substr(pos));
  return me.ToError();
}

base::Error mysqlConn::readUntilEOF() {
  for (;;) {
    std::string_view data;
    if (auto e = readPacket(&data)) return e;
    if (data.empty()) continue;
    switch (static_cast<uint8_t>(data[0])) {
      case iERR: return handleErrorPacket(data);
      case iEOF:
        // The five-byte form carries the status in its last two bytes; with any other length the
        // old status stays.
        if (data.size() == 5) status = getUint16(data.data() + 3);
        return {};
      default: break;
    }
  }
}

void mysqlConn::clearResult() {
  result.affectedRows.clear();
  result.insertIds.clear();
}

// Returns the column count, or 0 when the statement gave no result set. A slot for counts is added
// before reading, so that each result has its own entry and handleOkPacket can fill the last one.
base::Result<int> mysqlConn::readResultSetHeaderPacket() {
  result.affectedRows.push_back(0);
  result.insertIds.push_back(0);
  std::string_view data;
  if (auto e = readPacket(&data)) return e;
  if (data.empty()) return ErrMalformPkt;
  switch (static_cast<uint8_t>(data[0])) {
    case iOK:
      if (auto e = handleOkPacket(data)) return e;
      return 0;
    case iERR: return handleErrorPacket(data);
    case iLocalInFile: {
      // The name is copied because data is a view that later reads may overwrite.
      base::Error e = handleInFileRequest(std::string(data.substr(1)));
      if (e) return e;
      return 0;
    }
    default: break;
  }
  auto num = readLengthEncodedInteger(data);
  // The count must fill the whole packet; trailing bytes mean that this is not a result-set
  // header.
  if (num.n != data.size() || num.isNull || num.num > 0xffff) return ErrMalformPkt;
  return static_cast<int>(num.num);
}

namespace {

// Decodes one Protocol::ColumnDefinition41 packet.
base::Error decodeColumn(std::string_view data, bool withTable, mysqlField& f) {
  // Steps over one length-encoded string. The offset is clamped for substr, and a field that would
  // start at or past the end is refused.
  auto skip = [&](size_t& pos) -> bool {
    auto n = skipLengthEncodedString(data.substr(std::min(pos, data.size())));
    if (!n.ok() || pos >= data.size()) return false;
    pos += *n;
    return true;
  };
  size_t pos = 0;
  if (!skip(pos) || !skip(pos)) return ErrMalformPkt;  // catalog, schema
  // The table name is stored only on request. Otherwise tableName stays empty and setNames uses
  // the bare column name.
  if (withTable) {
    auto s = readLengthEncodedString(data.substr(std::min(pos, data.size())));
    if (s.err || pos >= data.size()) return ErrMalformPkt;
    f.tableName = std::string(s.str);
    pos += s.n;
  } else if (!skip(pos)) {
    return ErrMalformPkt;
  }
  if (!skip(pos)) return ErrMalformPkt;  // org_table
  auto name = readLengthEncodedString(data.substr(std::min(pos, data.size())));
  if (name.err || pos >= data.size()) return ErrMalformPkt;
  f.name = std::string(name.str);
  pos += name.n;
  if (!skip(pos)) return ErrMalformPkt;  // org_name
  pos += 1;  // length of the fixed fields
  // Twelve bytes remain: character set 2, length 4, type 1, flags 2, decimals 1 and two that are
  // not read. Only the first character-set byte is kept.
  if (pos + 12 > data.size()) return ErrMalformPkt;
  f.charSet = static_cast<uint8_t>(data[pos]);
  pos += 2;
  f.length = getUint32(data.data() + pos);
  pos += 4;
  f.fieldType = static_cast<uint8_t>(data[pos]);
  pos += 1;
  f.flags = getUint16(data.data() + pos);
  pos += 2;
  f.decimals = static_cast<uint8_t>(data[pos]);
  return {};
}

// Kept definition packets are stored as they come on the wire: 3-byte
// length, sequence number, payload.
void keepPacket(std::string& known, std::string_view data, uint8_t seq) {
  char header[4];
  putUint32(header, static_cast<uint32_t>(data.size()));
  // putUint32 filled all four bytes; the top one, beyond the 3-byte length, gives way to the
  // sequence number.
  header[3] = static_cast<char>(seq);
  known.append(header, 4);
  known.append(data);
}

// Is the kept packet at `pos` the one just read (`data`, numbered `seq`)?
// Advances past it if so.
bool samePacket(std::string_view known, size_t& pos, std::string_view data, uint8_t seq) {
  if (pos + 4 > known.size() || getUint24(known.data() + pos) != data.size() ||
      static_cast<uint8_t>(known[pos + 3]) != seq) {
    return false;
  }
  // If the kept text is too short, compare sees unequal lengths and fails. pos moves only on a
  // match, so it still marks the end of the matching prefix when a packet differs.
  if (known.compare(pos + 4, data.size(), data) != 0) return false;
  pos += 4 + data.size();
  return true;
}

}  // namespace

void columnSet::setNames(bool withAlias) {
  names.clear();
  names.reserve(fields.size());
  for (const auto& c : fields) {
    // With aliases a column reads "t.id"; a column without a table, such as an expression, keeps
    // its bare name.
    if (withAlias && !c.tableName.empty()) {
      names.push_back(c.tableName + "." + c.name);
    } else {
      names.push_back(c.name);
    }
  }
}

base::Error mysqlConn::readColumns(int count, std::shared_ptr<const columnSet>& cols,
                                   std::string* known) {
  const size_t n = static_cast<size_t>(count);
  // The earlier definitions help only if the column count is unchanged. A null or empty known
  // leads to decoding every packet.
  const bool reuse = known && !known->empty() && cols && cols->fields.size() == n;
  size_t i = 0, knownPos = 0;
  // When the buffer holds the very bytes of the known definitions (numbered
  // from the sequence expected now), they are taken at once.
  if (reuse && static_cast<uint8_t>((*known)[3]) == sequence) {
    // Works only when all definitions have already arrived. With n = 3 and sequence 2, packets 2
    // to 4 are consumed, sequence becomes 5 and the loop below just reads the closing EOF.
    std::string_view held = buf.held();
    if (held.size() >= known->size() && held.compare(0, known->size(), *known) == 0) {
      buf.consume(known->size());
      sequence = static_cast<uint8_t>(sequence + n);
      i = n;
      knownPos = known->size();
    }
  }
  // Otherwise packets are compared with the known ones until the first that
  // differs; from there on they are decoded into a new set.
  std::shared_ptr<columnSet> fresh;
  std::string kept;
  for (;; ++i) {
    std::string_view data;
    if (auto e = readPacket(&data)) return e;
    if (!data.empty() && static_cast<uint8_t>(data[0]) == iEOF && (data.size() == 5 || data.size() == 1)) {
      if (i != n) return base::Errorf("column count mismatch n:{} len:{}", count, i);
      if (fresh) {
        fresh->setNames(cfg->ColumnsWithAlias);
        // The caller's set and kept bytes are replaced together, and only once the list is
        // complete, so an error leaves the old pair intact. The old set is not edited, since
        // others may share it.
        cols = std::move(fresh);
        if (known) *known = std::move(kept);
      }
      return {};
    }
    if (i >= n) return ErrMalformPkt;
    // Reading the packet has already advanced sequence, so its own number is one less.
    const uint8_t seq = static_cast<uint8_t>(sequence - 1);
    if (!fresh) {
      if (reuse && samePacket(*known, knownPos, data, seq)) continue;
      fresh = std::make_shared<columnSet>();
      fresh->fields.reserve(n);
      if (reuse) {
        // Takes over what matched so far: if the packet at index 2 is the first to differ, fields
        // 0 and 1 are copied along with their raw bytes up to knownPos, and decoding starts at 2.
        fresh->fields.assign(cols->fields.begin(), cols->fields.begin() + static_cast<long>(i));
        kept.assign(*known, 0, knownPos);
      }
    }
    if (auto e = decodeColumn(data, cfg->ColumnsWithAlias, fresh->fields.emplace_back())) return e;
    if (known) keepPacket(kept, data, seq);
  }
}

// Reads off the remaining results so that the next command finds a clean stream. Each result's
// final OK or EOF updates status, which decides whether the loop goes on.
base::Error mysqlConn::discardResults() {
  while (status & statusMoreResultsExists) {
    auto count = readResultSetHeaderPacket();
    if (!count.ok()) return count.error();
    if (*count > 0) {
      // The first EOF ends the column definitions, the second the rows.
      if (auto e = readUntilEOF()) return e;
      if (auto e = readUntilEOF()) return e;
    }
  }
  return {};
}

// Answers the server's request for local data with the content, an empty packet and a read of the
// reply. A local failure is held in err until that exchange is finished, while a failed write
// returns at once. Packets continue the current numbering, so sequence is not reset here.
base::Error mysqlConn::handleInFileRequest(std::string name) {
  size_t packetSize = std::min<size_t>(static_cast<size_t>(maxWriteSize), 16 * 1024);
  std::unique_ptr<std::istream> rdr;
  base::Error err;
  auto readerPos = name.find("Reader::");
  // The marker may follow a path: in "/tmp/Reader::data" it is found at 5 after a '/', and the
  // reader name is "data".
  if (readerPos == 0 || (readerPos != std::string::npos && name[readerPos - 1] == '/')) {
    std::string rname = name.substr(readerPos + 8);
    bool found = false;
    ReaderFunc handler = getReaderHandler(rname, &found);
    if (!found) {
      err = base::Errorf("reader '{}' is not registered", rname);
    } else {
      rdr = handler ? handler() : nullptr;
      if (!rdr) err = base::Errorf("reader '{}' is <nil>", rname);
    }
  } else {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    // The name comes from the server, so a file is opened only if it was registered or all files
    // are allowed.
    if (cfg->AllowAllFiles || isLocalFileRegistered(name)) {
      auto file = std::make_unique<std::ifstream>(name, std::ios::binary);
      if (!*file) {
        err = base::Errorf("open {}: {}", name, std::strerror(errno));
      } else {
        file->seekg(0, std::ios::end);
        auto size = static_cast<int64_t>(file->tellg());
        file->seekg(0);
        // A small file gets a buffer of its own size. If the size can't be determined, tellg gives
        // -1 and the default stays.
        if (size >= 0 && static_cast<size_t>(size) < packetSize) packetSize = static_cast<size_t>(size);
        rdr = std::move(file);
      }
    } else {
      err = base::Errorf("local file '{}' is not registered", name);
    }
  }
  // Four bytes are for writePacket's header. At least one data byte is needed even for an empty
  // file, because a zero-byte read would not set eof and the loop would not end.
  std::vector<char> data(4 + std::max<size_t>(packetSize, 1));
  if (!err && rdr) {
    for (;;) {
      rdr->read(data.data() + 4, static_cast<std::streamsize>(data.size() - 4));
      auto n = static_cast<size_t>(rdr->gcount());
      // The last read may both deliver bytes and set eof, so they are sent before that check. An
      // empty read is not sent, since an empty packet would mark the end.
      if (n > 0) {
        if (auto e = writePacket(data.data(), 4 + n)) return e;
      }
      if (rdr->eof()) break;
      if (!*rdr) {
        err = base::Errorf("read {}: input error", name);
        break;
      }
    }
  }
  // An empty packet ends the data.
  char end[4] = {};
  // Sent after a local error as well, because the server waits for it before it replies.
  if (auto e = writePacket(end, 4)) return e;
  if (!err) return readResultOK();
  std::string_view reply;
  // The reply is read and dropped so that it isn't taken for the answer to the next command; the
  // caller gets the local error.
  readPacket(&reply);
  return err;
}

}  // namespace mysql
