// The annotation names of the model language and their fixed positions. A
// tag stores the position of the annotation its comment line names.
#pragma once

#include <array>
#include <string_view>

namespace model {

enum Annotation : int {
  kNoAnnotation = -1,
  kEntity = 0,
  kPrimaryKey = 1,
  kRef = 2,
  kName = 3,
  kColumn = 4,
  kDataType = 5,
  kDefautValue = 6,
  kAutoIncrement = 7,
  kIgnore = 8,
  kComment = 9,
  kIndex = 10,
  kUnique = 11,
  kCreate = 12,
  kUpdate = 13,
  kDelete = 14,
  kQuery = 15,
  kQueryRow = 16,
  kOmit = 17,
  kRenamedFrom = 18,
};

inline constexpr std::array<std::string_view, 19> kAnnotationNames = {
    "@Entity", "@PrimaryKey", "@Ref",    "@Name",   "@Column", "@DataType", "@DefautValue", "@AutoIncrement", "@Ignore",
    "@Comment", "@Index",     "@Unique", "@Create", "@Update", "@Delete",   "@Query",       "@QueryRow",      "@Omit",
    "@RenamedFrom",
};

// Position of an annotation name (exact, case-sensitive), or kNoAnnotation.
int AnnotationPosition(std::string_view name);

// Name at a position; empty for kNoAnnotation or out of range.
std::string_view AnnotationName(int position);

}  // namespace model
