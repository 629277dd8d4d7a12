// Result sets: text and binary rows, further result sets, column metadata.
#include <charconv>
#include <cstring>
#include <limits>

#include "mysql/connection.h"

namespace mysql {

// Destruction goes through Close(), so unread rows are drained and a pending finish callback still
// runs. The error that Close() returns is dropped here, so a caller who needs it has to call
// Close() first.
mysqlRows::~mysqlRows() { Close(); }

// The return type is a reference, so a result set without column metadata needs an object that
// outlives the call; the static empty vector serves as that object.
const std::vector<std::string>& mysqlRows::Columns() {
  static const std::vector<std::string> kNone;
  return rs.columns ? rs.columns->names : kNone;
}

// Gives the connection back in a state where the next command can be sent: the rest of the current
// result set is read, then any further result sets are discarded. Every path leaves mc null, so a
// second call does nothing and returns no error.
base::Error mysqlRows::Close() {
  // The callback is set by mysqlStmt::Query to end the cancellation watch. It runs before the null
  // check on mc because reading the last row already clears mc, and the watch must still end then.
  // Moving it out first means it runs once at most.
  if (finish) {
    auto f = std::move(finish);
    finish = nullptr;
    f();
  }
  if (mc == nullptr) return {};
  if (auto e = mc->error()) {
    mc = nullptr;
    return e;
  }
  // Keep the bytes of the last row valid.
  mc->buf.flip();
  base::Error err;
  // When rs.done is set, the closing EOF packet has already been consumed, and waiting for another
  // one would swallow packets of the next result set or block.
  if (!rs.done) err = mc->readUntilEOF();
  if (!err) {
    mc->clearResult();
    err = mc->discardResults();
  }
  mc = nullptr;
  return err;
}

// The flag lives in the connection's status word, which the row readers refresh from each closing
// EOF packet. The answer is therefore meaningful only once the current result set has been read to
// its end.
bool mysqlRows::HasNextResultSet() {
  return mc != nullptr && (mc->status & statusMoreResultsExists) != 0;
}

// Steps to the next result set, whether or not it has columns. Unread rows of the current one are
// skipped first, because the server sends result sets back to back and the next header follows the
// EOF packet. Without a next set it clears mc and returns ErrEOF.
base::Error mysqlRows::nextResultSet() {
  if (mc == nullptr) return sqldb::ErrEOF;
  if (auto e = mc->error()) return e;
  if (!rs.done) {
    if (auto e = mc->readUntilEOF()) return e;
    rs.done = true;
  }
  if (!HasNextResultSet()) {
    mc = nullptr;
    return sqldb::ErrEOF;
  }
  rs = resultSet();
  auto count = mc->readResultSetHeaderPacket();
  if (!count.ok()) {
    // After a failed header nothing more can be expected from this query. Marking the set done and
    // clearing the flag keeps a later Close() or nextResultSet() from waiting for packets.
    rs.done = true;
    mc->status &= static_cast<uint16_t>(~statusMoreResultsExists);
    return count.error();
  }
  // A count of zero is the reply of a statement that yields no rows, such as an UPDATE within a
  // multi-statement query. No column or row packets follow it.
  if (*count == 0) {
    rs.done = true;
  } else if (auto e = mc->readColumns(*count, rs.columns)) {
    return e;
  }
  return {};
}

// Skips results without columns. For a query such as "SELECT 1; UPDATE t SET a=1; SELECT 2", the
// call after the first SELECT passes over the UPDATE and stops at the second SELECT.
base::Error mysqlRows::nextNotEmptyResultSet() {
  for (;;) {
    if (auto e = nextResultSet()) return e;
    if (rs.columnCount() > 0) return {};
  }
}

base::Error mysqlRows::NextResultSet() { return nextNotEmptyResultSet(); }

base::Error mysqlRows::Next(std::vector<sqldb::Value>& dest) {
  if (mc == nullptr) return sqldb::ErrEOF;
  if (auto e = mc->error()) return e;
  return readRow(dest);
}

base::Error mysqlRows::readRow(std::vector<sqldb::Value>& dest) {
  return binary ? readBinaryRow(dest) : readTextRow(dest);
}

namespace {

// Accepts the text only if all of it is a number: "12a" stops at 'a' and is a syntax error, and so
// is an empty string. T sets the range, so "-1" parsed as uint64_t is rejected too.
template <typename T>
base::Error parseInt(std::string_view s, T* out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  if (ec == std::errc::result_out_of_range) {
    return base::Errorf("strconv.ParseInt: parsing \"{}\": value out of range", s);
  }
  if (ec != std::errc() || p != s.data() + s.size()) {
    return base::Errorf("strconv.ParseInt: parsing \"{}\": invalid syntax", s);
  }
  return {};
}

// With single set, the text is rounded to float before it is widened, so a FLOAT column gives the
// same double here as in readBinaryRow. "0.1" becomes about 0.10000000149 rather than 0.1.
base::Error parseFloat(std::string_view s, bool single, double* out) {
  std::from_chars_result r;
  if (single) {
    float f = 0;
    r = std::from_chars(s.data(), s.data() + s.size(), f);
    *out = f;
  } else {
    r = std::from_chars(s.data(), s.data() + s.size(), *out);
  }
  if (s.empty() || r.ptr != s.data() + s.size() || r.ec == std::errc::invalid_argument) {
    return base::Errorf("strconv.ParseFloat: parsing \"{}\": invalid syntax", s);
  }
  return {};
}

// Copies s, which is a view into packet data, so that the value owns its bytes. If v already holds
// Bytes from an earlier row, its string is assigned in place and its capacity can be reused.
void setBytes(sqldb::Value& v, std::string_view s) {
  if (auto* b = std::get_if<sqldb::Bytes>(&v)) {
    b->data.assign(s.data(), s.size());
  } else {
    v = sqldb::Bytes{std::string(s)};
  }
}

}  // namespace

// Decodes a row in which each value is a length-encoded string and NULL is a one-byte marker. The
// column type then decides whether the text becomes an integer, a double, a time or plain bytes.
// The error and end packets are recognised before any value is read.
base::Error mysqlRows::readTextRow(std::vector<sqldb::Value>& dest) {
  if (rs.done) return sqldb::ErrEOF;
  std::string_view data;
  if (auto e = mc->readPacket(&data)) return e;
  // The size test is needed because a row may also start with this byte, as the prefix of an
  // eight-byte length. Such a row is longer than 5 bytes. Bytes 3 and 4 hold the new status flags,
  // after the marker and a two-byte warning count.
  if (!data.empty() && static_cast<uint8_t>(data[0]) == iEOF && data.size() == 5) {
    mc->status = getUint16(data.data() + 3);
    rs.done = true;
    // The connection is let go only if no result set follows; otherwise NextResultSet() still
    // needs it.
    if (!HasNextResultSet()) mc = nullptr;
    return sqldb::ErrEOF;
  }
  if (!data.empty() && static_cast<uint8_t>(data[0]) == iERR) {
    // An error packet ends the whole query, so mc is cleared and later calls to Next() return
    // ErrEOF. The local copy is needed to decode the packet afterwards.
    mysqlConn* c = mc;
    mc = nullptr;
    return c->handleErrorPacket(data);
  }
  size_t pos = 0;
  for (size_t i = 0; i < dest.size(); ++i) {
    if (pos >= data.size()) return ErrMalformPkt;
    auto s = readLengthEncodedString(data.substr(pos));
    // A value running past the packet is a broken row, not the end of rows.
    if (s.err) return ErrMalformPkt;
    pos += s.n;
    if (s.isNull) {
      dest[i] = sqldb::Null{};
      continue;
    }
    static const mysqlField kUnknown;
    // Keeps rs.column(i) within range when dest has more slots than the result set has columns.
    const mysqlField& f = i < rs.columnCount() ? rs.column(i) : kUnknown;
    switch (f.fieldType) {
      case fieldTypeTiny:
      case fieldTypeShort:
      case fieldTypeLong:
      case fieldTypeInt24:
      case fieldTypeYear: {
        // Read within 64 bits, so INT UNSIGNED values above 2^31 fit too.
        int64_t v = 0;
        if (auto e = parseInt(s.str, &v)) return e;
        dest[i] = v;
        break;
      }
      case fieldTypeLongLong:
        if (f.flags & flagUnsigned) {
          uint64_t v = 0;
          if (auto e = parseInt(s.str, &v)) return e;
          dest[i] = v;
        } else {
          int64_t v = 0;
          if (auto e = parseInt(s.str, &v)) return e;
          dest[i] = v;
        }
        break;
      case fieldTypeFloat:
      case fieldTypeDouble: {
        double v = 0;
        if (auto e = parseFloat(s.str, f.fieldType == fieldTypeFloat, &v)) return e;
        dest[i] = v;
        break;
      }
      case fieldTypeTimestamp:
      case fieldTypeDateTime:
      case fieldTypeDate:
      case fieldTypeNewDate:
        if (mc->parseTime) {
          auto t = parseDateTime(s.str, mc->cfg->Loc);
          if (!t.ok()) return t.error();
          dest[i] = *t;
        } else {
          setBytes(dest[i], s.str);
        }
        break;
      default:
        setBytes(dest[i], s.str);
    }
  }
  return {};
}

// Decodes a row of a prepared statement: one header byte, a bitmap of NULL columns, then the
// values that are not NULL, packed without gaps. The width of each value follows from its column
// type, so one misread value would shift all the later ones.
base::Error mysqlRows::readBinaryRow(std::vector<sqldb::Value>& dest) {
  if (rs.done) return sqldb::ErrEOF;
  std::string_view data;
  if (auto e = mc->readPacket(&data)) return e;
  if (data.empty()) return ErrMalformPkt;
  uint8_t first = static_cast<uint8_t>(data[0]);
  if (first != iOK) {
    if (first == iEOF && data.size() == 5) {
      mc->status = getUint16(data.data() + 3);
      rs.done = true;
      if (!HasNextResultSet()) mc = nullptr;
      return sqldb::ErrEOF;
    }
    mysqlConn* c = mc;
    mc = nullptr;
    return c->handleErrorPacket(data);
  }
  const size_t ncols = rs.columnCount();
  // The bitmap has two reserved bits in front, hence ncols + 2 bits rounded up to whole bytes. Six
  // columns need 8 bits, so values start at pos 2; seven need 9 bits, so they start at pos 3.
  size_t pos = 1 + (ncols + 7 + 2) / 8;
  if (pos > data.size() || dest.size() > ncols) return ErrMalformPkt;
  std::string_view nullMask = data.substr(1, pos - 1);
  auto need = [&](size_t n) { return pos + n <= data.size(); };
  for (size_t i = 0; i < dest.size(); ++i) {
    // Column i sits at bit i + 2. Column 6 is bit 8, which is bit 0 of the second mask byte. A
    // NULL column has no bytes among the values, so pos stays where it is.
    if ((static_cast<uint8_t>(nullMask[(i + 2) >> 3]) >> ((i + 2) & 7)) & 1) {
      dest[i] = sqldb::Null{};
      continue;
    }
    const mysqlField& f = rs.column(i);
    const bool uns = f.flags & flagUnsigned;
    const char* p = data.data() + pos;
    switch (f.fieldType) {
      case fieldTypeNULL:
        dest[i] = sqldb::Null{};
        continue;
      case fieldTypeTiny:
        if (!need(1)) return ErrMalformPkt;
        // The same byte reads differently by sign: 0xff is 255 in an unsigned column and -1 in a
        // signed one. Both are widened to int64_t, and the two- and four-byte cases below follow
        // the same pattern.
        dest[i] = uns ? int64_t{static_cast<uint8_t>(*p)} : int64_t{static_cast<int8_t>(*p)};
        pos += 1;
        continue;
      case fieldTypeShort:
      case fieldTypeYear:
        if (!need(2)) return ErrMalformPkt;
        dest[i] = uns ? int64_t{getUint16(p)} : int64_t{static_cast<int16_t>(getUint16(p))};
        pos += 2;
        continue;
      case fieldTypeInt24:
      case fieldTypeLong:
        if (!need(4)) return ErrMalformPkt;
        dest[i] = uns ? int64_t{getUint32(p)} : int64_t{static_cast<int32_t>(getUint32(p))};
        pos += 4;
        continue;
      case fieldTypeLongLong: {
        if (!need(8)) return ErrMalformPkt;
        uint64_t v = getUint64(p);
        // Unsigned values above 9223372036854775807 do not fit int64_t and are handed over as
        // decimal text in Bytes. Smaller ones become int64_t, unlike in readTextRow, which stores
        // uint64_t for unsigned columns.
        if (uns && v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
          setBytes(dest[i], std::to_string(v));
        } else {
          dest[i] = static_cast<int64_t>(v);
        }
        pos += 8;
        continue;
      }
      case fieldTypeFloat: {
        if (!need(4)) return ErrMalformPkt;
        uint32_t bits = getUint32(p);
        float fv;
        std::memcpy(&fv, &bits, 4);
        dest[i] = static_cast<double>(fv);
        pos += 4;
        continue;
      }
      case fieldTypeDouble: {
        if (!need(8)) return ErrMalformPkt;
        uint64_t bits = getUint64(p);
        double dv;
        std::memcpy(&dv, &bits, 8);
        dest[i] = dv;
        pos += 8;
        continue;
      }
      case fieldTypeDecimal:
      case fieldTypeNewDecimal:
      case fieldTypeVarChar:
      case fieldTypeBit:
      case fieldTypeEnum:
      case fieldTypeSet:
      case fieldTypeTinyBLOB:
      case fieldTypeMediumBLOB:
      case fieldTypeLongBLOB:
      case fieldTypeBLOB:
      case fieldTypeVarString:
      case fieldTypeString:
      case fieldTypeGeometry:
      case fieldTypeJSON: {
        auto s = readLengthEncodedString(data.substr(pos));
        if (s.err) return ErrMalformPkt;
        pos += s.n;
        if (s.isNull) dest[i] = sqldb::Null{}; else setBytes(dest[i], s.str);
        continue;
      }
      case fieldTypeDate:
      case fieldTypeNewDate:
      case fieldTypeTime:
      case fieldTypeTimestamp:
      case fieldTypeDateTime: {
        auto num = readLengthEncodedInteger(data.substr(pos));
        // num.n is added before the bounds check on purpose: for truncated input the reader
        // reports a length past the end, which the next line catches. Testing the remaining length
        // by subtraction avoids overflow when num.num is huge.
        pos += num.n;
        if (pos > data.size() || num.num > data.size() - pos) return ErrMalformPkt;
        std::string_view v = data.substr(pos, static_cast<size_t>(num.num));
        if (num.isNull) {
          dest[i] = sqldb::Null{};
          continue;
        }
        base::Result<std::string> text = std::string();
        if (f.fieldType == fieldTypeTime) {
          uint8_t dstlen;
          // dstlen is the width of the text to produce. "HH:MM:SS" takes 8, and a fraction adds
          // the point and its digits, so TIME(3) gives 9 + 3 = 12. The value 0x1f is treated like
          // no fraction.
          if (f.decimals == 0x00 || f.decimals == 0x1f) dstlen = 8;
          else if (f.decimals >= 1 && f.decimals <= 6) dstlen = 9 + f.decimals;
          else return base::Errorf("protocol error, illegal decimals value {}", f.decimals);
          text = formatBinaryTime(v, dstlen);
        } else if (mc->parseTime) {
          auto t = parseBinaryDateTime(num.num, v, mc->cfg->Loc);
          if (!t.ok()) return t.error();
          dest[i] = *t;
          pos += static_cast<size_t>(num.num);
          continue;
        } else {
          uint8_t dstlen;
          // A date takes 10 characters and a date with time 19. With a fraction it is 20 plus the
          // digits, so DATETIME(6) gives 26, the longest form formatBinaryDateTime accepts.
          if (f.fieldType == fieldTypeDate) dstlen = 10;
          else if (f.decimals == 0x00 || f.decimals == 0x1f) dstlen = 19;
          else if (f.decimals >= 1 && f.decimals <= 6) dstlen = 20 + f.decimals;
          else return base::Errorf("protocol error, illegal decimals value {}", f.decimals);
          text = formatBinaryDateTime(v, dstlen);
        }
        if (!text.ok()) return text.error();
        setBytes(dest[i], *text);
        pos += static_cast<size_t>(num.num);
        continue;
      }
      default:
        return base::Errorf("unknown field type {}", f.fieldType);
    }
  }
  return {};
}

// Returns precision, scale and whether the two apply to the column type. For floating-point types
// kMax stands for "no fixed limit".
std::tuple<int64_t, int64_t, bool> mysqlRows::ColumnTypePrecisionScale(size_t i) {
  const mysqlField& f = rs.column(i);
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  switch (f.fieldType) {
    case fieldTypeNewDecimal:
    case fieldTypeDecimal:
      // The reported length counts characters, including the sign and, if there is a fraction, the
      // decimal point. DECIMAL(10,2) has length 12 and gives 12 - 2 = 10; DECIMAL(10,0) has length
      // 11 and gives 11 - 1 = 10.
      if (f.decimals > 0) return {int64_t{f.length} - 2, f.decimals, true};
      return {int64_t{f.length} - 1, 0, true};
    case fieldTypeFloat:
    case fieldTypeDouble:
      if (f.decimals == 0x1f) return {kMax, kMax, true};
      return {kMax, f.decimals, true};
    case fieldTypeTimestamp:
    case fieldTypeDateTime:
    case fieldTypeTime:
      return {f.decimals, f.decimals, true};
    default:
      return {0, 0, false};
  }
}

// The BLOB and string types share one type code with their text counterparts, and only the binary
// collation tells them apart.
std::string mysqlField::typeDatabaseName() const {
  const bool bin = charSet == kBinaryCollationID;
  const bool uns = flags & flagUnsigned;
  switch (fieldType) {
    case fieldTypeBit: return "BIT";
    case fieldTypeBLOB: return bin ? "BLOB" : "TEXT";
    case fieldTypeDate: return "DATE";
    case fieldTypeDateTime: return "DATETIME";
    case fieldTypeDecimal: return "DECIMAL";
    case fieldTypeDouble: return "DOUBLE";
    case fieldTypeEnum: return "ENUM";
    case fieldTypeFloat: return "FLOAT";
    case fieldTypeGeometry: return "GEOMETRY";
    case fieldTypeInt24: return uns ? "UNSIGNED MEDIUMINT" : "MEDIUMINT";
    case fieldTypeJSON: return "JSON";
    case fieldTypeLong: return uns ? "UNSIGNED INT" : "INT";
    case fieldTypeLongBLOB: return bin ? "LONGBLOB" : "LONGTEXT";
    case fieldTypeLongLong: return uns ? "UNSIGNED BIGINT" : "BIGINT";
    case fieldTypeMediumBLOB: return bin ? "MEDIUMBLOB" : "MEDIUMTEXT";
    case fieldTypeNewDate: return "DATE";
    case fieldTypeNewDecimal: return "DECIMAL";
    case fieldTypeNULL: return "NULL";
    case fieldTypeSet: return "SET";
    case fieldTypeShort: return uns ? "UNSIGNED SMALLINT" : "SMALLINT";
    case fieldTypeString:
      // ENUM and SET columns can arrive with the string type code, so the flags have to be tested
      // before the collation.
      if (flags & flagEnum) return "ENUM";
      if (flags & flagSet) return "SET";
      return bin ? "BINARY" : "CHAR";
    case fieldTypeTime: return "TIME";
    case fieldTypeTimestamp: return "TIMESTAMP";
    case fieldTypeTiny: return uns ? "UNSIGNED TINYINT" : "TINYINT";
    case fieldTypeTinyBLOB: return bin ? "TINYBLOB" : "TINYTEXT";
    case fieldTypeVarChar:
    case fieldTypeVarString: return bin ? "VARBINARY" : "VARCHAR";
    case fieldTypeYear: return "YEAR";
    default: return "";
  }
}

// Picks the narrowest type that holds each value of the column. Nullable integers all map to
// kNullInt64 and nullable floats to kNullFloat64, while date types give kNullTime even for NOT
// NULL columns.
sqldb::driver::ScanType mysqlField::scanType() const {
  using S = sqldb::driver::ScanType;
  const bool notNull = flags & flagNotNULL;
  const bool uns = flags & flagUnsigned;
  switch (fieldType) {
    case fieldTypeTiny:
      return notNull ? (uns ? S::kUint8 : S::kInt8) : S::kNullInt64;
    case fieldTypeShort:
    case fieldTypeYear:
      return notNull ? (uns ? S::kUint16 : S::kInt16) : S::kNullInt64;
    case fieldTypeInt24:
    case fieldTypeLong:
      return notNull ? (uns ? S::kUint32 : S::kInt32) : S::kNullInt64;
    case fieldTypeLongLong:
      return notNull ? (uns ? S::kUint64 : S::kInt64) : S::kNullInt64;
    case fieldTypeFloat:
      return notNull ? S::kFloat32 : S::kNullFloat64;
    case fieldTypeDouble:
      return notNull ? S::kFloat64 : S::kNullFloat64;
    case fieldTypeTimestamp:
    case fieldTypeDate:
    case fieldTypeDateTime:
    case fieldTypeNewDate:
      return S::kNullTime;
    case fieldTypeNULL:
      return S::kAny;
    case fieldTypeBit:
      return S::kBytes;
    case fieldTypeTinyBLOB:
    case fieldTypeMediumBLOB:
    case fieldTypeLongBLOB:
    case fieldTypeBLOB:
    case fieldTypeVarString:
    case fieldTypeString:
    case fieldTypeGeometry:
      if (charSet == kBinaryCollationID) return S::kBytes;
      return notNull ? S::kString : S::kNullString;
    default:
      if (fieldType > fieldTypeBit && fieldType < fieldTypeJSON) return S::kAny;
      return notNull ? S::kString : S::kNullString;
  }
}

}  // namespace mysql
