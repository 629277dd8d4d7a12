// The schema file's JSON form of the table records (create.json): every key
// always written, in declaration order; read back by the rules of
// utils/json_fields.h, with a missing or null list read as an empty one.
#pragma once

#include "base/error.h"
#include "model/table.h"
#include "utils/json_file.h"

namespace model {

utils::Json TablesJson(const TableCollection& tables);
// Replaces `tables` with the tables of `value`, a JSON array (or null).
base::Error DecodeTables(const utils::Json& value, TableCollection& tables);

}  // namespace model
