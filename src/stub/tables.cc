/*
 * Turns parsed models into the table records that describe the wanted database schema. ParseTables
 * calls ParseTable for each model, which gathers columns, foreign keys and indexes from the
 * model's attributes and tags. Only the column step can fail, when an attribute's data type cannot
 * be determined, and that error ends the whole run. Nothing is shared between calls; the full
 * model list is passed along only to resolve references.
 */
#include "stub/tables.h"

#include <algorithm>
#include <vector>

#include "utils/names.h"

namespace stub {
namespace {

// The positional values of an index annotation: the attribute names.
std::vector<std::string> IndexedNames(const model::Tag& tag) {
  // Values with a key, such as the `name` that IndexName reads, are options and not attributes, so
  // they are left out.
  std::vector<std::string> names;
  for (const model::Value& v : tag.Values())
    if (v.Key.empty()) names.push_back(v.Value);
  return names;
}

// Appends to `out`, which lets ParseIndexes collect both kinds in one list. `unique` sets the
// record's flag, while the name's prefix comes from the tag itself in IndexName.
void AddIndexes(const model::Model& model, const model::TagCollection& tags, bool unique,
                model::IndexCollection& out) {
  const std::string table = model.TableName();
  for (const model::Tag& tag : tags) {
    // Selecting from TableColumns, the same list ParseTable builds the columns from, keeps an
    // index from covering an attribute that has no column.
    model::AttributeCollection attributes = model.TableColumns().NameFilter(IndexedNames(tag));
    if (attributes.empty()) continue;  // "KEY `idx_t` ()" is not SQL
    out.Add(model::Index{IndexName(tag, table, attributes), unique, ParseIndexColumns(attributes)});
  }
}

}  // namespace

base::Result<model::TableCollection> ParseTables(const model::ModelCollection& models) {
  model::TableCollection tables;
  for (const model::Model& m : models) {
    base::Result<model::Table> table = ParseTable(models, m);
    // Tables already built are dropped; the caller gets either all of them or the error.
    if (!table.ok()) return table.error();
    tables.Add(std::move(*table));
  }
  return tables;
}

base::Result<model::Table> ParseTable(const model::ModelCollection& models, const model::Model& model) {
  model::Table table;
  table.TableName = model.TableName();
  table.TableType = "BASE TABLE";
  table.Comment = model.Comment();
  base::Result<model::ColumnCollection> columns = ParseColumns(model.TableColumns());
  if (!columns.ok()) return columns.error();
  table.Columns = std::move(*columns);
  table.ForeignKeys = ParseForeignKeys(models, model);
  table.Indexes = ParseIndexes(model);
  return table;
}

base::Result<model::ColumnCollection> ParseColumns(const model::AttributeCollection& attributes) {
  model::ColumnCollection columns;
  for (const model::Attribute& a : attributes) {
    base::Result<std::string> dataType = a.DataType();
    if (!dataType.ok()) return dataType.error();
    model::Column column;
    column.ColumnName = a.ColumnName();
    column.DataType = std::move(*dataType);
    column.DefaultValue = a.DefautValue();
    column.PrimaryKey = a.PrimaryKey();
    // A pointer type marks a nullable column: "*string" gives NotNull false, "string" gives true.
    column.NotNull = !a.AttributeType.starts_with('*');
    column.AutoIncrement = a.AutoIncrement();
    column.Comment = a.Comment();
    column.RenamedFrom = a.RenamedFrom();
    columns.Add(std::move(column));
  }
  return columns;
}

// `models` is searched by exact model name and may include `model` itself, so a reference to its
// own table resolves like any other.
model::ForeignKeyCollection ParseForeignKeys(const model::ModelCollection& models, const model::Model& model) {
  model::ForeignKeyCollection keys;
  const std::string table = model.TableName();
  for (const model::Attribute& a : model.ForeignKeys()) {
    const std::string refModel = a.RefModelName();
    auto ref = std::find_if(models.begin(), models.end(),
                            [&](const model::Model& m) { return m.ModelName == refModel; });
    // Without a table on the other side there is nothing for a constraint to point at, so the
    // reference is skipped, not reported.
    if (ref == models.end() || ref->TableName().empty()) continue;
    const std::string refAttribute = a.RefAttributeName();
    std::optional<model::Attribute> target = ref->Attributes.Name(refAttribute);
    // The referenced column takes the target attribute's own column name; if the model has no such
    // attribute, the name written in the reference is put into snake form instead.
    keys.Add(model::ForeignKey{a.ForeignKeyName(table), a.ColumnName(), ref->TableName(),
                               target ? target->ColumnName() : utils::MakeSnake(refAttribute)});
  }
  return keys;
}

model::IndexCollection ParseIndexes(const model::Model& model) {
  model::IndexCollection indexes;
  AddIndexes(model, model.Indexes(), false, indexes);
  AddIndexes(model, model.Uniques(), true, indexes);
  return indexes;
}

model::KeyColumnCollection ParseIndexColumns(const model::AttributeCollection& attributes) {
  model::KeyColumnCollection columns;
  for (const model::Attribute& a : attributes) columns.Add(model::KeyColumn{a.ColumnName()});
  return columns;
}

// For table "users" and columns "email" and "status", a plain index without a name becomes
// "idx_users_email_status". A given name replaces the column part but not the table part.
std::string IndexName(const model::Tag& tag, std::string_view tableName, const model::AttributeCollection& attributes) {
  std::string name = tag.IndexUnique() ? "udx_" : "idx_";
  name += tableName;
  if (std::string given = tag.Value("name"); !given.empty()) {
    name += "_" + utils::MakeSnake(given);
  } else {
    for (const model::Attribute& a : attributes) name += "_" + a.ColumnName();
  }
  // The limit is applied last, to the complete name, so prefix and table name count towards it.
  return model::LimitKeyName(std::move(name));
}

}  // namespace stub
