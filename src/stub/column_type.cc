/*
 * Reduces the many spellings of a column type to one ColumnType, so that two types can be compared
 * by their text. ParseColumnType cuts the text with Split, joins two-word names, sorts the
 * remaining words into flags, character set, collation and extras, and lets Canonicalize settle
 * names and default arguments last. ReportedColumnType adds what the server reports separately,
 * and SameColumnType compares the results.
 */
#include "stub/column_type.h"

#include <cstdlib>
#include <map>

#include "base/ascii.h"

namespace stub {
namespace {

bool IsWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// The pieces of a type text: words, lowercased, and the one parenthesised
// group, split at commas outside quotes.
struct Pieces {
  std::vector<std::string> before;  // words before the group
  std::vector<std::string> args;
  std::vector<std::string> after;  // words after it
};

// "Decimal(10, 2) unsigned" gives before {"decimal"}, args {"10", "2"} and after {"unsigned"}.
// Bytes that are neither word bytes nor the first "(" only separate words.
Pieces Split(std::string_view text) {
  Pieces p;
  bool grouped = false;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (IsWordByte(c)) {
      size_t end = i;
      while (end < text.size() && IsWordByte(text[end])) ++end;
      (grouped ? p.after : p.before).push_back(base::AsciiLower(text.substr(i, end - i)));
      i = end;
    } else if (c == '(' && !grouped) {
      grouped = true;
      std::string arg;
      char quote = 0;
      for (++i; i < text.size(); ++i) {
        const char d = text[i];
        // Inside quotes each byte is kept, blanks, commas and parentheses included, so 'a, b'
        // stays one argument. The quotes themselves stay too, which SingleQuoted relies on.
        if (quote) {
          arg += d;
          // A doubled quote stays inside the literal.
          if (d == quote && !(i + 1 < text.size() && text[i + 1] == quote)) quote = 0;
          else if (d == quote) arg += text[++i];
        } else if (d == '\'' || d == '"') {
          quote = d;
          arg += d;
        } else if (d == ',' || d == ')') {
          p.args.push_back(arg);
          arg.clear();
          if (d == ')') break;
        } else if (d != ' ' && d != '\t' && d != '\n' && d != '\r') {
          arg += d;
        }
      }
      if (i < text.size()) ++i;  // past ")"
    } else {
      ++i;
    }
  }
  return p;
}

// A quoted member as the server writes it: between single quotes.
std::string SingleQuoted(const std::string& literal) {
  // Literals not in double quotes pass unchanged. Otherwise the quoting is rewritten: "a""b"
  // becomes 'a"b' and "it's" becomes 'it''s'.
  if (literal.size() < 2 || literal.front() != '"') return literal;
  std::string out = "'";
  for (size_t i = 1; i + 1 < literal.size(); ++i) {
    const char c = literal[i];
    // The bound i + 2 keeps the closing quote from being taken for the second half of a doubled
    // one.
    if (c == '"' && i + 2 < literal.size() && literal[i + 1] == '"') ++i;
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

std::string Charset(std::string name) {
  name = base::AsciiLower(name);
  return name == "utf8" ? "utf8mb3" : name;
}

std::string Collation(std::string name) {
  name = base::AsciiLower(name);
  // The underscore in the prefix matters: "utf8_general_ci" becomes "utf8mb3_general_ci", while
  // "utf8mb4_bin" is left alone.
  return name.starts_with("utf8_") ? "utf8mb3_" + name.substr(5) : name;
}

bool IsInteger(const std::string& name) {
  return name == "tinyint" || name == "smallint" || name == "mediumint" || name == "int" || name == "bigint";
}

// Alternative names of one type, and what the shorthand ones imply.
void Canonicalize(ColumnType& t) {
  static const std::map<std::string, std::string, std::less<>> kAliases = {
      {"integer", "int"},     {"int1", "tinyint"},   {"int2", "smallint"},      {"int3", "mediumint"},
      {"int4", "int"},        {"int8", "bigint"},    {"middleint", "mediumint"}, {"dec", "decimal"},
      {"numeric", "decimal"}, {"fixed", "decimal"},  {"real", "double"},        {"float8", "double"},
      {"float4", "float"},    {"character", "char"}, {"nchar", "char"},         {"nvarchar", "varchar"},
      {"varcharacter", "varchar"}, {"long", "mediumtext"}, {"json", "longtext"},
  };
  // Aliases go first, since the branches below test canonical names only: "numeric" must already
  // be "decimal" to get its default arguments.
  if (auto alias = kAliases.find(t.name); alias != kAliases.end()) t.name = alias->second;
  if (t.name == "bool" || t.name == "boolean") {
    t.name = "tinyint";
    // The "1" survives the integer branch below, so "bool" and "tinyint(1)" end up equal.
    t.args = {"1"};
  }
  // Makes "int zerofill" and "int unsigned zerofill" the same type.
  if (t.zerofill) t.isUnsigned = true;
  if (IsInteger(t.name)) {
    // Display widths change nothing that is stored; MySQL 8 keeps only the
    // one of tinyint(1), the mark of a boolean.
    if (!(t.name == "tinyint" && t.args == std::vector<std::string>{"1"})) t.args.clear();
  } else if (t.name == "decimal") {
    // The two steps chain: "decimal" becomes (10) and then (10,0), and "decimal(5)" becomes (5,0).
    if (t.args.empty()) t.args = {"10"};
    if (t.args.size() == 1) t.args.push_back("0");
  } else if (t.name == "float" && t.args.size() == 1) {
    // float(p) is a float up to 24 bits of precision and a double above.
    if (std::atoi(t.args[0].c_str()) > 24) t.name = "double";
    // The precision has done its work by choosing the type: float(24) ends as "float" and
    // float(25) as "double". A float(7,4) has two arguments, doesn't enter this branch and keeps
    // them.
    t.args.clear();
  } else if ((t.name == "char" || t.name == "binary" || t.name == "bit") && t.args.empty()) {
    t.args = {"1"};
  } else if (t.name == "year") {
    t.args.clear();
  } else if ((t.name == "datetime" || t.name == "timestamp" || t.name == "time") && t.args == std::vector<std::string>{"0"}) {
    // Zero fractional digits is the default, so "datetime(0)" equals "datetime", while
    // "datetime(6)" keeps its argument.
    t.args.clear();
  } else if (t.name == "enum" || t.name == "set") {
    for (std::string& member : t.args) member = SingleQuoted(member);
  }
}

}  // namespace

std::string ColumnType::Text() const {
  std::string out = name;
  if (!args.empty()) {
    out += '(';
    // Arguments are joined without blanks. SameColumnType compares this text, so a change of
    // format here must apply to both sides alike.
    for (size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + args[i];
    out += ')';
  }
  if (isUnsigned) out += " unsigned";
  if (zerofill) out += " zerofill";
  for (const std::string& word : extra) out += " " + word;
  return out;
}

ColumnType ParseColumnType(std::string_view text) {
  Pieces p = Split(text);
  ColumnType t;
  // Every word outside the group, in order; the group binds to the name.
  std::vector<std::string> words = p.before;
  // 0 when no word stands before the group; the name then stays empty and the iterator arithmetic
  // below remains valid.
  size_t nameWords = words.empty() ? 0 : 1;
  if (words.size() >= 2) {
    static const std::map<std::pair<std::string, std::string>, std::string> kTwoWords = {
        {{"double", "precision"}, "double"},   {{"character", "varying"}, "varchar"},
        {{"char", "varying"}, "varchar"},      {{"national", "char"}, "nchar"},
        {{"national", "character"}, "nchar"},  {{"national", "varchar"}, "nvarchar"},
        {{"long", "varchar"}, "mediumtext"},   {{"long", "varbinary"}, "mediumblob"},
    };
    if (auto two = kTwoWords.find({words[0], words[1]}); two != kTwoWords.end()) {
      // The joined name replaces the second word before the first is erased, so "double precision
      // unsigned" leaves {"double", "unsigned"}.
      words[1] = two->second;
      words.erase(words.begin());
    }
  }
  if (nameWords) t.name = words[0];
  // Has to happen before Canonicalize, which turns these names into "char" and "varchar" and so
  // loses the hint. A character set named later in the text overrides it.
  if (t.name == "nchar" || t.name == "nvarchar") t.charset = "utf8mb3";
  t.args = p.args;
  // Without a group, modifiers land in `before` ("int unsigned"); with one, in `after` ("int(10)
  // unsigned"). Joining the lists treats both alike.
  std::vector<std::string> rest(words.begin() + nameWords, words.end());
  rest.insert(rest.end(), p.after.begin(), p.after.end());
  for (size_t i = 0; i < rest.size(); ++i) {
    const std::string& w = rest[i];
    if (w == "unsigned") {
      t.isUnsigned = true;
    } else if (w == "signed") {
    } else if (w == "zerofill") {
      t.zerofill = true;
    } else if ((w == "charset" || (w == "character" && i + 1 < rest.size() && rest[i + 1] == "set")) &&
               i + (w == "charset" ? 1 : 2) < rest.size()) {
      // Moves to the value, past one word for "charset" or two for "character set". The condition
      // above has checked that a value follows; if none does, the word goes to `extra`.
      i += w == "charset" ? 1 : 2;
      t.charset = Charset(rest[i]);
    } else if (w == "collate" && i + 1 < rest.size()) {
      t.collation = Collation(rest[++i]);
    } else {
      // Text prints these words, so a modifier on one side only makes the types differ.
      t.extra.push_back(w);
    }
  }
  // Runs after the loop because it needs the zerofill flag set there.
  Canonicalize(t);
  return t;
}

ColumnType ReportedColumnType(std::string_view text, std::string_view charset, std::string_view collation) {
  ColumnType t = ParseColumnType(text);
  // What the text itself names wins over the separately reported value.
  if (t.charset.empty() && !charset.empty()) t.charset = Charset(std::string(charset));
  if (t.collation.empty() && !collation.empty()) t.collation = Collation(std::string(collation));
  return t;
}

bool SameColumnType(const ColumnType& a, const ColumnType& b) {
  if (a.Text() != b.Text()) return false;
  // An empty side matches whatever the other names, so equality isn't transitive: a type without a
  // character set equals both a latin1 and a utf8mb4 one, which differ from each other.
  if (!a.charset.empty() && !b.charset.empty() && a.charset != b.charset) return false;
  return a.collation.empty() || b.collation.empty() || a.collation == b.collation;
}

}  // namespace stub
