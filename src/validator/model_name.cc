/*
 * Checks model names in lower case, first against the reserved words, then against the
 * letters-only pattern. The first name that fails ends the check.
 */
#include "validator/model_name.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/ascii.h"
#include "utils/validate.h"

namespace validator {

namespace {

// Compared with lower-cased names, so the entries must be lower case: Data is looked up as data.
constexpr std::array<std::string_view, 8> kReserved = {
    "data", "model", "proxy", "route", "contract", "validator", "controller", "repository"};

}  // namespace

base::Error ValidateModelName(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::string lower = base::AsciiLower(name);
    if (std::find(kReserved.begin(), kReserved.end(), lower) != kReserved.end()) {
      return base::Errorf("the modelName `{}` is a reserved word", lower);
    }
    if (!utils::MatchName(lower)) return base::Errorf("modelName `{}` invalid", lower);
  }
  return {};
}

}  // namespace validator
