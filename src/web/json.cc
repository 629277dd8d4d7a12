/*
 * Supplies the plain-text parts of JSON encoding and decoding that the templates in json.h build
 * on. Encoding appends to the caller's string through AppendString and AppendBase64. Decoding runs
 * Parse first, and the walk over its result then uses DecodeBase64 for byte slices, equalFold for
 * keys and kindName for mismatch messages.
 */
#include "web/json.h"

#include <cctype>

#include "base/quote.h"

namespace web::json {

namespace {
bool safeASCII(unsigned char c) {
  return c >= 0x20 && c < 0x80 && c != '"' && c != '\\' && c != '<' && c != '>' && c != '&';
}
}  // namespace

void AppendString(std::string& out, std::string_view s) {
  static const char* hex = "0123456789abcdef";
  out += '"';
  size_t i = 0;
  while (i < s.size()) {
    // Characters that need no escape are copied a run at a time.
    size_t run = i;
    while (run < s.size() && safeASCII(static_cast<unsigned char>(s[run]))) ++run;
    if (run > i) {
      out.append(s, i, run - i);
      i = run;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
      }
      ++i;
      continue;
    }
    size_t size = 0;
    char32_t r = base::DecodeRune(s, i, size);
    // U+FFFD itself takes three bytes in UTF-8, so size 1 marks a byte that could not be decoded;
    // the real character is copied as it is.
    if (r == 0xFFFD && size == 1) {
      out += "\\ufffd";
    } else if (r == 0x2028 || r == 0x2029) {
      // These two are line ends in older JavaScript, so they are escaped though JSON allows them
      // raw.
      out += r == 0x2028 ? "\\u2028" : "\\u2029";
    } else {
      out.append(s, i, size);
    }
    i += size;
  }
  out += '"';
}

namespace {
const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

void AppendBase64(std::string& out, const Bytes& b) {
  out += '"';
  size_t i = 0;
  for (; i + 2 < b.size(); i += 3) {
    uint32_t n = b[i] << 16 | b[i + 1] << 8 | b[i + 2];
    out += kBase64[n >> 18];
    out += kBase64[(n >> 12) & 63];
    out += kBase64[(n >> 6) & 63];
    out += kBase64[n & 63];
  }
  if (size_t rest = b.size() - i; rest > 0) {
    // The missing bytes count as zero: the single byte 0x4d gives n = 0x4d0000, indexes 19 and 16,
    // and so "TQ==".
    uint32_t n = b[i] << 16 | (rest == 2 ? b[i + 1] << 8 : 0);
    out += kBase64[n >> 18];
    out += kBase64[(n >> 12) & 63];
    out += rest == 2 ? kBase64[(n >> 6) & 63] : '=';
    out += '=';
  }
  out += '"';
}

bool DecodeBase64(std::string_view s, Bytes& out, size_t& badAt) {
  out.clear();
  uint32_t acc = 0;
  int bits = 0;
  size_t i = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\r' || c == '\n') continue;
    if (c == '=') break;
    const char* p = std::char_traits<char>::find(kBase64, 64, c);
    if (!p) {
      badAt = i;
      return false;
    }
    acc = acc << 6 | static_cast<uint32_t>(p - kBase64);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // The cast keeps the low 8 bits; older ones still in acc fall away.
      out.push_back(static_cast<uint8_t>(acc >> bits));
    }
  }
  // Padding must complete the last group exactly.
  size_t pad = 0;
  for (; i < s.size(); ++i) {
    if (s[i] != '=') {
      badAt = i;
      return false;
    }
    ++pad;
  }
  size_t data = s.size() - pad;
  // Two data characters leave 4 bits over and three leave 2, but a lone one leaves 6 and holds no
  // full byte. Padding after a complete group, where no bits are left, is refused too.
  if ((data + pad) % 4 != 0 || (pad > 0 && bits == 0) || bits >= 6) {
    badAt = s.size() - pad;
    return false;
  }
  return true;
}

base::Error Parse(std::string_view data, nlohmann::json& out) {
  size_t start = 0;
  while (start < data.size() && std::isspace(static_cast<unsigned char>(data[start]))) ++start;
  if (start == data.size()) return base::Error("EOF");
  try {
    out = nlohmann::json::parse(data.begin(), data.end());
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts bytes from 1, so a value past the size means the text ended too early.
    if (e.byte > data.size()) return base::Error("unexpected EOF");
    std::string c(1, data[e.byte - 1]);
    return base::Errorf("invalid character {} at offset {} of JSON input", base::Quote(c), e.byte - 1);
  }
  return {};
}

namespace detail {

std::string_view kindName(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean: return "bool";
    case nlohmann::json::value_t::string: return "string";
    case nlohmann::json::value_t::array: return "array";
    case nlohmann::json::value_t::object: return "object";
    case nlohmann::json::value_t::null: return "null";
    default: return "number";
  }
}

bool equalFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace detail
}  // namespace web::json
