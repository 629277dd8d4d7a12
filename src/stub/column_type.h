// Column types as the server stores them. One type has many spellings
// ("int" and "int(11)", "bool" and "tinyint(1)", "numeric" and
// "decimal(10,0)"), and servers report them differently: MariaDB adds
// integer display widths, MySQL 8 drops them (but for tinyint(1)), both say
// utf8mb3 for utf8. A migration compares the canonical forms, so a type
// written one way in a model and reported another way by the server is no
// change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stub {

struct ColumnType {
  std::string name;               // canonical base name: "int", "varchar", "decimal", "enum"
  std::vector<std::string> args;  // "64"; "10", "2"; enum members as quoted literals
  bool isUnsigned = false;
  bool zerofill = false;
  std::vector<std::string> extra;  // words this reader does not know, kept so they count
  std::string charset;             // empty when the text names none
  std::string collation;           // empty when the text names none

  // The canonical text without character set and collation:
  // "decimal(10,2) unsigned".
  std::string Text() const;
};

// Reads a type as a model or the server writes it; letter case and blanks
// do not matter outside quoted enum members.
ColumnType ParseColumnType(std::string_view text);

// The type of a column whose reported type is `text` and whose character
// set and collation the server reports separately (empty for types without).
ColumnType ReportedColumnType(std::string_view text, std::string_view charset, std::string_view collation);

// True when both name the same stored type. Character sets and collations
// count only where both sides name one: a model that names none takes the
// table's.
bool SameColumnType(const ColumnType& a, const ColumnType& b);

}  // namespace stub
