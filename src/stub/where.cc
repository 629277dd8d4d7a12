/*
 * Turns the "where" items of a tag into an SQL condition and the list of compared values. Both
 * functions walk the same items in the same order through utils::Where, so values can be matched
 * with placeholders.
 */
#include "stub/where.h"

#include <fmt/core.h>

#include "base/ascii.h"
#include "utils/expression.h"
#include "utils/names.h"

namespace stub {
namespace {

}  // namespace

std::string WhereSQL(const model::AttributeCollection& attributes, const model::Tag& tag) {
  std::string sql;
  bool first = true;
  for (const model::Value& item : tag.Values()) {
    if (item.Key != "where") continue;
    if (!first) sql += " AND ";
    first = false;
    // Called for brackets and connectives as well as comparisons, so the name decides which text
    // is added.
    utils::Where(item.Value, [&](std::string_view name, std::string_view op, std::string_view) {
      std::string word = base::AsciiLower(name);
      if (name == "(" || name == ")") {
        sql += name;
      } else if (word == "or" || word == "and" || word == "not") {
        sql += fmt::format(" {} ", word == "or" ? "OR" : word == "and" ? "AND" : "NOT");
      } else {
        int i = attributes.IndexOf(name);
        std::string column = i >= 0 ? attributes[i].ColumnName() : utils::MakeSnake(name);
        // Constants become placeholders too; their text is found only through WhereVals.
        sql += fmt::format("`{}` {} ?", column, op);
      }
    });
  }
  return sql;
}

model::ValueCollection WhereVals(const model::AttributeCollection&, const model::Tag& tag) {
  model::ValueCollection vals;
  for (const model::Value& item : tag.Values()) {
    if (item.Key != "where") continue;
    utils::Where(item.Value, [&](std::string_view name, std::string_view, std::string_view value) {
      // Entries without a compared token are left out of the list.
      if (!value.empty()) vals.Add(model::Value{std::string(name), std::string(value)});
    });
  }
  return vals;
}

}  // namespace stub
