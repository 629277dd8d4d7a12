// A second `db migrate` sends nothing, for every column type fwkgen writes
// for a field and the types models commonly name: the server reports each
// in a form of its own (display widths, aliases, character sets), and
// taking that for a change would alter the table on every run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db_fixture.h"
#include "support/type_changes.h"

namespace {

struct Field {
  const char* goType;
  const char* annotations;  // comment lines above the field, "" for none
};

const Field kFields[] = {
    // The types fwkgen gives fields without an annotation.
    {"bool", ""}, {"byte", ""}, {"uint8", ""}, {"int8", ""}, {"int16", ""}, {"uint16", ""}, {"int", ""},
    {"int32", ""}, {"rune", ""}, {"uint", ""}, {"uint32", ""}, {"int64", ""}, {"uint64", ""}, {"float32", ""},
    {"float64", ""}, {"string", ""}, {"time.Time", ""}, {"*string", ""}, {"*time.Time", ""}, {"*int64", ""},
    // Types models name.
    {"int", "@DataType mysql=smallint"},
    {"int", "@DataType int"},
    {"int", "@DataType mysql=\"int unsigned\""},
    {"int", "@DataType mysql=mediumint"},
    {"int", "@DataType integer"},
    {"int", "@DataType mysql=\"bigint unsigned\""},
    {"int", "@DataType mysql=\"int(10) unsigned zerofill\""},
    {"bool", "@DataType tinyint(1)"},
    {"bool", "@DataType mysql=boolean"},
    {"bool", "@DataType bit"},
    {"float64", "@DataType decimal"},
    {"float64", "@DataType numeric(12, 4)"},
    {"float64", "@DataType double"},
    {"float64", "@DataType real"},
    {"float64", "@DataType \"float(7,2)\""},
    {"string", "@DataType char"},
    {"string", "@DataType char(36)"},
    {"string", "@DataType VARCHAR(64)"},
    {"string", "@DataType text"},
    {"string", "@DataType mediumtext"},
    {"string", "@DataType longtext"},
    {"string", "@DataType json"},
    {"string", "@DataType \"enum('new', 'paid')\""},
    {"string", "@DataType \"set('a','b')\""},
    {"string", "@DataType mysql=\"varchar(32) CHARACTER SET latin1\""},
    {"string", "@DataType mysql=\"varchar(32) COLLATE utf8mb4_bin\""},
    {"string", "@DataType mysql=\"char(36) CHARACTER SET utf8 COLLATE utf8_general_ci\""},
    {"string", "@DataType binary(16)"},
    {"string", "@DataType varbinary(255)"},
    {"string", "@DataType blob"},
    {"int", "@DataType year"},
    {"time.Time", "@DataType date"},
    {"time.Time", "@DataType time"},
    {"time.Time", "@DataType datetime"},
    {"time.Time", "@DataType datetime(3)"},
    {"time.Time", "@DataType timestamp(6)"},
    // Defaults the server reports in forms of its own.
    {"int", "@DefautValue 0"},
    {"float64", "@DefautValue 0"},
    {"float32", "@DefautValue 1.5"},
    {"bool", "@DefautValue 1"},
    {"string", "@DefautValue \"it's\""},
    {"*time.Time", "@DataType datetime\n\t// @DefautValue 2024-01-01"},
    {"string", "@DataType \"enum('new', 'paid')\"\n\t// @DefautValue new"},
};

class MigrateTypes : public db_test::DbTest {};

TEST_F(MigrateTypes, ASecondMigrateSendsNothing) {
  std::string model = "package model\n\nimport \"time\"\n\n// @Entity tableName=\"every\"\ntype Every struct {\n"
                      "\t// @PrimaryKey\n\t// @AutoIncrement\n\tID uint64\n";
  for (size_t i = 0; i < std::size(kFields); ++i) {
    if (*kFields[i].annotations) model += std::string("\t// ") + kFields[i].annotations + "\n";
    model += "\tF" + std::to_string(i) + " " + kFields[i].goType + "\n";
  }
  model += "}\n";
  project_.Write("model/every.go", model);
  Db({"json"});
  Db({"migrate"});
  ASSERT_EQ(Tables(), std::vector<std::string>{"every"});

  testing_support::ProcessResult plan = project_.Fwkgen({"db", "plan"});
  EXPECT_EQ(plan.status, 0) << plan.err;
  EXPECT_EQ(plan.out, "-- nothing to change\n");
  testing_support::ProcessResult again = project_.Fwkgen({"db", "-v", "migrate"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "");
}

// The server takes every condition by which a plan counts the rows a type
// change would alter.
TEST_F(MigrateTypes, TheServerTakesEveryLossCondition) {
  int checked = 0;
  for (const std::vector<std::string>& change : testing_support::TypeChanges()) {
    if (change[2].empty()) continue;
    const std::string table = "t" + std::to_string(checked++);
    Admin("CREATE TABLE " + table + " (c " + change[0] + ")");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM " + table + " WHERE " + change[2]), std::vector<std::string>{"0"})
        << change[0] << " to " << change[1];
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
