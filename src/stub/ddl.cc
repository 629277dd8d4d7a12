#include "stub/ddl.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascii.h"
#include "utils/sql_text.h"

namespace stub {
namespace {

using utils::SqlName;
using utils::SqlString;

// Types whose columns are written NULL explicitly when nullable, and whose
// defaults may carry a zero time of day.
bool IsDateType(std::string_view dataType) {
  const std::string t = base::AsciiLower(dataType);
  return t == "date" || t == "time" || t == "year" || t == "datetime" || t == "timestamp";
}

// "`a`, `b`"
template <typename C>
std::string NameList(const C& items) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += ", ";
    out += SqlName(item.ColumnName);
  }
  return out;
}

std::vector<std::string> ColumnNames(const model::ColumnCollection& columns) {
  std::vector<std::string> names;
  for (const model::Column& c : columns) names.push_back(c.ColumnName);
  return names;
}

std::string IndexColumns(const model::Index& index) { return NameList(index.Columns); }

std::string ForeignKeyText(const model::ForeignKey& f) {
  return SqlName(f.ForeignKeyName) + " FOREIGN KEY (" + SqlName(f.ColumnName) + ") REFERENCES " +
         SqlName(f.RefTableName) + " (" + SqlName(f.RefColumnName) + ")";
}

bool SameIndex(const model::Index& a, const model::Index& b) {
  if (a.Unique != b.Unique || a.Columns.size() != b.Columns.size()) return false;
  for (size_t i = 0; i < a.Columns.size(); ++i)
    if (a.Columns[i].ColumnName != b.Columns[i].ColumnName) return false;
  return true;
}

bool SameForeignKey(const model::ForeignKey& a, const model::ForeignKey& b) {
  return a.ColumnName == b.ColumnName && a.RefTableName == b.RefTableName && a.RefColumnName == b.RefColumnName;
}

// The server reports a column declared "bit" (by "@DataType", or for a Go
// bool by fwkgen before bools became tinyint(1)) as "bit(1)"; both name one
// type, and taking them for two would rebuild the
// table on every migration.
bool SameDataType(std::string_view a, std::string_view b) {
  auto canonical = [](std::string_view t) { return t == "bit(1)" ? std::string_view("bit") : t; };
  return canonical(a) == canonical(b);
}

// Types whose defaults the server reports in the column's own number form:
// '0' on a decimal(12,2) column reads back as 0.00.
bool IsNumberType(std::string_view dataType) {
  static const std::set<std::string, std::less<>> kTypes = {
      "tinyint", "smallint", "mediumint", "int", "integer", "bigint", "decimal",
      "numeric", "dec",      "fixed",     "float", "double", "real"};
  return kTypes.count(base::AsciiLower(dataType.substr(0, dataType.find_first_of("( ")))) > 0;
}

// A plain decimal number in one form: no sign on zero, no leading zeros,
// no trailing zeros in the fraction. Nothing for any other text.
std::optional<std::string> CanonicalNumber(std::string_view v) {
  bool negative = false;
  if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
    negative = v.front() == '-';
    v.remove_prefix(1);
  }
  const size_t dot = v.find('.');
  std::string_view whole = v.substr(0, dot);
  std::string_view fraction = dot == std::string_view::npos ? std::string_view() : v.substr(dot + 1);
  auto digits = [](std::string_view d) {
    return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if ((whole.empty() && fraction.empty()) || !digits(whole) || !digits(fraction)) return std::nullopt;
  while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  if (whole.empty() && fraction.empty()) return "0";
  std::string out = negative ? "-" : "";
  out += whole.empty() ? "0" : std::string(whole);
  if (!fraction.empty()) out += "." + std::string(fraction);
  return out;
}

std::string WithoutZeroTime(const std::string& value) {
  static constexpr std::string_view kZeroTime = " 00:00:00";
  if (value.size() >= 9 && value.ends_with(kZeroTime)) return value.substr(0, value.size() - kZeroTime.size());
  return value;
}

// The clauses of an ALTER TABLE, joined by ",\n".
class Clauses {
 public:
  void Add(const std::string& clause) {
    if (count_++ > 0) text_ += ",\n";
    text_ += clause;
  }
  int count() const { return count_; }
  const std::string& text() const { return text_; }

 private:
  int count_ = 0;
  std::string text_;
};

}  // namespace

void createColumn(const model::Column& column, std::string& out) {
  out += SqlName(column.ColumnName) + " " + column.DataType;
  if (column.NotNull) {
    out += " NOT NULL";
  } else if (IsDateType(column.DataType)) {
    out += " NULL";
  }
  if (column.AutoIncrement) out += " AUTO_INCREMENT";
  if (!column.DefaultValue.empty()) out += " DEFAULT " + SqlString(column.DefaultValue);
  if (!column.Comment.empty()) out += " COMMENT " + SqlString(column.Comment);
}

void createPrimaryKeys(const model::ColumnCollection& columns, std::string& out) {
  if (columns.empty()) return;
  out += ",\n  PRIMARY KEY (" + NameList(columns) + ")";
}

void createIndexes(const model::IndexCollection& indexes, std::string& out) {
  for (const model::Index& index : indexes) {
    out += index.Unique ? ",\n  UNIQUE KEY " : ",\n  KEY ";
    out += SqlName(index.IndexName) + " (" + IndexColumns(index) + ")";
  }
}

