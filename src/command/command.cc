#include "command/command.h"

#include <cstdio>

namespace command {

int Run(int, char**, const std::string&, const std::string&) {
  std::fputs("fwkgen\n", stdout);
  return 0;
}

}  // namespace command
