/*
 * Answers whether a test may be skipped: one check reads the requirement variable, the other
 * searches PATH.
 */
#include "support/require.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace testing_support {

bool Required(const std::string& what) {
  const char* value = std::getenv(("FWK_TEST_REQUIRE_" + what).c_str());
  return value != nullptr && std::string_view(value) == "1";
}

bool HaveProgram(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    size_t colon = dirs.find(':');
    // An empty entry means the current directory. Without a colon, substr takes the whole
    // remainder and the loop then ends.
    std::string dir(dirs.substr(0, colon));
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    if (::access(((dir.empty() ? "." : dir) + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace testing_support
