// Our client through the access layer: prepared point selects, one query
// streaming a million rows, inserts in one transaction. The tables are made
// by scripts/bench-mysql.
#include <string>

#include "bench_common.h"
#include "sqldb/db.h"

// Runs the wanted workloads one after another on one pool. Each prints its time first and then
// checks its result, so a wrong result still shows its report line but ends the run with status 1.
int main() {
  std::string dsn = bench::Env("FWK_TEST_MYSQL_USER") + ":" + bench::Env("FWK_TEST_MYSQL_PASSWORD") +
                    "@tcp(127.0.0.1:" + bench::Env("FWK_TEST_MYSQL_PORT") + ")/fwk_bench?" +
                    bench::Env("FWK_BENCH_DSN_PARAMS");
  auto db = sqldb::Open("mysql", dsn);
  if (!db.ok()) {
    std::fprintf(stderr, "open: %s\n", db.error().message().c_str());
    return 1;
  }
  // The first star takes the value out of the result, the second reaches the database object it
  // holds.
  auto& pool = **db;
  if (auto e = pool.Ping()) {
    std::fprintf(stderr, "ping: %s\n", e.message().c_str());
    return 1;
  }

  if (bench::Wanted("point")) {  // prepared point selects
    auto st = pool.Prepare(bench::kPointQuery);
    // The comma operator prints first and then makes 1 the exit status.
    if (!st.ok()) return std::fprintf(stderr, "%s\n", st.error().message().c_str()), 1;
    long before = bench::RssKiB();
    // Started after Prepare, so only the executions are timed.
    bench::Timer t;
    int64_t sum = 0;
    for (int i = 0; i < bench::kPointSelects; ++i) {
      int64_t id = 0;
      std::string name;
      double val = 0;
      // The ids run from 1 to 1000 and start over: 20,000 selects make 20 rounds of 500,500, a sum
      // of 10,010,000.
      auto e = st->QueryRow({i % 1000 + 1}).Scan(&id, &name, &val);
      if (e) return std::fprintf(stderr, "select: %s\n", e.message().c_str()), 1;
      sum += id;
    }
    bench::Report("ours", "prepared point select", bench::kPointSelects, t, before, bench::RssKiB());
    if (sum != bench::kPointIdSum) return bench::Wrong("ours", "sum of the selected ids", sum, bench::kPointIdSum);
  }
  if (bench::Wanted("stream")) {  // streaming
    long before = bench::RssKiB(), peak = before;
    // Started before the query, so the wait for the first row counts too.
    bench::Timer t;
    auto rows = pool.Query(bench::kStreamQuery);
    if (!rows.ok()) return std::fprintf(stderr, "%s\n", rows.error().message().c_str()), 1;
    int n = 0;
    int64_t id, sum = 0;
    std::string name;
    double val;
    // Next also ends the loop on a failure; only Err tells that from the end of the rows.
    while (rows->Next()) {
      if (auto e = rows->Scan(&id, &name, &val)) return std::fprintf(stderr, "%s\n", e.message().c_str()), 1;
      sum += id;
      // Memory is sampled every 100,000 rows, since reading /proc for each row would distort the
      // timing.
      if (++n % 100000 == 0) peak = std::max(peak, bench::RssKiB());
    }
    if (rows->Err()) return std::fprintf(stderr, "%s\n", rows->Err().message().c_str()), 1;
    bench::Report("ours", "stream 1M rows", n, t, before, std::max(peak, bench::RssKiB()));
    if (n != bench::kStreamRows) return bench::Wrong("ours", "streamed rows", n, bench::kStreamRows);
    // The count finds missing rows, the sum finds wrong ones: 1 to 1,000,000 add up to
    // 500,000,500,000.
    if (sum != bench::kStreamIdSum) return bench::Wrong("ours", "sum of the streamed ids", sum, bench::kStreamIdSum);
  }
  if (bench::Wanted("insert")) {  // inserts in one transaction
    // Emptied before the timer starts; the ids and the final count both rely on a table without
    // rows from an earlier run.
    if (auto r = pool.Exec("TRUNCATE TABLE bench_insert"); !r.ok()) return 1;
    long before = bench::RssKiB();
    // Begin, Prepare and Commit are all inside the timed span.
    bench::Timer t;
    auto tx = pool.Begin();
    if (!tx.ok()) return 1;
    auto st = tx->Prepare(bench::kInsert);
    if (!st.ok()) return std::fprintf(stderr, "%s\n", st.error().message().c_str()), 1;
    for (int i = 0; i < bench::kInserts; ++i) {
      // For i = 3 the row is (3, "name3", 4.5).
      auto r = st->Exec({i, "name" + std::to_string(i), i * 1.5});
      if (!r.ok()) return std::fprintf(stderr, "insert: %s\n", r.error().message().c_str()), 1;
    }
    st->Close();
    if (auto e = tx->Commit()) return std::fprintf(stderr, "commit: %s\n", e.message().c_str()), 1;
    bench::Report("ours", "inserts in one tx", bench::kInserts, t, before, bench::RssKiB());
    // Asked through the pool after the commit, outside the transaction and the timing.
    int64_t count = 0;
    if (auto e = pool.QueryRow("SELECT COUNT(*) FROM bench_insert").Scan(&count)) return 1;
    if (count != bench::kInserts) return bench::Wrong("ours", "inserted rows", count, bench::kInserts);
  }
  return 0;
}
