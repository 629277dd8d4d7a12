// Writes the benchmark's model files to a directory, for timing whole
// commands on them (bench/code_pool.sh).
//
//   model_corpus DIR [N]   N files model_0000.go ... (default 1,000)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "model_source.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: model_corpus DIR [N]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const int n = argc == 3 ? std::atoi(argv[2]) : 1000;
  std::filesystem::create_directories(dir);
  for (int i = 0; i < n; ++i) {
    std::ofstream out(dir / fmt::format("model_{:04}.go", i), std::ios::binary);
    out << bench::ModelSource(i);
    if (!out) {
      std::fprintf(stderr, "model_corpus: cannot write %s\n", dir.c_str());
      return 1;
    }
  }
  return 0;
}
