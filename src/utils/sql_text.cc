/*
 * Both writers share one helper that wraps the text in a quote character and doubles it wherever
 * it occurs inside: it's becomes 'it''s'.
 */
#include "utils/sql_text.h"

namespace utils {
namespace {

std::string Enclose(std::string_view text, char quote) {
  std::string out;
  out.reserve(text.size() + 2);
  out += quote;
  for (char c : text) {
    if (c == quote) out += quote;
    out += c;
  }
  out += quote;
  return out;
}

}  // namespace

std::string SqlName(std::string_view name) { return Enclose(name, '`'); }

std::string SqlString(std::string_view value) { return Enclose(value, '\''); }

}  // namespace utils