void createForeignKeys(const model::ForeignKeyCollection& foreignKeys, std::string& out) {
  for (const model::ForeignKey& f : foreignKeys) out += ",\n  CONSTRAINT " + ForeignKeyText(f);
}

std::string CreateTable(const model::Table& table) {
  std::string out = "CREATE TABLE " + SqlName(table.TableName) + " (\n";
  bool first = true;
  for (const model::Column& column : table.Columns) {
    if (!first) out += ",\n";
    first = false;
    out += "  ";
    createColumn(column, out);
  }
  createPrimaryKeys(table.PrimaryKeys(), out);
  createIndexes(table.Indexes, out);
  createForeignKeys(table.ForeignKeys, out);
  out += "\n);\n";
  return out;
}

std::vector<std::string> UpdateTableStatements(const model::Table& target, const model::Table& current) {
  Clauses clauses, redefined;

  // Columns: added or changed in the target's order, each placed after its
  // predecessor there; columns only the live table has stay.
  for (size_t j = 0; j < target.Columns.size(); ++j) {
    const model::Column& column = target.Columns[j];
    std::optional<model::Column> live = current.Columns.Column(column.ColumnName);
    if (live && compareColumn(&column, &*live)) continue;
    std::string clause = live ? "  CHANGE COLUMN " + SqlName(live->ColumnName) + " " : "  ADD COLUMN ";
    createColumn(column, clause);
    clause += j == 0 ? " FIRST" : " AFTER " + SqlName(target.Columns[j - 1].ColumnName);
    clauses.Add(clause);
  }

  // Primary key.
  model::ColumnCollection targetKey = target.PrimaryKeys(), currentKey = current.PrimaryKeys();

  // A column only the live table has keeps its data, but once no model
  // names it, inserts leave it out: NOT NULL without a default would make
  // every one of them fail, so it takes NULL from now on.
  for (const model::Column& live : current.Columns) {
    if (target.Columns.Column(live.ColumnName) || !live.NotNull || !live.DefaultValue.empty() ||
        live.AutoIncrement || currentKey.Column(live.ColumnName)) {
      continue;
    }
    model::Column relaxed = live;
    relaxed.NotNull = false;
    std::string clause = "  MODIFY COLUMN ";
    createColumn(relaxed, clause);
    clauses.Add(clause);
  }
  if (ColumnNames(targetKey) != ColumnNames(currentKey)) {
    if (!currentKey.empty()) clauses.Add("  DROP PRIMARY KEY");
    if (!targetKey.empty()) clauses.Add("  ADD PRIMARY KEY (" + NameList(targetKey) + ")");
  }

  // Indexes: a changed one is dropped and added again; live-only ones stay.
  for (const model::Index& index : target.Indexes) {
    std::optional<model::Index> live = current.Indexes.Index(index.IndexName);
    if (live && SameIndex(index, *live)) continue;
    if (live) clauses.Add("  DROP INDEX " + SqlName(live->IndexName) + " ");
    clauses.Add((index.Unique ? "  ADD UNIQUE INDEX " : "  ADD INDEX ") + SqlName(index.IndexName) + " (" +
                IndexColumns(index) + ")");
  }

  // Foreign keys the target does not name are dropped (once per name: a key
  // over two columns is two records)...
  std::set<std::string> dropped;
  for (const model::ForeignKey& f : current.ForeignKeys) {
    if (target.ForeignKeys.Exists(f.ForeignKeyName) || !dropped.insert(f.ForeignKeyName).second) continue;
    clauses.Add("  DROP FOREIGN KEY " + SqlName(f.ForeignKeyName) + " ");
  }
  // ...and the target's new or changed ones added.
  for (const model::ForeignKey& f : target.ForeignKeys) {
    std::optional<model::ForeignKey> live = current.ForeignKeys.ForeignKey(f.ForeignKeyName);
    if (live && SameForeignKey(f, *live)) continue;
    if (live) redefined.Add("  DROP FOREIGN KEY " + SqlName(live->ForeignKeyName) + " ");
    clauses.Add("  ADD CONSTRAINT " + ForeignKeyText(f));
  }

  const std::string header = "ALTER TABLE " + SqlName(current.TableName) + " \n";
  std::vector<std::string> statements;
  if (redefined.count() > 0) statements.push_back(header + redefined.text());
  if (clauses.count() > 0) statements.push_back(header + clauses.text());
  return statements;
}

std::string UpdateTable(const model::Table& target, const model::Table& current) {
  std::string text;
  for (const std::string& statement : UpdateTableStatements(target, current)) {
    if (!text.empty()) text += ";\n";
    text += statement;
  }
  return text;
}

bool compareColumn(const model::Column* a, const model::Column* b) {
  if (!a || !b) return !a && !b;
  if (a->ColumnName != b->ColumnName || !SameDataType(a->DataType, b->DataType) || a->NotNull != b->NotNull ||
      a->AutoIncrement != b->AutoIncrement || a->Comment != b->Comment)
    return false;
  if (a->DefaultValue == b->DefaultValue) return true;
  if (IsDateType(a->DataType)) return WithoutZeroTime(a->DefaultValue) == WithoutZeroTime(b->DefaultValue);
  if (IsNumberType(a->DataType)) {
    const std::optional<std::string> x = CanonicalNumber(a->DefaultValue);
    return x && x == CanonicalNumber(b->DefaultValue);
  }
  return false;
}

}  // namespace stub
