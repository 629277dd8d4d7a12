// Plain questions about paths, and the few file operations every writer of
// the tool shares.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "base/result.h"

namespace utils {

// True when `path` names something that is not a directory. A status query
// that fails for any reason (absence, permissions) answers false.
bool FileExist(const std::string& path);

// True when `path` names a directory; false otherwise, as above.
bool DirExist(const std::string& path);

// Creates `path` and any missing parents with `mode` (like `mkdir -p`).
base::Error MkdirAll(const std::string& path, unsigned mode);

// Creates or truncates `path` with `mode` and writes `data` to it.
base::Error WriteFile(const std::string& path, std::string_view data, unsigned mode);

// Removes `path` and everything below it; a missing path is no error.
base::Error RemoveAll(const std::string& path);

// Reads the whole file.
base::Result<std::string> ReadFile(const std::string& path);

// Go's *PathError text: "OP PATH: reason", the reason in lower case.
std::string PathErrorText(std::string_view op, const std::string& path, int err);

}  // namespace utils
