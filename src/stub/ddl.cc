#include "stub/ddl.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascii.h"
#include "stub/column_type.h"
#include "stub/type_change.h"
#include "utils/names.h"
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

// The clauses of one ALTER TABLE, joined by ",\n", with the algorithm all
// of them allow and the values they can lose.
class Statement {
 public:
  void Add(const std::string& clause, Algorithm needs) {
    if (count_++ > 0) text_ += ",\n";
    text_ += clause;
    algorithm = std::max(algorithm, needs);
  }
  int count() const { return count_; }
  const std::string& text() const { return text_; }

  Algorithm algorithm = Algorithm::kInstant;
  std::vector<Loss> losses;

 private:
  int count_ = 0;
  std::string text_;
};

ColumnType TypeOf(const model::Column& c) { return ReportedColumnType(c.DataType, c.CharacterSet, c.Collation); }

// Live column name -> the target column that takes it over.
using Renames = std::map<std::string, std::string>;

// A live column a target column declares as its former name, when the live
// table lacks the target's name: the first such name the live table has and
// no target column keeps (the field's name in snake form will do).
Renames FindRenames(const model::Table& target, const model::Table& current) {
  Renames renames;
  for (const model::Column& column : target.Columns) {
    if (current.Columns.Exists(column.ColumnName)) continue;
    for (const std::string& former : column.RenamedFrom) {
      std::string name = former;
      if (!current.Columns.Exists(name)) name = utils::MakeSnake(former);
      if (!current.Columns.Exists(name) || target.Columns.Exists(name) || renames.count(name)) continue;
      renames.emplace(name, column.ColumnName);
      break;
    }
  }
  return renames;
}

std::optional<model::Column> LiveColumnRenamedTo(const Renames& renames, const model::Table& current,
                                                 const std::string& name) {
  for (const auto& [from, to] : renames)
    if (to == name) return current.Columns.Column(from);
  return std::nullopt;
}

// The cheapest way MariaDB changes `live` into `column` (see ddl.h).
Algorithm ChangeAlgorithm(const model::Column& live, const model::Column& column) {
  const ColumnType from = TypeOf(live), to = TypeOf(column);
  if (live.AutoIncrement != column.AutoIncrement) return Algorithm::kCopy;
  if (!SameColumnType(from, to) && !InstantTypeChange(from, to)) return Algorithm::kCopy;
  return live.NotNull != column.NotNull ? Algorithm::kInplace : Algorithm::kInstant;
}

// `column` as a CHANGE or MODIFY writes it for `live`: a live column whose
// collation is not its table's keeps it where the model names none, since
// a definition without one converts the column to the table's.
model::Column Written(const model::Column& column, const model::Column& live, const std::string& tableCollation) {
  model::Column written = column;
  const ColumnType declared = ParseColumnType(column.DataType);
  if (!live.Collation.empty() && !tableCollation.empty() && live.Collation != tableCollation &&
      declared.charset.empty() && declared.collation.empty()) {
    written.DataType += " CHARACTER SET " + live.CharacterSet + " COLLATE " + live.Collation;
  }
  return written;
}

// What changing `live` into `column` can lose: values the new type cuts,
// NULLs that NOT NULL refuses.
void AddChangeLosses(const std::string& table, const model::Column& live, const model::Column& column,
                     std::vector<Loss>& losses) {
  const std::string name = SqlName(live.ColumnName);
  const std::string where = SqlName(table) + "." + name;
  const ColumnType from = TypeOf(live), to = TypeOf(column);
  if (std::optional<ValueLoss> loss = TypeChangeLoss(name, from, to)) {
    losses.push_back(Loss{where + " " + from.Text() + " to " + to.Text(), loss->rows, loss->condition, ""});
  }
  if (column.NotNull && !live.NotNull) {
    losses.push_back(Loss{where + " to NOT NULL", "holding NULL", name + " IS NULL", ""});
  }
}

