// Small exact routines on values: escaping, length-encoded integers and
// strings, dates and times in both protocols, the shared error of a
// connection and isolation level names.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/result.h"
#include "sqldb/driver.h"
#include "sqldb/value.h"

namespace mysql {

// Escaping for interpolated statements; appends to buf.
void escapeBytesBackslash(std::string& buf, std::string_view v);
inline void escapeStringBackslash(std::string& buf, std::string_view v) { escapeBytesBackslash(buf, v); }
void escapeBytesQuotes(std::string& buf, std::string_view v);
inline void escapeStringQuotes(std::string& buf, std::string_view v) { escapeBytesQuotes(buf, v); }

struct LenEncInt {
  uint64_t num = 0;
  bool isNull = false;
  size_t n = 0;  // bytes consumed
};
LenEncInt readLengthEncodedInteger(std::string_view b);

struct LenEncString {
  std::string_view str;
  bool isNull = false;
  size_t n = 0;
  base::Error err;
};
LenEncString readLengthEncodedString(std::string_view b);
// Bytes consumed, or the end-of-data error.
base::Result<size_t> skipLengthEncodedString(std::string_view b);
void appendLengthEncodedInteger(std::string& buf, uint64_t n);
void appendLengthEncodedString(std::string& buf, std::string_view s);

// Little-endian helpers.
inline uint16_t getUint16(const char* p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
}
inline uint32_t getUint24(const char* p) {
  return static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(p[2])) << 16;
}
inline uint32_t getUint32(const char* p) {
  return getUint24(p) | static_cast<uint32_t>(static_cast<uint8_t>(p[3])) << 24;
}
inline uint64_t getUint64(const char* p) {
  return getUint32(p) | static_cast<uint64_t>(getUint32(p + 4)) << 32;
}
inline void putUint16(char* p, uint16_t v) { p[0] = char(v); p[1] = char(v >> 8); }
inline void putUint32(char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = char(v >> (8 * i));
}
inline void putUint64(char* p, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = char(v >> (8 * i));
}

// Text DATE, DATETIME and TIMESTAMP values.
base::Result<sqldb::Time> parseDateTime(std::string_view b, sqldb::Location loc);
base::Result<int> parseByte2Digits(uint8_t b1, uint8_t b2);
// Binary DATE, DATETIME and TIMESTAMP values of `num` bytes.
base::Result<sqldb::Time> parseBinaryDateTime(uint64_t num, std::string_view data, sqldb::Location loc);

// "YYYY-MM-DD[ HH:MM:SS[.fraction]]" of t in its own zone.
base::Error appendDateTime(std::string& buf, const sqldb::Time& t);
void appendMicrosecs(std::string& buf, std::string_view src, int decimals);
base::Result<std::string> formatBinaryDateTime(std::string_view src, uint8_t length);
base::Result<std::string> formatBinaryTime(std::string_view src, uint8_t length);

// An error that the watcher sets while the connection's thread reads it.
class atomicError {
 public:
  void Set(base::Error e) {
    std::lock_guard<std::mutex> lock(mu_);
    err_ = std::move(e);
  }
  base::Error Value() const {
    std::lock_guard<std::mutex> lock(mu_);
    return err_;
  }

 private:
  mutable std::mutex mu_;
  base::Error err_;
};

base::Result<std::string> mapIsolationLevel(sqldb::driver::IsolationLevel level);

// Decimal form of a float with the fewest digits that read back the same,
// in exponent form below 1e-4 and from 1e6 (as Go formats %g).
std::string formatFloat(double f);

}  // namespace mysql
