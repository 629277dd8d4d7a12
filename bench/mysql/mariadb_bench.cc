// MariaDB's C connector on the same workloads as client_bench.cc, used as
// a black box through its public API.
#include <mysql.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_common.h"

namespace {

// Prints the connection's last error and returns 1, so a caller can report and leave in one
// statement.
int Fail(MYSQL* db, const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, mysql_error(db));
  return 1;
}

// Errors of prepared statement calls are read from the statement handle, not with mysql_error.
int StmtFail(MYSQL_STMT* st, const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, mysql_stmt_error(st));
  return 1;
}

}  // namespace

// Runs the same workloads in the same order over a single connection, with the timers placed as in
// the other client, so the report lines can be compared.
int main() {
  MYSQL* db = mysql_init(nullptr);
  unsigned int port = static_cast<unsigned>(std::atoi(bench::Env("FWK_TEST_MYSQL_PORT").c_str()));
  // The numeric address makes the library use TCP; "localhost" would select the Unix socket.
  if (!mysql_real_connect(db, "127.0.0.1", bench::Env("FWK_TEST_MYSQL_USER").c_str(),
                          bench::Env("FWK_TEST_MYSQL_PASSWORD").c_str(), "fwk_bench", port, nullptr, 0))
    return Fail(db, "connect");

  if (bench::Wanted("point")) {  // prepared point selects
    MYSQL_STMT* st = mysql_stmt_init(db);
    if (mysql_stmt_prepare(st, bench::kPointQuery, std::strlen(bench::kPointQuery))) return StmtFail(st, "prepare");
    long before = bench::RssKiB();
    // The statement is prepared once, before the timer starts.
    bench::Timer t;
    int64_t sum = 0;
    for (int i = 0; i < bench::kPointSelects; ++i) {
      long long param = i % 1000 + 1;
      // Zeroed because the library also reads members that are not set here.
      MYSQL_BIND in{};
      in.buffer_type = MYSQL_TYPE_LONGLONG;
      in.buffer = &param;
      // The binding keeps a pointer to param, which is new in each turn, so it is bound again and
      // must live until the execute.
      mysql_stmt_bind_param(st, &in);
      if (mysql_stmt_execute(st)) return StmtFail(st, "execute");
      long long id = 0;
      char name[64];
      unsigned long name_len = 0;
      double val = 0;
      MYSQL_BIND out[3]{};
      out[0].buffer_type = MYSQL_TYPE_LONGLONG;
      out[0].buffer = &id;
      out[1].buffer_type = MYSQL_TYPE_STRING;
      out[1].buffer = name;
      out[1].buffer_length = sizeof name;
      // Receives the length of the value; the copy below uses it instead of looking for a
      // terminating zero.
      out[1].length = &name_len;
      out[2].buffer_type = MYSQL_TYPE_DOUBLE;
      out[2].buffer = &val;
      // Only registers the buffers; each fetch then fills them.
      mysql_stmt_bind_result(st, out);
      // Zero means a row was fetched. Any other result ends the loop, and a row lost that way
      // shows up in the sum check.
      while (mysql_stmt_fetch(st) == 0) {
        std::string copy(name, name_len);  // what a caller keeps
        sum += id;
      }
      // Ends this result before the statement is executed again.
      mysql_stmt_free_result(st);
    }
    bench::Report("mariadb", "prepared point select", bench::kPointSelects, t, before, bench::RssKiB());
    mysql_stmt_close(st);
    if (sum != bench::kPointIdSum) return bench::Wrong("mariadb", "sum of the selected ids", sum, bench::kPointIdSum);
  }
  if (bench::Wanted("stream")) {  // streaming, row by row
    long before = bench::RssKiB(), peak = before;
    bench::Timer t;
    if (mysql_query(db, bench::kStreamQuery)) return Fail(db, "query");
    // Rows are read from the server as they are fetched. mysql_store_result would first hold all
    // million in memory and spoil the memory figure. No other query can run on the connection
    // until the rows are read.
    MYSQL_RES* res = mysql_use_result(db);
    int n = 0;
    long long sum = 0;
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
      // The lengths belong to the current row only and must be asked for again after each fetch.
      unsigned long* lengths = mysql_fetch_lengths(res);
      // A plain query delivers its values as text, so the numbers are parsed here.
      long long id = std::strtoll(row[0], nullptr, 10);
      std::string name(row[1], lengths[1]);
      // Parsed although unused, so that this client also pays for producing a double.
      double val = std::strtod(row[2], nullptr);
      (void)val;
      sum += id;
      if (++n % 100000 == 0) peak = std::max(peak, bench::RssKiB());
    }
    mysql_free_result(res);
    // A null row means either the end or a failure; the error number tells which.
    if (mysql_errno(db)) return Fail(db, "fetch");
    bench::Report("mariadb", "stream 1M rows", n, t, before, std::max(peak, bench::RssKiB()));
    if (n != bench::kStreamRows) return bench::Wrong("mariadb", "streamed rows", n, bench::kStreamRows);
    if (sum != bench::kStreamIdSum) return bench::Wrong("mariadb", "sum of the streamed ids", sum, bench::kStreamIdSum);
  }
  if (bench::Wanted("insert")) {  // inserts in one transaction
    // Done before the timer and the transaction, so emptying the table is not measured.
    if (mysql_query(db, "TRUNCATE TABLE bench_insert")) return Fail(db, "truncate");
    long before = bench::RssKiB();
    bench::Timer t;
    if (mysql_query(db, "START TRANSACTION")) return Fail(db, "begin");
    MYSQL_STMT* st = mysql_stmt_init(db);
    if (mysql_stmt_prepare(st, bench::kInsert, std::strlen(bench::kInsert))) return StmtFail(st, "prepare");
    for (int i = 0; i < bench::kInserts; ++i) {
      long long id = i;
      std::string name = "name" + std::to_string(i);
      unsigned long name_len = name.size();
      double val = i * 1.5;
      // These point at locals of this turn, which stay alive until the execute below has sent
      // them.
      MYSQL_BIND in[3]{};
      in[0].buffer_type = MYSQL_TYPE_LONGLONG;
      in[0].buffer = &id;
      in[1].buffer_type = MYSQL_TYPE_STRING;
      in[1].buffer = name.data();
      in[1].buffer_length = name_len;
      in[1].length = &name_len;
      in[2].buffer_type = MYSQL_TYPE_DOUBLE;
      in[2].buffer = &val;
      mysql_stmt_bind_param(st, in);
      if (mysql_stmt_execute(st)) return StmtFail(st, "insert");
    }
    mysql_stmt_close(st);
    // Committed inside the timed span, since the cost of the commit is part of the workload.
    if (mysql_query(db, "COMMIT")) return Fail(db, "commit");
    bench::Report("mariadb", "inserts in one tx", bench::kInserts, t, before, bench::RssKiB());
    if (mysql_query(db, "SELECT COUNT(*) FROM bench_insert")) return Fail(db, "count");
    MYSQL_RES* res = mysql_store_result(db);
    MYSQL_ROW row = res ? mysql_fetch_row(res) : nullptr;
    // A missing result becomes -1, which can never equal the expected count.
    long long count = row && row[0] ? std::strtoll(row[0], nullptr, 10) : -1;
    if (res) mysql_free_result(res);
    if (count != bench::kInserts) return bench::Wrong("mariadb", "inserted rows", count, bench::kInserts);
  }
  mysql_close(db);
  return 0;
}