// A new column and a live one no model names any more, of the same type,
// may be one column renamed: adding the one and leaving the other would
// show every row without its value. Each live column pairs once.
void AddPossibleRenames(const std::string& table, const std::vector<const model::Column*>& added,
                        std::vector<const model::Column*> orphans, std::vector<Loss>& losses) {
  for (const model::Column* column : added) {
    for (auto orphan = orphans.begin(); orphan != orphans.end(); ++orphan) {
      if (!SameColumnType(TypeOf(**orphan), TypeOf(*column))) continue;
      const std::string old = SqlName((*orphan)->ColumnName), added = SqlName(column->ColumnName);
      losses.push_back(Loss{SqlName(table) + "." + added + " is new and " + old + " is in no model",
                            "with a value in " + old, old + " IS NOT NULL",
                            "if " + added + " is " + old + " renamed, write \"// @RenamedFrom " +
                                (*orphan)->ColumnName + "\" above its field"});
      orphans.erase(orphan);
      break;
    }
  }
}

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

std::string_view AlgorithmName(Algorithm algorithm) {
  switch (algorithm) {
    case Algorithm::kInstant: return "INSTANT";
    case Algorithm::kInplace: return "INPLACE";
    case Algorithm::kCopy: break;
  }
  return "COPY";
}

std::string WithAlgorithm(const std::string& text, Algorithm algorithm) {
  if (algorithm == Algorithm::kCopy) return text;
  return text + ",\n  ALGORITHM=" + std::string(AlgorithmName(algorithm));
}

