// The C connector's side of bench/db_exec.sh: what `fwkgen db exec KEY`
// does, through MariaDB's C API used as a black box. Reads a file of SQL
// statements, one per line ending in ";", and runs them in one transaction.
//
//   mariadb_exec_peer FILE   (server and account from FWK_TEST_MYSQL_*)
#include <mysql.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "bench_common.h"

namespace {

int Fail(MYSQL* db, const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, mysql_error(db));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mariadb_exec_peer FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) return std::fprintf(stderr, "cannot read %s\n", argv[1]), 1;
  const std::string sql = text.str();

  MYSQL* db = mysql_init(nullptr);
  unsigned int port = static_cast<unsigned>(std::atoi(bench::Env("FWK_TEST_MYSQL_PORT").c_str()));
  if (!mysql_real_connect(db, "127.0.0.1", bench::Env("FWK_TEST_MYSQL_USER").c_str(),
                          bench::Env("FWK_TEST_MYSQL_PASSWORD").c_str(), "fwk_bench", port, nullptr, 0))
    return Fail(db, "connect");
  if (mysql_query(db, "START TRANSACTION")) return Fail(db, "begin");
  std::string_view rest = sql;
  while (!rest.empty()) {
    size_t end = rest.find(";\n");
    std::string_view statement = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
    if (statement.find_first_not_of(" \t\n") == std::string_view::npos) continue;
    if (mysql_real_query(db, statement.data(), statement.size())) return Fail(db, "exec");
  }
  if (mysql_commit(db)) return Fail(db, "commit");
  mysql_close(db);
  return 0;
}
