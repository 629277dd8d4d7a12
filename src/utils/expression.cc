#include "utils/expression.h"
#include "base/ascii.h"

#include <cctype>

namespace utils {
namespace {

// Whether the byte at i follows an odd run of backslashes (is escaped).
bool Escaped(std::string_view data, size_t i) {
  size_t n = 0;
  while (i > n && data[i - n - 1] == '\\') ++n;
  return n % 2 == 1;
}

}  // namespace

bool IsComparison(std::string_view t) {
  return t == "=" || t == "<" || t == ">" || t == "<=" || t == ">=" || t == "<>";
}

std::vector<std::string> whereParse(std::string_view expression) {
  std::vector<std::string> tokens;
  size_t start = 0;
  bool in_single = false, in_double = false;
  auto pending = [&](size_t end) {
    if (end > start) tokens.emplace_back(expression.substr(start, end - start));
  };
  for (size_t i = 0; i < expression.size(); ++i) {
    char c = expression[i];
    bool quoted = in_single || in_double;
    if ((c == ' ' || c == '\t') && !quoted) {
      pending(i);
      start = i + 1;
    } else if (c == '"' && !in_single) {
      pending(i);
      in_double = !in_double;
      start = i + 1;
    } else if (c == '\'' && !in_double) {
      pending(i);
      in_single = !in_single;
      start = i + 1;
    } else if ((c == '(' || c == ')') && !quoted) {
      pending(i);
      tokens.emplace_back(1, c);
      start = i + 1;
    }
  }
  pending(expression.size());
  return tokens;
}

void Where(std::string_view expression, const WhereCallback& callback) {
  const std::vector<std::string> tokens = whereParse(expression);
  std::string_view previous;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    std::string lower = base::AsciiLower(token);
    if (token == "(" || token == ")") {
      callback(token, "", "");
    } else if (IsComparison(token)) {
      std::string_view value = i + 1 < tokens.size() ? std::string_view(tokens[i + 1]) : std::string_view();
      callback(previous, token, value);
      ++i;
    } else if (lower == "and" || lower == "or" || lower == "not") {
      callback(token, "", "");
    } else {
      previous = token;
    }
  }
}

std::vector<std::string> orderByParse(std::string_view expression) {
  std::vector<std::string> tokens;
  size_t start = 0;
  for (size_t i = 0; i < expression.size(); ++i) {
    char c = expression[i];
    if (c == ' ' || c == '\t' || c == ',') {
      if (i > start) tokens.emplace_back(expression.substr(start, i - start));
      if (c == ',') tokens.emplace_back(",");
      start = i + 1;
    }
  }
  if (start < expression.size()) tokens.emplace_back(expression.substr(start));
  return tokens;
}

base::Error SqlOrderBy(std::string_view expression, std::string& writer, std::string_view prefix,
                       const OrderResolver& resolve) {
  enum { kWantKey, kAfterKey, kAfterDirection } state = kWantKey;
  const base::Error invalid("invalid orderBy");
  std::string out;
  for (const std::string& token : orderByParse(expression)) {
    if (state == kWantKey && token != ",") {
      base::Result<OrderKey> key = resolve(token);
      if (!key.ok()) return invalid;
      out += prefix;
      out += '`';
      out += key->column;
      out += '`';
      state = kAfterKey;
    } else if (state != kWantKey && token == ",") {
      out += ", ";
      state = kWantKey;
    } else if (state == kAfterKey && base::AsciiLower(token) == "asc") {
      out += " ASC";
      state = kAfterDirection;
    } else if (state == kAfterKey && base::AsciiLower(token) == "desc") {
      out += " DESC";
      state = kAfterDirection;
    } else {
      return invalid;
    }
  }
  if (state == kWantKey) return invalid;  // empty, or a comma last
  writer += out;
  return {};
}

namespace {

constexpr size_t kMore = std::string_view::npos;

// Where the comment that starts at `i` ends (the byte after it), `i` when
// no comment starts there, or kMore when the data ends before it is known.
// As MySQL reads them: "-- " (the dashes followed by a blank or control
// character) and "#" run to the end of the line, "/*" to "*/"; "/*!"
// comments, which MySQL runs, are kept whole in the statement like the others.
size_t CommentEnd(std::string_view data, size_t i, bool at_eof) {
  const char c = data[i];
  const bool dashes = c == '-' && i + 1 < data.size() && data[i + 1] == '-';
  if (c == '-' && i + 1 == data.size()) return at_eof ? i : kMore;
  if (dashes && i + 2 == data.size()) return at_eof ? i : kMore;
  if (c == '#' || (dashes && static_cast<unsigned char>(data[i + 2]) <= ' ')) {
    size_t eol = data.find('\n', i);
    if (eol != std::string_view::npos) return eol + 1;
    return at_eof ? data.size() : kMore;
  }
  if (c == '/' && i + 1 == data.size()) return at_eof ? i : kMore;
  if (c == '/' && data[i + 1] == '*') {
    size_t end = data.find("*/", i + 2);
    if (end != std::string_view::npos) return end + 2;
    return at_eof ? data.size() : kMore;
  }
  return i;
}

}  // namespace

// Quotes toggle quoted text unless escaped by a backslash; a backslash
// that is itself escaped ('C:\\') does not escape the quote after it. A
// quote at the very start of the data toggles nothing. Outside quotes,
// comments are passed over: their semicolons and quotes count for nothing.
SplitResult MySQLSplit(std::string_view data, bool at_eof) {
  bool in_single = false, in_double = false;
  for (size_t i = 0; i < data.size(); ++i) {
    char c = data[i];
    if (!in_single && !in_double && (c == '-' || c == '#' || c == '/')) {
      size_t end = CommentEnd(data, i, at_eof);
      if (end == kMore) return SplitResult{};
      if (end != i) {
        i = end - 1;
        continue;
      }
    }
    if (c == '"' && i > 0 && !Escaped(data, i)) {
      if (!in_single) in_double = !in_double;
    } else if (c == '\'' && i > 0 && !Escaped(data, i)) {
      if (!in_double) in_single = !in_single;
    } else if (c == ';' && !in_single && !in_double) {
      return SplitResult{i + 1, data.substr(0, i), false};
    }
  }
  if (at_eof) return SplitResult{0, data, true};
  return SplitResult{};
}

bool MySQLEmpty(std::string_view statement) {
  for (size_t i = 0; i < statement.size(); ++i) {
    const char c = statement[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') continue;
    size_t end = CommentEnd(statement, i, true);
    if (end == i) return false;
    if (statement.substr(i).starts_with("/*!")) return false;  // run by MySQL
    i = end - 1;
  }
  return true;
}

}  // namespace utils
