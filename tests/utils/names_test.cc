/*
 * Checks the conversions between name forms: snake, kebab, camel, studly, title and plural, plus
 * the quoting of strings. Most expectations come from a tab-separated table read at run time; the
 * other tests add cases for separators, plural endings and quotes.
 */
#include "utils/names.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

using namespace utils;

// The table of name forms is shared with the tests of the Go framework's
// utils package.
TEST(Names, WorkedForms) {
  std::istringstream table(
      testing_support::ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/framework/utils/testdata/names.tsv"));
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> c;
    // Splits at tabs: "a\tb" gives "a", then start moves to 2 and the rest, "b", ends the loop.
    // Adjacent tabs yield an empty column.
    for (size_t start = 0;;) {
      size_t tab = line.find('\t', start);
      c.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    // The checks below index up to c[7], so a short row must stop the test here.
    ASSERT_EQ(c.size(), 8u) << line;
    ++rows;
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(MakeSnake(c[0]), c[1]);
    EXPECT_EQ(MakeKebab(c[0]), c[2]);
    EXPECT_EQ(MakeCamel(c[0]), c[3]);
    EXPECT_EQ(MakeStudly(c[0]), c[4]);
    EXPECT_EQ(MakeTitle(c[0]), c[5]);
    EXPECT_EQ(MakePlural(c[0]), c[6]);
    EXPECT_EQ(MakePlural(MakeCamel(c[0])), c[7]);
  }
  // A table with nothing but comments would otherwise pass unnoticed.
  EXPECT_GT(rows, 0);
  for (std::string form : {MakeSnake(""), MakeKebab(""), MakeCamel(""), MakeStudly(""), MakeTitle(""),
                           MakePlural("")}) {
    EXPECT_EQ(form, "");
  }
}

TEST(Names, SeparatorsAreInterchangeable) {
  for (const char* in : {"user role", "user-role", "user_role", "userRole", " user\t_role-", "user__role"}) {
    SCOPED_TRACE(in);
    EXPECT_EQ(MakeSnake(in), "user_role");
    EXPECT_EQ(MakeKebab(in), "user-role");
    EXPECT_EQ(MakeCamel(in), "userRole");
    EXPECT_EQ(MakeStudly(in), "UserRole");
  }
}

TEST(Names, PluralIsSuffixBasedAndCaseSensitive) {
  // "Party" changes its y after a consonant, "Day" keeps it after a vowel. Capital endings match
  // no special rule and just get an s.
  struct { const char *in, *want; } cases[] = {
      {"BOX", "BOXs"}, {"Box", "Boxes"}, {"Day", "Days"}, {"y", "y"}, {"Dish", "Dishes"},
      {"Fizz", "Fizzes"}, {"Party", "Parties"}, {"CITY", "CITYs"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakePlural(c.in), c.want) << c.in;
}

TEST(Names, SafeStringDoublesSingleQuotes) {
  EXPECT_EQ(MakeSafeString("it's"), "it''s");
  EXPECT_EQ(MakeSafeString("''"), "''''");
  EXPECT_EQ(MakeSafeString("plain"), "plain");
}

}  // namespace
