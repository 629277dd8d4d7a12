/*
 * Runs checkOrigin over a table of origins, each row once with a domain configured and once
 * without, then records the headers Cors hands to its setter for admitted and refused origins.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "middleware/middleware.h"
#include "support/process.h"

namespace middleware {
namespace {

// The cases are shared with the tests of the Go framework's CheckOrigin.
TEST(CheckOrigin, AdmitsHttpOriginsOfTheDomainItsSubdomainsAndTheDevelopmentServer) {
  std::istringstream table(
      testing_support::ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/framework/web/testdata/origins.tsv"));
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> c;
    // Splits at tabs and keeps empty columns. For the last column `tab` is npos, and the huge
    // count it yields makes substr take the rest of the line.
    for (size_t start = 0;;) {
      size_t tab = line.find('\t', start);
      c.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    ASSERT_EQ(c.size(), 3u) << line;
    ++rows;
    EXPECT_EQ(checkOrigin(c[0], "example.com"), c[1] == "yes") << c[0];
    EXPECT_EQ(checkOrigin(c[0], ""), c[2] == "yes") << c[0] << " with no domain";
  }
  // Without this, a table with no usable rows would pass unchecked.
  EXPECT_GT(rows, 0);
}

TEST(Cors, AnswersThePreflightOfAnAdmittedOriginOnly) {
  std::vector<std::pair<std::string, std::string>> set;
  auto setter = [&](std::string_view k, std::string_view v) { set.emplace_back(k, v); };
  // No domain is configured here: every http(s) origin is admitted.
  Cors(setter, "https://app.example.com", {"GET", "OPTIONS", "POST"});
  EXPECT_EQ(set, (std::vector<std::pair<std::string, std::string>>{
                     {"Access-Control-Allow-Origin", "https://app.example.com"},
                     {"Access-Control-Allow-Methods", "GET, OPTIONS, POST"},
                     {"Access-Control-Allow-Headers", "Accept, Authorization, Content-Type, Attrs"},
                     {"Access-Control-Max-Age", "86400"},
                     {"Vary", "Accept-Encoding, Origin"},
                 }));
  set.clear();
  // With no methods the Access-Control-Allow-Methods header is left out, so four headers remain
  // and Allow-Headers moves up to index 1.
  Cors(setter, "https://app.example.com", {});
  ASSERT_EQ(set.size(), 4u);
  EXPECT_EQ(set[1].first, "Access-Control-Allow-Headers");
  for (const char* refused : {"null", "file://", "javascript://example.com"}) {
    // The setter only appends, so leftovers of an earlier call would hide whether this one set
    // anything.
    set.clear();
    Cors(setter, refused, {"DELETE", "GET", "OPTIONS"});
    EXPECT_TRUE(set.empty()) << refused;
  }
}

}  // namespace
}  // namespace middleware
