/*
 * Checks how column types written in a model are matched with those a live server reports, and
 * what changing one type into another costs. ParseColumnType and ReportedColumnType both yield
 * ColumnType values, the second with the character set and collation that the server keeps beside
 * the type. SameColumnType tells whether two types differ, TypeChangeLoss which rows would lose
 * values in a change, and InstantTypeChange whether the stored rows can keep their format.
 */
#include "stub/column_type.h"

#include <gtest/gtest.h>

#include "stub/type_change.h"
#include "support/type_changes.h"

namespace {

using stub::ParseColumnType;
using testing_support::TypeChanges;
using stub::ReportedColumnType;
using stub::SameColumnType;

// Spellings count as one type once aliases and defaults are filled in: a bare decimal is
// decimal(10,0), and float(30) is double because a precision above 24 needs eight bytes, while
// float(10) stays float. If a pair here compared as different, a table already up to date would be
// altered again.
TEST(ColumnType, OneTypeInTheFormsServersReportIt) {
  // As a model writes it, as MariaDB 10.11 reports it, as MySQL 8 does.
  struct Case {
    const char *model, *mariadb, *mysql8;
  } cases[] = {
      {"smallint", "smallint(6)", "smallint"},
      {"int(10)", "int(11)", "int"},
      {"INT UNSIGNED", "int(10) unsigned", "int unsigned"},
      {"integer", "int(11)", "int"},
      {"int signed", "int(11)", "int"},
      {"bool", "tinyint(1)", "tinyint(1)"},
      {"boolean", "tinyint(1)", "tinyint(1)"},
      {"tinyint(3) unsigned", "tinyint(3) unsigned", "tinyint unsigned"},
      {"bigint(20) unsigned", "bigint(20) unsigned", "bigint unsigned"},
      {"int(10) zerofill", "int(10) unsigned zerofill", "int(10) unsigned zerofill"},
      {"decimal", "decimal(10,0)", "decimal(10,0)"},
      {"numeric(10, 2)", "decimal(10,2)", "decimal(10,2)"},
      {"dec(5)", "decimal(5,0)", "decimal(5,0)"},
      {"real", "double", "double"},
      {"double precision", "double", "double"},
      {"float(30)", "double", "double"},
      {"float(10)", "float", "float"},
      {"char", "char(1)", "char(1)"},
      {"character varying(9)", "varchar(9)", "varchar(9)"},
      {"bit", "bit(1)", "bit(1)"},
      {"year", "year(4)", "year"},
      {"datetime(0)", "datetime", "datetime"},
      {"json", "longtext", "json"},
      {"enum('a', 'b')", "enum('a','b')", "enum('a','b')"},
      {"enum(\"it's\", 'x,y')", "enum('it''s','x,y')", "enum('it''s','x,y')"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SameColumnType(ParseColumnType(c.model), ParseColumnType(c.mariadb))) << c.model << " / " << c.mariadb;
    EXPECT_TRUE(SameColumnType(ParseColumnType(c.model), ParseColumnType(c.mysql8))) << c.model << " / " << c.mysql8;
  }

  // Near misses that must stay distinct. Display width is ignored for int, yet tinyint(1) is kept
  // apart from tinyint(4), and enum labels count by order and by case.
  const char* different[][2] = {
      {"int", "bigint(20)"},          {"tinyint(1)", "tinyint(4)"},       {"int unsigned", "int(11)"},
      {"varchar(64)", "varchar(65)"}, {"enum('a','b')", "enum('b','a')"}, {"enum('a')", "enum('A')"},
      {"decimal(10,2)", "decimal"},   {"float", "double"},                {"datetime(3)", "datetime"},
      {"char(36)", "varchar(36)"},    {"varchar(9) binary", "varchar(9)"},
  };
  for (const auto& pair : different) {
    EXPECT_FALSE(SameColumnType(ParseColumnType(pair[0]), ParseColumnType(pair[1]))) << pair[0] << " / " << pair[1];
  }
}

// The model's type goes first and the live one second, and the order matters: a character set or
// collation missing from the first argument accepts whatever the column has, while one that is
// named must match, ignoring case.
TEST(ColumnType, CharacterSetsCountWhereTheModelNamesOne) {
  const stub::ColumnType live = ReportedColumnType("varchar(64)", "latin1", "latin1_swedish_ci");
  EXPECT_TRUE(SameColumnType(ParseColumnType("varchar(64)"), live));
  EXPECT_TRUE(SameColumnType(ParseColumnType("varchar(64) CHARACTER SET latin1"), live));
  EXPECT_TRUE(SameColumnType(ParseColumnType("varchar(64) charset LATIN1 collate latin1_swedish_ci"), live));
  EXPECT_FALSE(SameColumnType(ParseColumnType("varchar(64) CHARACTER SET utf8mb4"), live));
  EXPECT_FALSE(SameColumnType(ParseColumnType("varchar(64) COLLATE latin1_bin"), live));
  // utf8 is the server's utf8mb3.
  EXPECT_TRUE(SameColumnType(ParseColumnType("char(36) CHARACTER SET utf8 COLLATE utf8_general_ci"),
                             ReportedColumnType("char(36)", "utf8mb3", "utf8mb3_general_ci")));
}

// Entries of the shared table hold the old type, the new type and the SQL condition that picks the
// rows losing values, where an empty condition stands for a change without loss.
TEST(TypeChange, RowsThatLoseValuesAndChangesThatLoseNone) {
  int rows = 0;
  for (const std::vector<std::string>& c : TypeChanges()) {
    ++rows;
    std::optional<stub::ValueLoss> loss = stub::TypeChangeLoss("`c`", ParseColumnType(c[0]), ParseColumnType(c[1]));
    EXPECT_EQ(loss ? loss->condition : "", c[2]) << c[0] << " to " << c[1];
  }
  // An empty table would pass the loop without checking anything, so it counts as a failure.
  EXPECT_GT(rows, 0);

  // Text into a character set that cannot hold every character.
  const stub::ColumnType utf8mb4 = ReportedColumnType("varchar(20)", "utf8mb4", "utf8mb4_general_ci");
  const stub::ColumnType latin1 = ReportedColumnType("varchar(20)", "latin1", "latin1_swedish_ci");
  EXPECT_TRUE(stub::TypeChangeLoss("`c`", utf8mb4, ParseColumnType("varchar(20) CHARACTER SET latin1")));
  EXPECT_FALSE(stub::TypeChangeLoss("`c`", latin1, ParseColumnType("varchar(20) CHARACTER SET utf8mb4")));
  // The new type names no character set, so the loss comes from length alone: 20 characters cut to
  // 9.
  EXPECT_EQ(stub::TypeChangeLoss("`c`", utf8mb4, ParseColumnType("varchar(9)"))->rows, "longer than 9 characters");
}

TEST(TypeChange, InstantOnlyWhereRowsKeepTheirFormat) {
  // utf8mb4 takes up to four bytes a character, so varchar(20) counts as 80 bytes and varchar(64)
  // as 256, the first length past the one-byte limit.
  auto utf8mb4 = [](const char* type) { return ReportedColumnType(type, "utf8mb4", "utf8mb4_general_ci"); };
  struct Case {
    stub::ColumnType from;
    const char* to;
    bool instant;
  } cases[] = {
      // As MariaDB 10.11 takes them: a value's length takes one byte while
      // the column holds at most 255 bytes or the value is under 128.
      {utf8mb4("varchar(20)"), "varchar(60)", true},     // 80 bytes to 240
      {utf8mb4("varchar(31)"), "varchar(300)", true},    // 124 bytes to 1200
      {utf8mb4("varchar(32)"), "varchar(300)", false},   // 128 bytes to 1200
      {utf8mb4("varchar(60)"), "varchar(70)", false},    // 240 bytes to 280
      {utf8mb4("varchar(300)"), "varchar(400)", true},   // two length bytes before and after
      {utf8mb4("varchar(60)"), "varchar(20)", false},
      {ReportedColumnType("varchar(127)", "latin1", "latin1_swedish_ci"), "varchar(300)", true},
      {ReportedColumnType("varchar(128)", "latin1", "latin1_swedish_ci"), "varchar(300)", false},
      {utf8mb4("varchar(20)"), "varchar(60) CHARACTER SET latin1", false},
      {ParseColumnType("varbinary(255)"), "varbinary(256)", false},
      {ParseColumnType("enum('a')"), "enum('a','b')", true},
      {ParseColumnType("enum('a','b')"), "enum('b','a','c')", false},
      {ParseColumnType("int"), "bigint", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stub::InstantTypeChange(c.from, ParseColumnType(c.to)), c.instant) << c.from.Text() << " to " << c.to;
  }
}

}  // namespace
