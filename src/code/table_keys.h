// The keys of the tables that can refuse a write, named as the schema of
// stub/tables.h names them, with the fields a client knows them by: the
// JSON names of the attributes. The generated repositories answer a write
// that one of them refused with the field the client sent, so that neither
// guesses it from the key's spelling nor shows the key itself.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "model/records.h"

namespace code {

struct TableKey {
  std::string name;          // "PRIMARY", "udx_categories_name", "fk_products_category_id"
  std::string fields;        // its columns in this table: "name", "productID, tagID"
  std::string referencedBy;  // a foreign key of a table to this one, as model.field: "product.categoryID"
};

// The keys of the tables of a model collection, read once: the entities
// with a table name, as the schema has them.
class TableKeyIndex {
 public:
  explicit TableKeyIndex(const model::ModelCollection& models);

  // The keys of m's table: its primary key and its unique indexes, then
  // the foreign keys from it and to it in collection order. A table that
  // refers to itself has such a key once, with both sides.
  const std::vector<TableKey>& Of(const model::Model& m) const;

 private:
  std::unordered_map<std::string, std::vector<TableKey>> keys_;  // by table name
};

}  // namespace code
