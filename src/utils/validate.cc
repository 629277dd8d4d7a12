/*
 * Checks lists of names and domains against two RE2 patterns, each compiled once on first use. A
 * check stops at the first entry that fails; an empty list passes.
 */
#include "utils/validate.h"

#include <re2/re2.h>

namespace utils {

namespace {

const char kNamePattern[] = "^([a-zA-Z]+)$";
const char kDomainPattern[] = R"(^(?i)[a-z0-9-]+(\.[a-z0-9-]+)+\.?$)";

const RE2& NameRegex() {
  static const RE2 re(kNamePattern);
  return re;
}

const RE2& DomainRegex() {
  static const RE2 re(kDomainPattern);
  return re;
}

base::Error Validate(const std::vector<std::string>& names, const RE2& re, const char* pattern) {
  for (const std::string& name : names) {
    // A partial match is enough because both patterns are anchored with ^ and $; without the
    // anchors one good letter would pass a bad name.
    if (!RE2::PartialMatch(name, re)) {
      return base::Errorf("'{}' invalid, must match regex /{}/", name, pattern);
    }
  }
  return {};
}

}  // namespace

bool MatchName(const std::string& name) { return RE2::PartialMatch(name, NameRegex()); }

base::Error ValidateName(const std::vector<std::string>& names) {
  return Validate(names, NameRegex(), kNamePattern);
}

base::Error ValidateDomain(const std::vector<std::string>& names) {
  return Validate(names, DomainRegex(), kDomainPattern);
}

}  // namespace utils
