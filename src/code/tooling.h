// Pieces the tooling operations of Code share.
#pragma once

#include <string>
#include <string_view>

namespace code {

// bin/KEY-OS-ARCH: where a project's binary for a platform is built.
std::string BinaryPath(const std::string& key, const std::string& os, const std::string& arch);

// Writes `text` to standard output at once (before any child writes there).
void Say(std::string_view text);

}  // namespace code
