#include "validator/model_name.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "utils/validate.h"

namespace validator {

namespace {

constexpr std::array<std::string_view, 8> kReserved = {
    "data", "model", "proxy", "route", "contract", "validator", "controller", "repository"};

std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

base::Error ValidateModelName(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    std::string lower = Lower(name);
    if (std::find(kReserved.begin(), kReserved.end(), lower) != kReserved.end()) {
      return base::Errorf("the modelName `{}` is a reserved word", lower);
    }
    if (!utils::MatchName(lower)) return base::Errorf("modelName `{}` invalid", lower);
  }
  return {};
}

}  // namespace validator
