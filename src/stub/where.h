// Conditions of "@Query", "@QueryRow", "@Update" and "@Delete" lines turned
// into SQL text and parameter lists.
#pragma once

#include <string>

#include "model/records.h"

namespace stub {

// The SQL condition of the tag's "where" items, joined by " AND ": each
// comparison as "`column` op ?", connectives in upper case. A name that is
// no attribute becomes a column through its snake form.
std::string WhereSQL(const model::AttributeCollection& attributes, const model::Tag& tag);

// (name, compared token) for each comparison of the tag's "where" items: a
// "?" makes the attribute a parameter, anything else is a constant.
model::ValueCollection WhereVals(const model::AttributeCollection& attributes, const model::Tag& tag);

}  // namespace stub
