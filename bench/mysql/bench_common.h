// Shared by both benchmark programs: timing, memory and the table set-up
// statements, so that both clients run the very same workloads.
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

constexpr int kPointSelects = 20000;
constexpr int kStreamRows = 1000000;
constexpr int kInserts = 20000;

// What each workload must have read or written; a run that did less work
// than it reports fails instead of showing a fast time.
constexpr int64_t kPointIdSum = int64_t{kPointSelects} / 1000 * (1000 * 1001 / 2);  // ids 1..1000, cycled
constexpr int64_t kStreamIdSum = int64_t{kStreamRows} * (kStreamRows + 1) / 2;

// Prints what is wrong and gives the exit status of a failed run.
inline int Wrong(const char* client, const char* what, long long got, long long want) {
  std::fprintf(stderr, "%s: %s is %lld, expected %lld\n", client, what, got, want);
  return 1;
}

inline const char* kPointQuery = "SELECT id, name, val FROM bench_point WHERE id = ?";
inline const char* kStreamQuery = "SELECT id, name, val FROM bench_stream";
inline const char* kInsert = "INSERT INTO bench_insert (id, name, val) VALUES (?, ?, ?)";

inline std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// FWK_BENCH_ONLY=point|stream|insert runs one workload (for profiling);
// unset runs all three.
inline bool Wanted(const char* workload) {
  std::string only = Env("FWK_BENCH_ONLY");
  return only.empty() || only == workload;
}

// Current resident set size in KiB (from /proc).
inline long RssKiB() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  long pages = 0, rss = 0;
  if (f) {
    if (std::fscanf(f, "%ld %ld", &pages, &rss) != 2) rss = 0;
    std::fclose(f);
  }
  return rss * 4;
}

// CPU seconds (user and system) this process has used.
inline double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Wall time and the client's own CPU time; the second shows the client's
// cost apart from the server's and from other load on the machine.
class Timer {
 public:
  Timer() : start_(std::chrono::steady_clock::now()), cpu_(CpuSeconds()) {}
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  double Cpu() const { return CpuSeconds() - cpu_; }

 private:
  std::chrono::steady_clock::time_point start_;
  double cpu_;
};

inline void Report(const char* client, const char* workload, int ops, const Timer& t,
                   long rss_before, long rss_peak) {
  double seconds = t.Seconds();
  std::printf("%-8s %-22s %8d ops %8.3f s %10.0f ops/s  cpu %6.3f s  rss %6ld KiB -> peak %6ld KiB\n",
              client, workload, ops, seconds, ops / seconds, t.Cpu(), rss_before, rss_peak);
  std::fflush(stdout);
}

}  // namespace bench
