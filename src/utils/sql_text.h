// Names and values written into SQL text.
#pragma once

#include <string>
#include <string_view>

namespace utils {

// A name between backticks, a backtick inside it doubled: `user`.
std::string SqlName(std::string_view name);

// A text value between single quotes, a single quote inside it doubled;
// every other character, backslashes included, is written unchanged.
std::string SqlString(std::string_view value);

}  // namespace utils
