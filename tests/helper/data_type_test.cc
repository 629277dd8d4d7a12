/*
 * Checks the table that turns Go field types into MySQL column types, and the errors for types and
 * drivers it does not know. Both arguments are matched exactly, including case.
 */
#include "helper/data_type.h"

#include <gtest/gtest.h>

namespace {

TEST(DataType, FieldTypesMapToMysqlColumnTypes) {
  // Several Go types share a column type, such as byte with uint8 and rune with int32, and a
  // pointer maps to the same column as the type it points to.
  struct Case {
    const char* field;
    const char* column;
  } cases[] = {
      {"bool", "tinyint(1)"},
      {"byte", "tinyint(3) unsigned"},
      {"uint8", "tinyint(3) unsigned"},
      {"int8", "tinyint(3)"},
      {"int16", "smallint(5)"},
      {"uint16", "smallint(5) unsigned"},
      {"int", "int(10)"},
      {"int32", "int(10)"},
      {"rune", "int(10)"},
      {"uint", "int(10) unsigned"},
      {"uint32", "int(10) unsigned"},
      {"int64", "bigint(20)"},
      {"uint64", "bigint(20) unsigned"},
      {"float32", "float"},
      {"float64", "decimal(10,2)"},
      {"string", "varchar(255)"},
      {"*string", "varchar(255)"},
      {"time.Time", "timestamp"},
      {"*time.Time", "timestamp"},
  };
  for (const Case& c : cases) {
    base::Result<std::string> t = helper::DataType(c.field, "mysql");
    // Stops before the result is dereferenced, and names the field type that failed.
    ASSERT_TRUE(t.ok()) << c.field;
    EXPECT_EQ(*t, c.column) << c.field;
  }
}

TEST(DataType, UnknownTypesAndDriversFail) {
  struct Case {
    const char* field;
    const char* driver;
    // The message quotes the type as it stands after one leading "*" has been removed, and the
    // driver exactly as passed.
    const char* message;
  } cases[] = {
      {"[]byte", "mysql", "'[]byte' not supported"},
      {"**int", "mysql", "'*int' not supported"},  // only one "*" is removed
      {"Int", "mysql", "'Int' not supported"},
      {"int", "postgres", "driver 'postgres' not supported"},
      {"string", "MySQL", "driver 'MySQL' not supported"},
  };
  for (const Case& c : cases) EXPECT_EQ(helper::DataType(c.field, c.driver).error().message(), c.message);
}

}  // namespace
