// Checks of names and domains given on the command line.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"

namespace utils {

// Each name must be one or more ASCII letters; the first that is not fails
// with "'NAME' invalid, must match regex /^([a-zA-Z]+)$/".
base::Error ValidateName(const std::vector<std::string>& names);

// Each name must be a domain of at least two labels of letters, digits and
// "-", optionally ending in one ".".
base::Error ValidateDomain(const std::vector<std::string>& names);

// The name pattern "^([a-zA-Z]+)$" compiled once.
bool MatchName(const std::string& name);

}  // namespace utils
