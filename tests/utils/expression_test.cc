#include "utils/expression.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/process.h"

namespace {

using V = std::vector<std::string>;

// The callback's calls as "name|op|value".
V Calls(std::string_view expression) {
  V out;
  utils::Where(expression, [&](std::string_view n, std::string_view op, std::string_view v) {
    out.push_back(std::string(n) + "|" + std::string(op) + "|" + std::string(v));
  });
  return out;
}

TEST(Where, WalksComparisonsAndConnectives) {
  EXPECT_EQ(Calls("Status = 1 and (Name = ? or Email = ?)"),
            (V{"Status|=|1", "and||", "(||", "Name|=|?", "or||", "Email|=|?", ")||"}));
  EXPECT_EQ(Calls("NOT deleted = 1"), (V{"NOT||", "deleted|=|1"}));
  EXPECT_EQ(Calls("a <= 1 AND b <> 2 Or c >= 3"), (V{"a|<=|1", "AND||", "b|<>|2", "Or||", "c|>=|3"}));
  EXPECT_EQ(Calls("name = 'x y' and t = \"it's\""), (V{"name|=|x y", "and||", "t|=|it's"}));
  EXPECT_EQ(Calls("a=?"), V{});                      // operators need blanks
  EXPECT_EQ(Calls("a like ? and b != 1"), (V{"and||"}));  // unknown operators drop the comparison
  EXPECT_EQ(Calls("a = "), (V{"a|=|"}));            // a missing value is empty
  EXPECT_EQ(Calls("a = 1 = 2"), (V{"a|=|1", "a|=|2"}));  // the name is remembered
  EXPECT_EQ(Calls(""), V{});
  EXPECT_EQ(utils::whereParse("f(a)='b c'\t\"d\""), (V{"f", "(", "a", ")", "=", "b c", "d"}));
}

// The table of orderings is shared with the tests of the Go framework's
// utils package.
TEST(SqlOrderBy, WritesTheWholeOrderingOrNothing) {
  utils::OrderResolver resolve = [](std::string_view key) -> base::Result<utils::OrderKey> {
    if (key == "createdAt") return utils::OrderKey{"created_at", "CreatedAt", "*time.Time"};
    if (key == "id") return utils::OrderKey{"id", "ID", "uint64"};
    return base::Errorf("'{}' not exists", key);
  };
  std::istringstream table(
      testing_support::ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/framework/utils/testdata/orderby.tsv"));
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> c;
    for (size_t start = 0;;) {
      size_t tab = line.find('\t', start);
      c.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    ASSERT_EQ(c.size(), 3u) << line;
    ++rows;
    SCOPED_TRACE(c[0]);
    std::string out = "ORDER BY ";
    base::Error err = utils::SqlOrderBy(c[0], out, c[1], resolve);
    if (c[2] == "invalid") {
      EXPECT_EQ(err.message(), "invalid orderBy");
      EXPECT_EQ(out, "ORDER BY ");
    } else {
      EXPECT_FALSE(err) << err.message();
      EXPECT_EQ(out, "ORDER BY " + c[2]);
    }
  }
  EXPECT_GT(rows, 0);
  EXPECT_EQ(utils::orderByParse("a,b  c\td,"), (V{"a", ",", "b", "c", "d", ","}));
}

// Drives the splitter over a whole text, as a scanner would.
V Split(std::string_view text) {
  V out;
  while (true) {
    utils::SplitResult r = utils::MySQLSplit(text, false);
    if (!r.token) r = utils::MySQLSplit(text, true);
    out.emplace_back(*r.token);
    if (r.final) return out;
    text.remove_prefix(r.advance);
  }
}

TEST(MySQLSplit, CutsAtSemicolonsOutsideQuotes) {
  EXPECT_EQ(Split("insert into t values ('a;b'); select 1;"), (V{"insert into t values ('a;b')", " select 1", ""}));
  EXPECT_EQ(Split("select \"x;y\";select 'it\\'s;'; x"), (V{"select \"x;y\"", "select 'it\\'s;'", " x"}));
  EXPECT_EQ(Split("select '\"'; select \"'\";"), (V{"select '\"'", " select \"'\"", ""}));
  // An escaped backslash does not escape the quote after it.
  EXPECT_EQ(Split("insert into t values ('C:\\\\'); select 2;"), (V{"insert into t values ('C:\\\\')", " select 2", ""}));
  // An unclosed quote makes the rest one statement.
  EXPECT_EQ(Split("select 'open; select 2;"), (V{"select 'open; select 2;"}));
  // A quote at the very start of the data toggles nothing.
  EXPECT_EQ(Split("'a;b'"), (V{"'a", "b'"}));

  utils::SplitResult more = utils::MySQLSplit("select 1", false);
  EXPECT_FALSE(more.token.has_value());
  EXPECT_EQ(more.advance, 0u);
}

// Comments as MySQL reads them: their semicolons and quotes do not count.
TEST(MySQLSplit, PassesOverComments) {
  const std::pair<std::string_view, V> cases[] = {
      {"select 1; -- a;b\nselect 2;", {"select 1", " -- a;b\nselect 2", ""}},
      {"select 1 # it's; here\n;", {"select 1 # it's; here\n", ""}},
      {"select /* a;b */ 1; select 2", {"select /* a;b */ 1", " select 2"}},
      {"/*!40101 SET NAMES utf8; */;select 1", {"/*!40101 SET NAMES utf8; */", "select 1"}},
      {"select 1\t--\t;\n;", {"select 1\t--\t;\n", ""}},
      // Dashes without a blank after them are arithmetic, not a comment.
      {"select 1--1; select 2", {"select 1--1", " select 2"}},
      // Comment marks inside quotes are text.
      {"select '-- x;'; select '/*'; select 3", {"select '-- x;'", " select '/*'", " select 3"}},
      // An unclosed comment runs to the end.
      {"select 1 /* a; b", {"select 1 /* a; b"}},
      {"select 1 -- a; b", {"select 1 -- a; b"}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(Split(text), want) << text;

  // A comment the data may not have ended yet asks for more.
  for (std::string_view part : {"select 1 -- a;", "select 1 /* a;", "select 1 -", "select 1 --", "select 1 /"}) {
    EXPECT_FALSE(utils::MySQLSplit(part, false).token.has_value()) << part;
  }
}

TEST(MySQLEmpty, OnlyBlanksAndCommentsAreEmpty) {
  for (std::string_view empty : {"", " \n\t", "-- end", "\n# note\n/* x; */ ", "--\n"}) {
    EXPECT_TRUE(utils::MySQLEmpty(empty)) << empty;
  }
  for (std::string_view statement : {"select 1", "-- a\nselect 1", "/*!40101 SET NAMES utf8 */", "--x"}) {
    EXPECT_FALSE(utils::MySQLEmpty(statement)) << statement;
  }
}

}  // namespace
