// The check of model names given to `fwkgen model`.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"

namespace validator {

// Each name, lower-cased, must not be one of the application's own package
// names ("the modelName `x` is a reserved word") and must be ASCII letters
// only ("modelName `x` invalid").
base::Error ValidateModelName(const std::vector<std::string>& names);

}  // namespace validator
