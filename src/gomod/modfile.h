// Editing a project's go.mod and go.sum in place: the requirements this tool
// owns are set, and every line the project wrote itself stays as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gomod {

struct Requirement {
  std::string path;
  std::string version;
  bool indirect = false;  // marked "// indirect"
};

// The path on the module line of a go.mod text; empty when there is none.
std::string ModulePath(std::string_view goMod);

// The requirements of a go.mod text, single lines and blocks, in order.
std::vector<Requirement> Requirements(std::string_view goMod);

// `project` brought in line with `skeleton`: each requirement of `skeleton`
// at its version (added when missing), the go version raised to the
// skeleton's when lower, and indirect requirements of a `retired` module path
// (ones an earlier skeleton wrote) dropped. The module line, other
// requirements, replace and exclude lines and comments stay as written.
std::string MergeGoMod(std::string_view project, std::string_view skeleton, const std::vector<std::string>& retired);

// `project`'s go.sum without the lines of the module paths in `dropped`, and
// with each line of `lines` whose module and version it does not already
// hold, kept in order of module path as the go command keeps it.
std::string MergeGoSum(std::string_view project, std::string_view lines, const std::vector<std::string>& dropped);

}  // namespace gomod
