// The checksums go.sum records for a module version, computed the way the go
// command computes them ("h1:", its only hash in use).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gomod {

// One file of a module: its "/"-separated path inside the module and its bytes.
struct File {
  std::string_view path;
  std::string_view data;
};

// "h1:" and the base64 SHA-256 of the summary "SHA256HEX  NAME\n", one line
// per file in byte order of the names.
struct NamedData {
  std::string name;
  std::string_view data;
};
std::string Hash1(std::vector<NamedData> files);

// The two go.sum lines of `module` at `version` whose files are `files`
// (go.mod among them): "MODULE VERSION h1:...\n" over the files named
// "MODULE@VERSION/PATH", then "MODULE VERSION/go.mod h1:...\n" over go.mod
// alone, named "go.mod".
std::string SumLines(const std::string& module, const std::string& version, const std::vector<File>& files);

}  // namespace gomod
