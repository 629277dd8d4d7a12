// The target schema of a project: one table record per model, with its
// columns, foreign keys and indexes (names compared exactly).
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "model/records.h"
#include "model/table.h"

namespace stub {

// One table per model, in the order of `models` (the callers pass entities
// with a table name, in dependency order); the first failing model's error.
base::Result<model::TableCollection> ParseTables(const model::ModelCollection& models);

// The table of `model`; `models` resolves its references.
base::Result<model::Table> ParseTable(const model::ModelCollection& models, const model::Model& model);

// One column per attribute; fails when an attribute has no column type.
base::Result<model::ColumnCollection> ParseColumns(const model::AttributeCollection& attributes);

// One foreign key per "@Ref" attribute whose model is in `models` with a
// table name; other references yield nothing.
model::ForeignKeyCollection ParseForeignKeys(const model::ModelCollection& models, const model::Model& model);

// The "@Index" indexes, then the "@Unique" ones, over the named attributes
// in declaration order; an annotation that names no attribute gives none.
model::IndexCollection ParseIndexes(const model::Model& model);

model::KeyColumnCollection ParseIndexColumns(const model::AttributeCollection& attributes);

// "idx_<table>_<name>" / "udx_..." from the tag's `name` in snake form, else
// the table and the columns joined by "_"; cut to 63 bytes beyond 64.
std::string IndexName(const model::Tag& tag, std::string_view tableName, const model::AttributeCollection& attributes);

}  // namespace stub
