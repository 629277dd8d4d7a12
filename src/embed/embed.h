// Files of the templates/ tree and of the framework modules, compiled into
// the binary.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace embed {

struct File {
  // "/"-separated: relative to templates/, or "framework/MODULE/PATH" and
  // "framework/VERSION" for the framework modules
  std::string_view path;
  std::string_view data;
};

// The file at `path` (e.g. "stub/pool.tmpl"), or nothing.
std::optional<std::string_view> Find(std::string_view path);

// Every file whose path starts with `prefix`, in path order.
std::vector<File> List(std::string_view prefix);

// Table written by embedgen, sorted by path.
extern const File kFiles[];
extern const size_t kFileCount;

}  // namespace embed
