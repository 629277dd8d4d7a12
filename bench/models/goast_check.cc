// Parses each .go file named on the command line; prints the error of each
// file that does not parse and exits with 1 when there was one.
#include <cstdio>

#include "goast/goast.h"

int main(int argc, char** argv) {
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    auto file = goast::ParseFile(argv[i]);
    if (!file.ok()) {
      std::printf("%s\n", file.error().message().c_str());
      failed = 1;
    }
  }
  return failed;
}
