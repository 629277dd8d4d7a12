// Reading 1,000 generated model files (a few hundred lines each) with our
// reader, and gofmt -l, which parses (and formats) the same files with Go's
// own parser, in the same run.
//
//   cmake -S . -B build -DFWK_BUILD_BENCH=ON && ninja -C build models_bench
//   build/bench/models/models_bench
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "base/log.h"
#include "goast/goast.h"
#include "model_source.h"
#include "stub/parse_models.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 1000;

// Size and line count are added up while the files are written, so reporting them needs no second
// read.
struct Corpus {
  fs::path dir;
  size_t bytes = 0;
  size_t lines = 0;
};

// Writes the files on the first call and returns the same corpus afterwards. main makes that first
// call, which keeps the writing out of the timings.
Corpus& TheCorpus() {
  static Corpus corpus = [] {
    Corpus c;
    // The process id keeps runs at the same time in separate directories.
    c.dir = fs::temp_directory_path() / fmt::format("fwk_models_bench_{}", ::getpid());
    fs::create_directories(c.dir);
    for (int i = 0; i < kFiles; ++i) {
      std::string src = bench::ModelSource(i);
      c.bytes += src.size();
      for (char ch : src) c.lines += ch == '\n';
      // The temporary stream closes at the end of this statement, so the file is complete before a
      // benchmark reads it.
      std::ofstream(c.dir / fmt::format("model_{:04}.go", i), std::ios::binary) << src;
    }
    return c;
  }();
  return corpus;
}

// Counts only children that have ended and been waited for. std::system waits, so a reading taken
// after it includes the finished command.
double ChildCpuSeconds() {
  rusage u{};
  ::getrusage(RUSAGE_CHILDREN, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Covers all threads of this process, so the CPU time can exceed the wall time.
double SelfCpuSeconds() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_ParseModels(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  int models = 0;
  double cpu = 0;
  for (auto _ : state) {
    // CPU time is summed around the call alone and averaged over the iterations below.
    double before = SelfCpuSeconds();
    auto result = stub::ParseModels(corpus.dir.string());
    cpu += SelfCpuSeconds() - before;
    if (!result.ok()) {
      state.SkipWithError(result.error().message().c_str());
      return;
    }
    models = result->Len();
  }
  state.counters["models"] = models;
  state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  // Throughput is in source bytes, as for gofmt, so the two rates compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpus.bytes));
}
BENCHMARK(BM_ParseModels)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The work happens in a child process, so its CPU time comes from ChildCpuSeconds, and real time
// decides how many iterations run. It includes starting the shell and gofmt.
void BM_GofmtList(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  // Runs before the timed loop, so a machine without gofmt gets a clear message.
  if (std::system("command -v gofmt >/dev/null 2>&1") != 0) {
    state.SkipWithError("gofmt not found");
    return;
  }
  const std::string cmd = fmt::format("gofmt -l '{}' >/dev/null", corpus.dir.string());
  double cpu = 0;
  for (auto _ : state) {
    double before = ChildCpuSeconds();
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError("gofmt failed");
      return;
    }
    cpu += ChildCpuSeconds() - before;
  }
  state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpus.bytes));
}
BENCHMARK(BM_GofmtList)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Memory: the syntax tree of each file against its size. The reader keeps
// one file's tree at a time, so its peak is one tree plus the records.
void BM_TreeBytesPerSourceByte(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  size_t tree = 0, source = 0, largest_tree = 0;
  for (auto _ : state) {
    // Reset on each pass, so the totals describe one pass over the corpus whatever the iteration
    // count.
    tree = source = largest_tree = 0;
    for (const auto& entry : fs::directory_iterator(corpus.dir)) {
      auto file = goast::ParseFile(entry.path().string());
      if (!file.ok()) {
        state.SkipWithError(file.error().message().c_str());
        return;
      }
      tree += file->arena().used();
      source += file->source().size();
      // file is destroyed at the end of each turn, so the largest single tree matters as well as
      // the sum.
      largest_tree = std::max(largest_tree, file->arena().used());
    }
  }
  state.counters["tree_per_source_byte"] = static_cast<double>(tree) / static_cast<double>(source);
  state.counters["largest_tree_kb"] = static_cast<double>(largest_tree) / 1024;
}
// The sizes do not vary between passes, so one is enough.
BENCHMARK(BM_TreeBytesPerSourceByte)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // Unsupported field types log a line each; keep them off the report.
  std::FILE* devnull = std::fopen("/dev/null", "w");
  base::Log().SetOutput(devnull);
  benchmark::Initialize(&argc, argv);
  // Built here, before any benchmark runs, so that its size can be printed first.
  const Corpus& corpus = TheCorpus();
  std::printf("corpus: %d files, %zu lines, %.1f MB in %s\n", kFiles, corpus.lines, corpus.bytes / 1e6,
              corpus.dir.c_str());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  // Linux gives ru_maxrss in KiB. The peak covers the whole process, including the writing of the
  // corpus.
  std::printf("peak resident set of this process: %.1f MB\n", u.ru_maxrss / 1024.0);
  fs::remove_all(corpus.dir);
  // The log must let go of devnull before it is closed, or a later message would go to a closed
  // stream.
  base::Log().SetOutput(stderr);
  std::fclose(devnull);
  return 0;
}
