/*
 * Converts identifiers between naming styles and derives plurals, quoted text and Go variable
 * names. The style functions share Join: FixKey first folds known acronyms into title case,
 * ForEachWord cuts the result into words, and each word is appended in the requested case.
 * MakeStudly and MakeCamel then restore a trailing acronym through FixEnd. Letter tests cover
 * ASCII only, so other bytes pass through unchanged.
 */
#include "utils/names.h"

#include <array>

namespace utils {
namespace {

// Acronym tables: each word in title case and its upper-case form, the acronym.
struct Acronym {
  // Both forms must have the same length, since FixKey and FixEnd measure the replaced part by the
  // word alone.
  std::string_view word, upper;
};
// The array size must match the entries: a spare one would be empty, and an empty prefix or suffix
// matches every string.
constexpr std::array<Acronym, 1> kPrefixWords = {{{"Ip", "IP"}}};
constexpr std::array<Acronym, 1> kSuffixWords = {{{"Id", "ID"}}};

// Rewrites a leading or trailing acronym in its title-case word so that the
// splitter sees one word (IPAddress -> IpAddress, UserID -> UserId). The
// replacement has the same length, so it is done in place.
std::string FixKey(std::string_view in) {
  std::string s(in);
  for (const Acronym& a : kPrefixWords) {
    if (s.starts_with(a.upper)) {
      s.replace(0, a.word.size(), a.word);
      break;
    }
  }
  for (const Acronym& a : kSuffixWords) {
    if (s.ends_with(a.upper)) {
      s.replace(s.size() - a.word.size(), a.word.size(), a.word);
      return s;
    }
  }
  return s;
}

// Calls `word` for each word of `s`, split at blanks, "-" and "_" (dropped)
// and before every upper-case letter.
template <typename Word>
void ForEachWord(std::string_view s, Word word) {
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == ' ' || c == '\t' || c == '-' || c == '_') {
      // The test skips empty words, so a leading separator or a run of them yields nothing.
      if (i > start) word(s.substr(start, i - start));
      start = i + 1;
    } else if (c >= 'A' && c <= 'Z') {
      // The capital starts the next word and stays in it: "userName" gives "user" and "Name". An
      // acronym outside the tables falls into single letters, so "URL" becomes "u_r_l" in snake
      // case.
      if (i > start) word(s.substr(start, i - start));
      start = i;
    }
  }
  if (start < s.size()) word(s.substr(start));
}

void AppendLower(std::string& out, std::string_view word) {
  for (char c : word) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

void AppendCapitalised(std::string& out, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    if (i == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (i > 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    out += c;
  }
}

// Restores a trailing suffix word to its acronym (UserId -> UserID).
void FixEnd(std::string& s) {
  for (const Acronym& a : kSuffixWords) {
    // The match is case-sensitive, so "Grid" and a lone camel-case "id" are left alone.
    if (s.ends_with(a.word)) {
      s.replace(s.size() - a.word.size(), a.word.size(), a.upper);
      return;
    }
  }
}

// kCamel lowers the first word and capitalises the later ones.
enum class Case { kLower, kCapitalised, kCamel };

std::string Join(std::string_view s, Case form, std::string_view sep) {
  std::string key = FixKey(s);
  std::string out;
  // Room for separators is only estimated; the string still grows if there are more.
  out.reserve(key.size() + key.size() / 2);
  bool first = true;
  ForEachWord(key, [&](std::string_view word) {
    if (!first) out += sep;
    if (form == Case::kLower || (form == Case::kCamel && first)) {
      AppendLower(out, word);
    } else {
      AppendCapitalised(out, word);
    }
    first = false;
  });
  return out;
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

}  // namespace

std::string MakeSnake(std::string_view s) { return Join(s, Case::kLower, "_"); }
std::string MakeKebab(std::string_view s) { return Join(s, Case::kLower, "-"); }
std::string MakeTitle(std::string_view s) { return Join(s, Case::kCapitalised, " "); }

// "user_id" joins to "UserId", and FixEnd makes it "UserID".
std::string MakeStudly(std::string_view s) {
  std::string out = Join(s, Case::kCapitalised, "");
  FixEnd(out);
  return out;
}

std::string MakeCamel(std::string_view s) {
  std::string out = Join(s, Case::kCamel, "");
  FixEnd(out);
  return out;
}

std::string MakePlural(std::string_view s) {
  std::string out(s);
  if (s.size() >= 2 && s.back() == 'y') {
    // A vowel before the y keeps it, as in "key" to "keys"; otherwise "category" becomes
    // "categories".
    if (IsVowel(s[s.size() - 2])) {
      out += 's';
    } else {
      out.replace(out.size() - 1, 1, "ies");
    }
    return out;
  }
  // Only the empty string and a lone "y" stop here, and both are returned unchanged.
  if (s.empty() || s.back() == 'y') return out;
  switch (s.back()) {
    case 's': case 'x': case 'z': case 'h':
      out += "es";
      break;
    default:
      out += 's';
  }
  return out;
}

std::string MakeSafeString(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    out += c;
    // Doubles the quote, as SQL writes one inside a single-quoted literal: it's becomes it''s.
    if (c == '\'') out += '\'';
  }
  return out;
}

std::string GoVariable(std::string_view camel) {
  static constexpr std::array<std::string_view, 25> kKeywords = {
      "break",  "case", "chan",   "const",     "continue", "default", "defer",  "else",   "fallthrough",
      "for",    "func", "go",     "goto",      "if",       "import",  "interface", "map", "package",
      "range",  "return", "select", "struct",  "switch",   "type",    "var"};
  // Go keywords are lower case and the match is exact, so "type" becomes "type2" while "Type"
  // stays.
  for (std::string_view k : kKeywords) {
    if (camel == k) return std::string(camel) + "2";
  }
  return std::string(camel);
}

}  // namespace utils
