/*
 * Maps a model field type to a column type in two steps: DataType strips a pointer star and picks
 * the driver, then mysqlDataType looks the rest up in a fixed table.
 */
#include "helper/data_type.h"

namespace helper {

base::Result<std::string> DataType(std::string_view fieldType, std::string_view driver) {
  // Only one star goes: "**int" becomes "*int", which the table lacks, so it ends in an error.
  if (fieldType.starts_with('*')) fieldType.remove_prefix(1);
  if (driver == "mysql") return mysqlDataType(fieldType);
  return base::Errorf("driver '{}' not supported", driver);
}

base::Result<std::string> mysqlDataType(std::string_view fieldType) {
  struct Entry {
    std::string_view field, column;
  };
  // Aliases such as byte and uint8 need a row each, because the match is on spelling.
  static constexpr Entry kTypes[] = {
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
      {"time.Time", "timestamp"},
  };
  for (const Entry& e : kTypes)
    if (e.field == fieldType) return std::string(e.column);
  return base::Errorf("'{}' not supported", fieldType);
}

}  // namespace helper
