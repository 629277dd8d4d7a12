/*
 * Formats relative binary paths, such as bin/app-linux-amd64 for key app, and prints text with an
 * immediate flush.
 */
#include "code/tooling.h"

#include <cstdio>

#include <fmt/core.h>

namespace code {

std::string BinaryPath(const std::string& key, const std::string& os, const std::string& arch) {
  return fmt::format("bin/{}-{}-{}", key, os, arch);
}

void Say(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

}  // namespace code
