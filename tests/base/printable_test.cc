/*
 * Runs base::Printable over a shared table whose rows hold an input, a tab and the expected
 * output. Unhex turns the input cell into raw bytes first, while the expected cell is compared as
 * written.
 */
#include "base/printable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/process.h"

namespace {

// Each \xNN of a table cell as its byte.
std::string Unhex(const std::string& cell) {
  std::string out;
  for (size_t i = 0; i < cell.size(); ++i) {
    // An escape cut short at the end of the cell is kept as plain text; "\x41b" becomes "Ab".
    if (cell.compare(i, 2, "\\x") == 0 && i + 4 <= cell.size()) {
      out += static_cast<char>(std::stoi(cell.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += cell[i];
    }
  }
  return out;
}

// The table is shared with the tests of the Go framework's utils.Printable.
TEST(Printable, EscapesWhatCouldForgeOrHideALogLine) {
  std::istringstream table(
      testing_support::ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/framework/utils/testdata/printable.tsv"));
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    ++rows;
    const std::string text = Unhex(line.substr(0, tab));
    const std::string want = line.substr(tab + 1);
    EXPECT_EQ(base::Printable(text), want) << line;
    // Output must pass through unchanged, so escaping twice does no harm.
    EXPECT_EQ(base::Printable(want), want) << "escapes what it wrote: " << line;
  }
  // Without this a table with no rows would pass.
  EXPECT_GT(rows, 0);
}

}  // namespace
