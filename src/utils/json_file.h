// Reading and writing JSON files in the tool's format: two-space indent,
// members in declaration order, "<", ">" and "&" escaped, trailing line feed.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/error.h"

namespace utils {

using Json = nlohmann::ordered_json;

// Why `data` does not start with a JSON value, in the words of Go's
// decoder with the line, column and offset; empty when it does.
std::string JSONSyntaxError(std::string_view data);

// Decodes the first JSON value of the file at `path` into `target`.
base::Error ReadJSON(const std::string& path, Json& target);

// Writes `value`; without `force` an existing file is the error
// "file already exists". Missing directories are created with mode 0700.
base::Error WriteJSON(const std::string& path, const Json& value, bool force);

// The text WriteJSON writes (without the trailing line feed).
std::string MarshalIndent(const Json& value);

}  // namespace utils
