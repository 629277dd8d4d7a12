/*
 * Reads and writes JSON files with the wording and escapes of Go's encoder and decoder, on top of
 * nlohmann's parser and dumper. On reading, GoScanner first walks the text to produce any syntax
 * error, JSONSyntaxError adds line and column, and only text that passes goes to the real parser.
 * On writing, the dumped text goes through GoEscapes and then to WriteFile. The scanner builds no
 * values, so a change to what it accepts must keep in step with the parser.
 */
#include "utils/json_file.h"

#include <cerrno>
#include <filesystem>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "utils/files.h"

namespace utils {

namespace {

// Rewrites a dumped document the way Go's encoder writes strings: HTML
// characters and the two line separators as \u escapes, \b and \f as \u00XX.
std::string GoEscapes(const std::string& dumped) {
  std::string out;
  out.reserve(dumped.size());
  for (size_t i = 0; i < dumped.size(); ++i) {
    char c = dumped[i];
    // An escape is consumed as a pair, so that an escaped backslash followed by a plain b is not
    // mistaken for the escape \b: the two backslashes are copied together and the b then stands
    // alone.
    if (c == '\\' && i + 1 < dumped.size()) {
      char next = dumped[++i];
      if (next == 'b') {
        out += "\\u0008";
      } else if (next == 'f') {
        out += "\\u000c";
      } else {
        out += '\\';
        out += next;
      }
    } else if (c == '<') {
      out += "\\u003c";
    } else if (c == '>') {
      out += "\\u003e";
    } else if (c == '&') {
      out += "\\u0026";
    } else if (c == '\xe2' && i + 2 < dumped.size() && dumped[i + 1] == '\x80' &&
               (dumped[i + 2] == '\xa8' || dumped[i + 2] == '\xa9')) {
      out += dumped[i + 2] == '\xa8' ? "\\u2028" : "\\u2029";
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string MarshalIndent(const Json& value) {
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
  // throw.
  return GoEscapes(value.dump(2, ' ', false, Json::error_handler_t::replace));
}

namespace {

// A byte as Go's encoding/json quotes it in its syntax errors.
std::string QuoteChar(unsigned char c) {
  if (c == '\'') return "'\\''";
  if (c == '"') return "'\"'";
  // The order follows byte values 7 to 13, which index the table as c - 7.
  static constexpr std::string_view kEscapes[] = {"\\a", "\\b", "\\t", "\\n", "\\v", "\\f", "\\r"};
  if (c >= 7 && c <= 13) return "'" + std::string(kEscapes[c - 7]) + "'";
  if (c == '\\') return "'\\\\'";
  if (c >= 0x20 && c < 0x7f) return std::string("'") + static_cast<char>(c) + "'";
  if (c >= 0xa0 && c != 0xad) {  // a printable Latin-1 letter, written in UTF-8
    // Splits the byte into a two-byte sequence: e9 gives c0 | 3 = c3 and 80 | 29 = a9, the UTF-8
    // form of U+00E9.
    return std::string("'") + static_cast<char>(0xc0 | (c >> 6)) + static_cast<char>(0x80 | (c & 0x3f)) + "'";
  }
  if (c < 0x80) return fmt::format("'\\x{:02x}'", c);
  return fmt::format("'\\u{:04x}'", c);
}

// Go's JSON scanner over the first value of `data`, for its words when
// the value does not parse: what was found, where and what was expected.
class GoScanner {
 public:
  explicit GoScanner(std::string_view data) : data_(data) {}

  // The decoder's error text and the offset Go reports (bytes read).
  std::pair<std::string, size_t> Error() {
    size_t i = 0;
    auto space = [&] {
      while (i < data_.size() && (data_[i] == ' ' || data_[i] == '\t' || data_[i] == '\r' || data_[i] == '\n')) ++i;
    };
    space();
    // Blank input is told apart from a value cut short: the first is "EOF" at offset 0, the second
    // "unexpected EOF" at the end of the data.
    if (i == data_.size()) return {"EOF", 0};
    std::string err = value(i, space);
    if (!err.empty()) return {err, at_};
    return {"", 0};
  }

 private:
  template <typename Space>
  std::string value(size_t& i, const Space& space) {
    space();
    if (i == data_.size()) return eof();
    const char c = data_[i];
    if (c == '{') {
      ++i;
      space();
      // The empty object is accepted only here. After a comma the loop insists on a quote, so
      // {"a":1,} fails at the closing brace with offset 8.
      if (i < data_.size() && data_[i] == '}') return ++i, "";
      for (;;) {
        space();
        if (i == data_.size()) return eof();
        if (data_[i] != '"') return bad(i, "looking for beginning of object key string");
        if (std::string e = string(i); !e.empty()) return e;
        space();
        if (i == data_.size()) return eof();
        if (data_[i] != ':') return bad(i, "after object key");
        ++i;
        if (std::string e = value(i, space); !e.empty()) return e;
        space();
        if (i == data_.size()) return eof();
        if (data_[i] == '}') return ++i, "";
        if (data_[i] != ',') return bad(i, "after object key:value pair");
        ++i;
      }
    }
    if (c == '[') {
      ++i;
      space();
      if (i < data_.size() && data_[i] == ']') return ++i, "";
      for (;;) {
        // After a comma this call demands another value, so [1,] is refused at the bracket as
        // "looking for beginning of value".
        if (std::string e = value(i, space); !e.empty()) return e;
        space();
        if (i == data_.size()) return eof();
        if (data_[i] == ']') return ++i, "";
        if (data_[i] != ',') return bad(i, "after array element");
        ++i;
      }
    }
    if (c == '"') return string(i);
    if (c == '-' || (c >= '0' && c <= '9')) return number(i);
    for (std::string_view word : {"true", "false", "null"}) {
      if (c != word[0]) continue;
      for (size_t k = 1; k < word.size(); ++k) {
        // A literal cut off by the end of the data is an end-of-file error, whereas a wrong byte
        // is named: "trux" reports 'x' with 'e' expected.
        if (i + k == data_.size()) return eof();
        if (data_[i + k] != word[k]) {
          return bad(i + k, fmt::format("in literal {} (expecting '{}')", word, word[k]));
        }
      }
      i += word.size();
      return "";
    }
    return bad(i, "looking for beginning of value");
  }

  std::string string(size_t& i) {
    // Enters on the opening quote, which the first increment skips. Bytes from 0x20 up are not
    // checked for valid UTF-8 here.
    for (++i; i < data_.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(data_[i]);
      if (c == '"') return ++i, "";
      if (c < 0x20) return bad(i, "in string literal");
      if (c != '\\') continue;
      if (++i == data_.size()) break;
      const char e = data_[i];
      if (e == 'u') {
        for (int k = 0; k < 4; ++k) {
          if (++i == data_.size()) return eof();
          if (!std::isxdigit(static_cast<unsigned char>(data_[i]))) return bad(i, "in \\u hexadecimal character escape");
        }
      } else if (std::string_view("bfnrt\\/\"").find(e) == std::string_view::npos) {
        return bad(i, "in string escape code");
      }
    }
    return eof();
  }

  std::string number(size_t& i) {
    auto digit = [&](size_t k) { return k < data_.size() && data_[k] >= '0' && data_[k] <= '9'; };
    if (data_[i] == '-') {
      if (++i == data_.size()) return eof();
      if (!digit(i)) return bad(i, "in numeric literal");
    }
    // A leading zero ends the integer part, so in [01] the number is 0 and the caller then refuses
    // the 1 as "after array element".
    if (data_[i] == '0') ++i;
    else while (digit(i)) ++i;
    if (i < data_.size() && data_[i] == '.') {
      if (++i == data_.size()) return eof();
      if (!digit(i)) return bad(i, "after decimal point in numeric literal");
      while (digit(i)) ++i;
    }
    if (i < data_.size() && (data_[i] == 'e' || data_[i] == 'E')) {
      // The sign is optional, but a digit must follow: "1e+" at the end of the data is an
      // unexpected end, and "1ex" an invalid character.
      if (++i < data_.size() && (data_[i] == '+' || data_[i] == '-')) ++i;
      if (i == data_.size()) return eof();
      if (!digit(i)) return bad(i, "in exponent of numeric literal");
      while (digit(i)) ++i;
    }
    return "";
  }

  std::string bad(size_t i, std::string_view context) {
    // The offset counts bytes read, including the offending one, so it is the index plus one.
    at_ = i + 1;
    return fmt::format("invalid character {} {}", QuoteChar(static_cast<unsigned char>(data_[i])), context);
  }
  std::string eof() {
    at_ = data_.size();
    return "unexpected EOF";
  }

  std::string_view data_;
  size_t at_ = 0;
};

}  // namespace

std::string JSONSyntaxError(std::string_view data) {
  auto [message, offset] = GoScanner(data).Error();
  if (message.empty()) return "";
  // The line and column of the byte the decoder stopped at.
  const size_t at = offset == 0 ? 0 : offset - 1;
  size_t line = 1, column = 1;
  for (size_t i = 0; i < at && i < data.size(); ++i) {
    if (data[i] == '\n') ++line, column = 1;
    else ++column;
  }
  return fmt::format("{} (line {}, column {}, offset {})", message, line, column, offset);
}

base::Error ReadJSON(const std::string& path, Json& target) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return base::Error(PathErrorText("open", path, errno));
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return base::Error(PathErrorText("read", path, errno));
  // Only the first value counts, as for Go's decoder; the parser's own
  // words name its internals, so a failure is told in the decoder's.
  if (std::string err = JSONSyntaxError(data); !err.empty()) return base::Errorf("{}: {}", path, err);
  try {
    // Extraction from a stream stops after one value, where Json::parse would reject the text that
    // follows it.
    std::istringstream stream(data);
    stream >> target;
  } catch (const Json::exception&) {
    // Reached when the scanner accepts text that the parser refuses, such as a string with invalid
    // UTF-8 or a number too large for a double.
    return base::Errorf("{}: not valid JSON", path);
  }
  return {};
}

base::Error WriteJSON(const std::string& path, const Json& value, bool force) {
  // Checked before any directory is made, so a refused write leaves the disk as it was.
  if (!force && FileExist(path)) return base::Error("file already exists");
  std::string dir = std::filesystem::path(path).parent_path().string();
  // A bare file name has an empty parent path, which MkdirAll accepts as nothing to do.
  if (base::Error err = MkdirAll(dir, 0700)) return err;
  return WriteFile(path, MarshalIndent(value) + "\n", 0644);
}

}  // namespace utils
