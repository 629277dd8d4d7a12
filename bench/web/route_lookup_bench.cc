// Route lookup in a tree of realistic size: with and without parameters,
// counting heap allocations per lookup (expected: none). Each benchmark first
// checks that its path finds the route and parameters it should (or, for the
// miss, none) and fails the run when it does not.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "web/tree.h"

// Counted by the replacement operator new of alloc_count.cc.
extern long allocations;

namespace {

web::node& tree() {
  static web::node* root = [] {
    auto* n = new web::node;
    const char* paths[] = {
        "/", "/users", "/users/:id", "/users/:id/posts", "/users/:id/posts/:post",
        "/users/:id/followers", "/users/:id/following/:other", "/orgs/:org/repos",
        "/orgs/:org/members/:user", "/repos/:owner/:repo/issues", "/repos/:owner/:repo/issues/:number",
        "/repos/:owner/:repo/pulls/:number/files", "/gists/:id/star", "/search/repositories",
        "/search/users", "/static/*filepath", "/config/rbac/", "/config/rbac/user/right/",
        "/notifications/threads/:id/subscription", "/authorizations/:id",
    };
    for (const char* p : paths) n->addRoute(p, [](web::Ctx&) -> web::Reply { return {}; });
    return n;
  }();
  return *root;
}

bool failed = false;

// `expected` lists the parameters as "key=value" joined by ","; null means no
// route may match.
void lookup(benchmark::State& state, const char* path, bool withParams, const char* expected) {
  web::node& root = tree();
  web::Params params;
  params.reserve(4);
  auto supplier = [&]() -> web::Params* {
    params.clear();
    return &params;
  };
  {
    auto m = withParams ? root.getValue(path, supplier) : root.getValue(path);
    std::string got;
    if (m.params != nullptr) {
      for (const web::Param& p : *m.params) {
        got += (got.empty() ? "" : ",") + std::string(p.Key) + "=" + std::string(p.Value);
      }
    }
    if ((m.next != nullptr) != (expected != nullptr) || (expected != nullptr && got != expected)) {
      failed = true;
      state.SkipWithError((std::string(path) + ": wrong match, parameters \"" + got + "\"").c_str());
      return;
    }
  }
  long before = allocations;
  for (auto _ : state) {
    auto m = withParams ? root.getValue(path, supplier) : root.getValue(path);
    benchmark::DoNotOptimize(m);
  }
  state.counters["allocs_per_lookup"] =
      static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}

void BM_LookupTwoParams(benchmark::State& s) { lookup(s, "/users/12345/posts/678", true, "id=12345,post=678"); }
void BM_LookupThreeParams(benchmark::State& s) {
  lookup(s, "/repos/golang/go/issues/4242", true, "owner=golang,repo=go,number=4242");
}
void BM_LookupStatic(benchmark::State& s) { lookup(s, "/config/rbac/user/right/", true, ""); }
void BM_LookupCatchAll(benchmark::State& s) { lookup(s, "/static/js/app/main.js", true, "filepath=/js/app/main.js"); }
void BM_LookupMiss(benchmark::State& s) { lookup(s, "/nothing/here/at/all", true, nullptr); }
// Without a supplier the parameters are not collected: only the route counts.
void BM_LookupNoSupplier(benchmark::State& s) { lookup(s, "/users/12345/posts/678", false, ""); }

BENCHMARK(BM_LookupTwoParams);
BENCHMARK(BM_LookupThreeParams);
BENCHMARK(BM_LookupStatic);
BENCHMARK(BM_LookupCatchAll);
BENCHMARK(BM_LookupMiss);
BENCHMARK(BM_LookupNoSupplier);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return failed ? 1 : 0;
}