std::vector<AlterStatement> AlterTable(const model::Table& target, const model::Table& current) {
  const std::string table = SqlName(current.TableName);
  Statement clauses, redefined;
  const Renames renames = FindRenames(target, current);
  // The live table as it reads once the renames are done: keys and indexes
  // follow a renamed column, so they are not rebuilt for it.
  auto liveName = [&](const std::string& name) {
    auto renamed = renames.find(name);
    return renamed == renames.end() ? name : renamed->second;
  };

  // Columns: added, changed or renamed in the target's order, each placed
  // after its predecessor there; columns only the live table has stay.
  std::vector<const model::Column*> added;
  for (size_t j = 0; j < target.Columns.size(); ++j) {
    const model::Column& column = target.Columns[j];
    std::optional<model::Column> live = current.Columns.Column(column.ColumnName);
    const bool renamed = !live && (live = LiveColumnRenamedTo(renames, current, column.ColumnName)).has_value();
    if (live && !renamed && compareColumn(&column, &*live)) continue;
    if (!live) added.push_back(&column);
    std::string clause = live ? "  CHANGE COLUMN " + SqlName(live->ColumnName) + " " : "  ADD COLUMN ";
    createColumn(live ? Written(column, *live, current.Collation) : column, clause);
    clause += j == 0 ? " FIRST" : " AFTER " + SqlName(target.Columns[j - 1].ColumnName);
    if (!live) {
      clauses.Add(clause, Algorithm::kInstant);
    } else {
      clauses.Add(clause, ChangeAlgorithm(*live, column));
      AddChangeLosses(current.TableName, *live, column, clauses.losses);
    }
  }

  model::ColumnCollection targetKey = target.PrimaryKeys(), currentKey = current.PrimaryKeys();

  // A column only the live table has keeps its data, but once no model
  // names it, inserts leave it out: NOT NULL without a default would make
  // every one of them fail, so it takes NULL from now on.
  std::vector<const model::Column*> orphans;
  for (const model::Column& live : current.Columns) {
    if (target.Columns.Column(liveName(live.ColumnName))) continue;
    orphans.push_back(&live);
    if (!live.NotNull || !live.DefaultValue.empty() || live.AutoIncrement || currentKey.Column(live.ColumnName)) {
      continue;
    }
    model::Column relaxed = live;
    relaxed.NotNull = false;
    std::string clause = "  MODIFY COLUMN ";
    createColumn(Written(relaxed, live, current.Collation), clause);
    clauses.Add(clause, Algorithm::kInplace);
  }
  AddPossibleRenames(current.TableName, added, orphans, clauses.losses);

  // Primary key.
  std::vector<std::string> liveKey;
  for (const model::Column& c : currentKey) liveKey.push_back(liveName(c.ColumnName));
  if (ColumnNames(targetKey) != liveKey) {
    if (!currentKey.empty()) clauses.Add("  DROP PRIMARY KEY", targetKey.empty() ? Algorithm::kCopy : Algorithm::kInplace);
    if (!targetKey.empty()) clauses.Add("  ADD PRIMARY KEY (" + NameList(targetKey) + ")", Algorithm::kInplace);
  }

  // Indexes: a changed one is dropped and added again; live-only ones stay.
  auto afterRenames = [&](const model::Index& live) {
    // Records share their lists: the renamed view is a list of its own.
    model::Index renamed{live.IndexName, live.Unique, {}};
    for (const model::KeyColumn& k : live.Columns) renamed.Columns.Add(model::KeyColumn{liveName(k.ColumnName)});
    return renamed;
  };
  std::set<std::string> renamedIndexes;
  for (const model::Index& index : target.Indexes) {
    std::optional<model::Index> live = current.Indexes.Index(index.IndexName);
    if (live) {
      if (SameIndex(index, afterRenames(*live))) continue;
      clauses.Add("  DROP INDEX " + SqlName(live->IndexName) + " ", Algorithm::kInplace);
    } else if (!renames.empty()) {
      // An index named after a renamed column ("idx_t_name") that the model
      // now names after the new one takes the new name, rather than being
      // built again beside the old.
      auto old = std::find_if(current.Indexes.begin(), current.Indexes.end(), [&](const model::Index& x) {
        return !target.Indexes.Exists(x.IndexName) && !renamedIndexes.count(x.IndexName) &&
               SameIndex(index, afterRenames(x)) && !SameIndex(index, x);
      });
      if (old != current.Indexes.end()) {
        renamedIndexes.insert(old->IndexName);
        clauses.Add("  RENAME INDEX " + SqlName(old->IndexName) + " TO " + SqlName(index.IndexName), Algorithm::kInstant);
        continue;
      }
    }
    clauses.Add((index.Unique ? "  ADD UNIQUE INDEX " : "  ADD INDEX ") + SqlName(index.IndexName) + " (" +
                    IndexColumns(index) + ")",
                Algorithm::kInplace);
  }

  // Foreign keys the target does not name are dropped (once per name: a key
  // over two columns is two records)...
  std::set<std::string> dropped;
  for (const model::ForeignKey& f : current.ForeignKeys) {
    if (target.ForeignKeys.Exists(f.ForeignKeyName) || !dropped.insert(f.ForeignKeyName).second) continue;
    clauses.Add("  DROP FOREIGN KEY " + SqlName(f.ForeignKeyName) + " ", Algorithm::kInstant);
  }
  // ...and the target's new or changed ones added. Checking the rows
  // against a new key needs a copy of the table.
  for (const model::ForeignKey& f : target.ForeignKeys) {
    std::optional<model::ForeignKey> live = current.ForeignKeys.ForeignKey(f.ForeignKeyName);
    if (live) live->ColumnName = liveName(live->ColumnName);
    if (live && SameForeignKey(f, *live)) continue;
    if (live) redefined.Add("  DROP FOREIGN KEY " + SqlName(live->ForeignKeyName) + " ", Algorithm::kInstant);
    clauses.Add("  ADD CONSTRAINT " + ForeignKeyText(f), Algorithm::kCopy);
  }

  const std::string header = "ALTER TABLE " + table + " \n";
  std::vector<AlterStatement> statements;
  for (Statement* s : {&redefined, &clauses}) {
    if (s->count() > 0) statements.push_back(AlterStatement{header + s->text(), s->algorithm, std::move(s->losses)});
  }
  return statements;
}

std::vector<std::string> UpdateTableStatements(const model::Table& target, const model::Table& current) {
  std::vector<std::string> texts;
  for (AlterStatement& statement : AlterTable(target, current)) texts.push_back(std::move(statement.text));
  return texts;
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
  if (a->ColumnName != b->ColumnName || !SameColumnType(TypeOf(*a), TypeOf(*b)) || a->NotNull != b->NotNull ||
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
