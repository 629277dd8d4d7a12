/*
 * Builds, for each table, the list of keys that can reject a write, with the client's field names
 * in place of column names. The constructor makes two passes over the entities that have a table
 * name: the first records primary keys and unique indexes, the second adds each foreign key to
 * both tables it touches. Both passes go through KeyNamed, which merges entries of the same name,
 * and Of then reads the finished map.
 */
#include "code/table_keys.h"

#include <algorithm>

#include "model/table.h"
#include "stub/tables.h"
#include "utils/names.h"

namespace code {
namespace {

// The JSON name of the attribute whose column is `column`.
std::string FieldOf(const model::AttributeCollection& columns, const std::string& column) {
  for (const model::Attribute& a : columns) {
    if (a.ColumnName() == column) return utils::MakeCamel(a.AttributeName);
  }
  // A column that no attribute maps to is reported under its own column name.
  return column;
}

// Finds or appends. The reference lasts only until the next append to the same vector, so callers
// assign one field at once and don't keep it.
TableKey& KeyNamed(std::vector<TableKey>& keys, const std::string& name) {
  auto it = std::find_if(keys.begin(), keys.end(), [&](const TableKey& k) { return k.name == name; });
  if (it != keys.end()) return *it;
  return keys.emplace_back(TableKey{name, "", ""});
}

}  // namespace

TableKeyIndex::TableKeyIndex(const model::ModelCollection& all) {
  const model::ModelCollection models = all.Filter(
      [](const model::Model& m) { return m.Tags.Exists(model::kEntity) && !m.TableName().empty(); });
  for (const model::Model& m : models) {
    std::vector<TableKey>& keys = keys_[m.TableName()];
    const model::AttributeCollection columns = m.TableColumns();
    std::string primary;
    // A composite key becomes one string in key order, such as "productID, tagID".
    for (const model::Attribute& a : m.PrimaryKeys()) {
      if (!primary.empty()) primary += ", ";
      primary += utils::MakeCamel(a.AttributeName);
    }
    if (!primary.empty()) KeyNamed(keys, "PRIMARY").fields = primary;
    for (const model::Index& index : stub::ParseIndexes(m)) {
      // A non-unique index cannot reject a write, so it is left out.
      if (!index.Unique) continue;
      std::string fields;
      for (const model::KeyColumn& c : index.Columns) {
        if (!fields.empty()) fields += ", ";
        fields += FieldOf(columns, c.ColumnName);
      }
      KeyNamed(keys, index.IndexName).fields = fields;
    }
  }
  // Foreign keys once every table is in: a key names its field in its own
  // table and in the table it refers to.
  for (const model::Model& m : models) {
    const model::AttributeCollection columns = m.TableColumns();
    for (const model::ForeignKey& fk : stub::ParseForeignKeys(models, m)) {
      const std::string field = FieldOf(columns, fk.ColumnName);
      KeyNamed(keys_[m.TableName()], fk.ForeignKeyName).fields = field;
      // For products.category_id referring to categories, the products entry gets fields
      // "categoryID" and the categories entry gets referencedBy "product.categoryID". When both
      // tables are the same, KeyNamed returns the entry just filled, and it ends up with both
      // sides.
      KeyNamed(keys_[fk.RefTableName], fk.ForeignKeyName).referencedBy =
          utils::MakeCamel(m.ModelName) + "." + field;
    }
  }
}

const std::vector<TableKey>& TableKeyIndex::Of(const model::Model& m) const {
  // Static, so that the reference returned for a table without keys stays valid after the call.
  static const std::vector<TableKey> none;
  auto it = keys_.find(m.TableName());
  return it == keys_.end() ? none : it->second;
}

}  // namespace code
