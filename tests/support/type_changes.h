// The table of column type changes in tests/stub/testdata/type_changes.tsv:
// the migration planner's tests check the conditions it writes, the schema
// tests run each one on the server.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace testing_support {

// Rows of three cells: the live type, the model's type, the condition.
inline std::vector<std::vector<std::string>> TypeChanges() {
  std::istringstream table(ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/tests/stub/testdata/type_changes.tsv"));
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    for (size_t start = 0;;) {
      const size_t tab = line.find('\t', start);
      cells.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    cells.resize(3);
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace testing_support
