// What changing a column's type does to the values it holds, and whether
// the server can do it without rewriting the table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stub/column_type.h"

namespace stub {

// The rows a change can alter: an SQL condition over the live column and
// how to say what they hold ("longer than 64 characters").
struct ValueLoss {
  std::string condition;
  std::string rows;
};

// Nothing when every value of `from` fits `to` unchanged; otherwise the
// rows whose values may be cut, rounded or refused. `column` is the live
// column's name as SQL (`name`).
std::optional<ValueLoss> TypeChangeLoss(std::string_view column, const ColumnType& from, const ColumnType& to);

// True when MariaDB changes `from` into `to` in its metadata alone: a
// varchar or varbinary widened while rows keep the length bytes they have,
// an enum that gains members at its end.
bool InstantTypeChange(const ColumnType& from, const ColumnType& to);

}  // namespace stub
