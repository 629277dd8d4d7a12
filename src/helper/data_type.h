// Default column types for model field types, by database driver.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace helper {

// The column type of a field type (one leading "*" removed) for `driver`:
// "driver '%s' not supported" for any driver but "mysql".
base::Result<std::string> DataType(std::string_view fieldType, std::string_view driver);

// The MySQL column type of a bare field type, matched as a whole word:
// "'%s' not supported" for a type the table lacks.
base::Result<std::string> mysqlDataType(std::string_view fieldType);

}  // namespace helper
