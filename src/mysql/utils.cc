/*
 * Converts between C++ values and the forms MySQL uses on the wire and in SQL text. The
 * length-encoded readers return how many bytes they used, so that callers can walk through a
 * packet, and they report truncated input through that count or an error. Dates and times come in
 * two forms, text and packed binary; the parse functions turn either into a Time, while the format
 * functions turn the binary form into text of a requested width. The functions share no state, and
 * those that append leave the existing contents of the buffer in place.
 */
#include "mysql/utils.h"

#include <charconv>
#include <cstdio>

#include <fmt/core.h>

#include "sqldb/driver.h"

namespace mysql {

// Escapes v for use inside a quoted SQL literal; the caller adds the quotes. This form relies on
// the server reading backslash as an escape character. At worst each byte becomes two, hence the
// reserved size.
void escapeBytesBackslash(std::string& buf, std::string_view v) {
  buf.reserve(buf.size() + v.size() * 2);
  for (char c : v) {
    switch (c) {
      case '\0': buf += "\\0"; break;
      case '\n': buf += "\\n"; break;
      case '\r': buf += "\\r"; break;
      case '\x1a': buf += "\\Z"; break;
      case '\'': buf += "\\'"; break;
      case '"': buf += "\\\""; break;
      case '\\': buf += "\\\\"; break;
      default: buf += c;
    }
  }
}

// The variant for servers in NO_BACKSLASH_ESCAPES mode, where a backslash is an ordinary character
// and only the single quote needs doubling.
void escapeBytesQuotes(std::string& buf, std::string_view v) {
  buf.reserve(buf.size() + v.size() * 2);
  for (char c : v) {
    if (c == '\'') buf += "''"; else buf += c;
  }
}

// Values up to 250 fit in the first byte; larger ones follow a prefix in little-endian order, so
// fc 2c 01 gives 300 with 3 bytes used. Truncated input also has isNull set, so compare n with the
// input size before trusting isNull.
LenEncInt readLengthEncodedInteger(std::string_view b) {
  if (b.empty()) return {0, true, 1};
  const uint8_t first = static_cast<uint8_t>(b[0]);
  auto need = [&](size_t n) { return b.size() >= n; };
  switch (first) {
    case 0xfb: return {0, true, 1};
    case 0xfc:
      if (!need(3)) return {0, true, 3};  // short input: callers see a length past the end
      return {getUint16(b.data() + 1), false, 3};
    case 0xfd:
      if (!need(4)) return {0, true, 4};
      return {getUint24(b.data() + 1), false, 4};
    case 0xfe:
      if (!need(9)) return {0, true, 9};
      return {getUint64(b.data() + 1), false, 9};
    default: return {first, false, 1};
  }
}

LenEncString readLengthEncodedString(std::string_view b) {
  LenEncInt li = readLengthEncodedInteger(b);
  // This check has to come first: the subtraction two lines below would wrap around if li.n were
  // larger than the input.
  if (li.n > b.size()) return {{}, false, li.n, sqldb::ErrEOF};
  // NULL and the empty string both have length zero, and only isNull keeps them apart.
  if (li.num < 1) return {{}, li.isNull, li.n, {}};
  if (li.num > b.size() - li.n) return {{}, false, li.n, sqldb::ErrEOF};
  size_t n = li.n + static_cast<size_t>(li.num);
  // The result is a view into b and is valid only as long as those bytes are. For 03 'a' 'b' 'c'
  // it is "abc" with 4 bytes used.
  return {b.substr(li.n, static_cast<size_t>(li.num)), false, n, {}};
}

// Follows the same bounds rules as readLengthEncodedString but returns only the distance to the
// next item. NULL counts as 1 byte.
base::Result<size_t> skipLengthEncodedString(std::string_view b) {
  LenEncInt li = readLengthEncodedInteger(b);
  if (li.n > b.size()) return sqldb::ErrEOF;
  if (li.num < 1) return li.n;
  if (li.num > b.size() - li.n) return sqldb::ErrEOF;
  return li.n + static_cast<size_t>(li.num);
}

void appendLengthEncodedInteger(std::string& buf, uint64_t n) {
  char tmp[9];
  // The one-byte form ends at 250 because 0xfb marks NULL and 0xfc to 0xfe are prefixes. 251 is
  // therefore written as fc fb 00.
  if (n <= 250) {
    buf += static_cast<char>(n);
  } else if (n <= 0xffff) {
    tmp[0] = char(0xfc);
    putUint16(tmp + 1, static_cast<uint16_t>(n));
    buf.append(tmp, 3);
  } else if (n <= 0xffffff) {
    tmp[0] = char(0xfd);
    tmp[1] = char(n), tmp[2] = char(n >> 8), tmp[3] = char(n >> 16);
    buf.append(tmp, 4);
  } else {
    tmp[0] = char(0xfe);
    putUint64(tmp + 1, n);
    buf.append(tmp, 9);
  }
}

void appendLengthEncodedString(std::string& buf, std::string_view s) {
  appendLengthEncodedInteger(buf, s.size());
  buf.append(s);
}

base::Result<int> parseByte2Digits(uint8_t b1, uint8_t b2) {
  if (b1 < '0' || b1 > '9' || b2 < '0' || b2 > '9') return base::Error("not [0-9]");
  return (b1 - '0') * 10 + (b2 - '0');
}

namespace {

base::Error badField(char c) { return base::Errorf("bad value for field: `{}`", c); }

}  // namespace

// Accepts "YYYY-MM-DD", the same with " HH:MM:SS", and that with 1 to 6 fraction digits. Length 20
// is refused, as it would be a point without digits.
base::Result<sqldb::Time> parseDateTime(std::string_view b, sqldb::Location loc) {
  const size_t n = b.size();
  if (n != 10 && n != 19 && !(n >= 21 && n <= 26)) {
    return base::Errorf("invalid time bytes: {}", b);
  }
  // Compares with as much of the zero pattern as the input is long, so a zero date is caught in
  // each accepted width and gives a zero Time.
  if (b == std::string_view("0000-00-00 00:00:00.000000").substr(0, n)) return sqldb::Time();
  auto digits = [&](size_t i) { return parseByte2Digits(uint8_t(b[i]), uint8_t(b[i + 1])); };
  auto y1 = digits(0), y2 = digits(2);
  if (!y1.ok()) return y1.error();
  if (!y2.ok()) return y2.error();
  int year = *y1 * 100 + *y2;
  if (b[4] != '-') return badField(b[4]);
  auto month = digits(5);
  if (!month.ok()) return month.error();
  if (b[7] != '-') return badField(b[7]);
  auto day = digits(8);
  if (!day.ok()) return day.error();
  if (n == 10) return sqldb::Time::Date(year, *month, *day, 0, 0, 0, 0, loc);
  if (b[10] != ' ') return badField(b[10]);
  auto hour = digits(11);
  if (!hour.ok()) return hour.error();
  if (b[13] != ':') return badField(b[13]);
  auto min = digits(14);
  if (!min.ok()) return min.error();
  if (b[16] != ':') return badField(b[16]);
  auto sec = digits(17);
  if (!sec.ok()) return sec.error();
  if (n == 19) return sqldb::Time::Date(year, *month, *day, *hour, *min, *sec, 0, loc);
  if (b[19] != '.') return badField(b[19]);
  int usec = 0;
  // Runs for all six places even if fewer digits are present, which scales the fraction to
  // microseconds: ".5" becomes 500000.
  for (size_t i = 20; i < 26; ++i) {
    usec *= 10;
    if (i < n) {
      uint8_t c = uint8_t(b[i]);
      if (c < '0' || c > '9') return base::Error("not [0-9]");
      usec += c - '0';
    }
  }
  return sqldb::Time::Date(year, *month, *day, *hour, *min, *sec, usec * 1000, loc);
}

// num is the length the server declared: 0 for the zero value, 4 for a date, 7 with the time of
// day, 11 with microseconds. The year takes two bytes and the other date and time parts one each.
// Data shorter than num ends in the error at the bottom.
base::Result<sqldb::Time> parseBinaryDateTime(uint64_t num, std::string_view data,
                                              sqldb::Location loc) {
  auto u8 = [&](size_t i) { return static_cast<int>(static_cast<uint8_t>(data[i])); };
  switch (num) {
    case 0: return sqldb::Time();
    case 4:
      if (data.size() < 4) break;
      return sqldb::Time::Date(getUint16(data.data()), u8(2), u8(3), 0, 0, 0, 0, loc);
    case 7:
      if (data.size() < 7) break;
      return sqldb::Time::Date(getUint16(data.data()), u8(2), u8(3), u8(4), u8(5), u8(6), 0, loc);
    case 11:
      if (data.size() < 11) break;
      return sqldb::Time::Date(getUint16(data.data()), u8(2), u8(3), u8(4), u8(5), u8(6),
                               static_cast<int>(getUint32(data.data() + 7)) * 1000, loc);
    default:
      return base::Errorf("invalid DATETIME packet length {}", num);
  }
  return base::Errorf("invalid DATETIME packet length {}", num);
}

// Prints the fields as t holds them, so the caller converts to the wanted location beforehand. A
// time of exactly midnight is written as the date alone.
base::Error appendDateTime(std::string& buf, const sqldb::Time& t) {
  sqldb::Civil c = t.Fields();
  if (c.year < 1 || c.year > 9999) {
    return base::Errorf("year is not in the range [1, 9999]: {}", c.year);
  }
  char tmp[40];
  int n = std::snprintf(tmp, sizeof tmp, "%04d-%02d-%02d", c.year, c.month, c.day);
  buf.append(tmp, n);
  if (c.hour == 0 && c.minute == 0 && c.second == 0 && c.nsec == 0) return {};
  n = std::snprintf(tmp, sizeof tmp, " %02d:%02d:%02d", c.hour, c.minute, c.second);
  buf.append(tmp, n);
  if (c.nsec != 0) {
    // Nine digits are printed and trailing zeros cut, so 120000000 ns becomes ".12". As nsec is
    // not zero here, the trimming stops at a digit before it reaches the point.
    n = std::snprintf(tmp, sizeof tmp, ".%09d", c.nsec);
    while (tmp[n - 1] == '0') --n;
    buf.append(tmp, n);
  }
  return {};
}

// Cuts the fraction to the wanted digits without rounding: 123456 with 3 decimals gives ".123".
// Callers pass a negative count for widths without a fraction, which adds nothing. An empty src
// means the server left out a zero fraction.
void appendMicrosecs(std::string& buf, std::string_view src, int decimals) {
  if (decimals <= 0) return;
  if (src.empty()) {
    buf += '.';
    buf.append(static_cast<size_t>(decimals), '0');
    return;
  }
  uint32_t micro = src.size() >= 4 ? getUint32(src.data()) : 0;
  char tmp[16];
  std::snprintf(tmp, sizeof tmp, "%06u", micro % 1000000);
  buf += '.';
  buf.append(tmp, static_cast<size_t>(decimals > 6 ? 6 : decimals));
}

base::Result<std::string> formatBinaryDateTime(std::string_view src, uint8_t length) {
  static constexpr std::string_view zero = "0000-00-00 00:00:00.000000";
  if (length != 10 && length != 19 && !(length >= 21 && length <= 26)) {
    return base::Errorf("illegal {} length {}", length < 10 ? "DATE" : "DATETIME", length);
  }
  if (src.empty()) return std::string(zero.substr(0, length));
  if (src.size() != 4 && src.size() != 7 && src.size() != 11) {
    return base::Errorf("illegal {} packet length {}", length == 10 ? "DATE" : "DATETIME",
                        src.size());
  }
  auto u8 = [&](size_t i) { return static_cast<unsigned>(static_cast<uint8_t>(src[i])); };
  std::string dst;
  dst.reserve(length);
  dst += fmt::format("{:04d}-{:02d}-{:02d}", getUint16(src.data()), u8(2), u8(3));
  if (length == 10) return dst;
  // The server shortens a value whose time is midnight to 4 bytes, so the time part is filled in
  // from the zero pattern to reach the requested width.
  if (src.size() == 4) {
    dst.append(zero.substr(10, length - 10));
    return dst;
  }
  dst += fmt::format(" {:02d}:{:02d}:{:02d}", u8(4), u8(5), u8(6));
  appendMicrosecs(dst, src.substr(7), static_cast<int>(length) - 20);
  return dst;
}

// The source holds a sign byte, four bytes of days, then hours, minutes and seconds, and
// optionally four bytes of microseconds. The result can be longer than length when there are more
// than two hour digits.
base::Result<std::string> formatBinaryTime(std::string_view src, uint8_t length) {
  static constexpr std::string_view zero = "00:00:00.000000";
  if (length != 8 && !(length >= 10 && length <= 15)) {
    return base::Errorf("illegal TIME length {}", length);
  }
  if (src.empty()) return std::string(zero.substr(0, length));
  if (src.size() != 8 && src.size() != 12) {
    return base::Errorf("invalid TIME packet length {}", src.size());
  }
  auto u8 = [&](size_t i) { return static_cast<unsigned>(static_cast<uint8_t>(src[i])); };
  std::string dst;
  if (src[0] == 1) dst += '-';
  // Days are folded into hours: 34 days and 22 hours give 34 * 24 + 22 = 838. Widening to 64 bits
  // first keeps the product from overflowing.
  uint64_t hours = uint64_t{getUint32(src.data() + 1)} * 24 + u8(5);
  if (hours < 100) dst += fmt::format("{:02d}", hours); else dst += std::to_string(hours);
  dst += fmt::format(":{:02d}:{:02d}", u8(6), u8(7));
  appendMicrosecs(dst, src.substr(8), static_cast<int>(length) - 9);
  return dst;
}

// An unlisted level is an error, so a caller does not silently get a weaker isolation than asked
// for.
base::Result<std::string> mapIsolationLevel(sqldb::driver::IsolationLevel level) {
  using L = sqldb::driver::IsolationLevel;
  switch (level) {
    case L::kReadUncommitted: return std::string("READ UNCOMMITTED");
    case L::kReadCommitted: return std::string("READ COMMITTED");
    case L::kRepeatableRead: return std::string("REPEATABLE READ");
    case L::kSerializable: return std::string("SERIALIZABLE");
    default:
      return base::Errorf("mysql: unsupported isolation level: {}", static_cast<int>(level));
  }
}

// Gets the shortest digits that read back as the same double, then places the point itself. 64
// characters are ample for that form, so the conversion's error code can be ignored.
std::string formatFloat(double f) {
  char tmp[64];
  // Shortest round-trip digits in scientific form, then laid out like %g.
  auto [end, ec] = std::to_chars(tmp, tmp + sizeof tmp, f, std::chars_format::scientific);
  (void)ec;
  std::string_view s(tmp, end - tmp);
  if (s == "inf" || s == "-inf" || s == "nan" || s == "-nan") {
    return s == "inf" ? "+Inf" : s == "-inf" ? "-Inf" : "NaN";
  }
  bool neg = s[0] == '-';
  if (neg) s.remove_prefix(1);
  auto epos = s.find('e');
  std::string mant(s.substr(0, epos));
  int exp = std::stoi(std::string(s.substr(epos + 1)));
  std::string digits;
  for (char c : mant) if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = neg ? "-" : "";
  // Exponents from -4 to 5 use plain notation: 100000 stays as it is, while 1000000 becomes
  // "1e+06".
  if (exp < -4 || exp >= 6) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += fmt::format("e{}{:02d}", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
  } else if (exp < 0) {
    out += "0.";
    // For 0.00025 the digits are "25" and exp is -4, so three zeros go between the point and the
    // digits.
    out.append(static_cast<size_t>(-exp - 1), '0');
    out += digits;
  } else if (static_cast<size_t>(exp) + 1 >= digits.size()) {
    // Whole numbers are padded with zeros up to their magnitude: 1500 has digits "15" and exp 3,
    // so two zeros are added.
    out += digits + std::string(static_cast<size_t>(exp) + 1 - digits.size(), '0');
  } else {
    out.append(digits, 0, exp + 1);
    out += '.';
    out.append(digits, exp + 1);
  }
  return out;
}

}  // namespace mysql
