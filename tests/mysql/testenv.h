// Access to the throwaway MariaDB server of the test command.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace mysqltest {

inline std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// True when the server's variables are present; otherwise the test is
// skipped, or fails when the server is required.
inline bool HaveServer() { return !Env("FWK_TEST_MYSQL_PORT").empty(); }

#define REQUIRE_MYSQL()                                                   \
  do {                                                                    \
    if (!::mysqltest::HaveServer()) {                                     \
      if (::mysqltest::Env("FWK_TEST_REQUIRE_MYSQL") == "1")              \
        FAIL() << "FWK_TEST_MYSQL_* variables missing";                   \
      GTEST_SKIP() << "no test MySQL server";                             \
    }                                                                     \
  } while (0)

inline std::string TCPAddr() {
  return Env("FWK_TEST_MYSQL_HOST") + ":" + Env("FWK_TEST_MYSQL_PORT");
}

// "user:password@tcp(host:port)/db?params" for root.
inline std::string RootDSN(const std::string& db = "", const std::string& params = "") {
  std::string dsn = Env("FWK_TEST_MYSQL_USER") + ":" + Env("FWK_TEST_MYSQL_PASSWORD") + "@tcp(" +
                    TCPAddr() + ")/" + db;
  if (!params.empty()) dsn += "?" + params;
  return dsn;
}

// A logger whose output the test can read.
class CapturedLog {
 public:
  CapturedLog() : file_(std::tmpfile()), logger_(file_, "[mysql] ", 0) {}
  ~CapturedLog() { std::fclose(file_); }
  base::Logger* logger() { return &logger_; }
  std::string Text() {
    std::fflush(file_);
    std::rewind(file_);
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) s.append(buf, n);
    return s;
  }

 private:
  std::FILE* file_;
  base::Logger logger_;
};

}  // namespace mysqltest
