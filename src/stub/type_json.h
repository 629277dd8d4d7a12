// The JSON descriptors of a project's models that the documentation keeps
// beside its request catalogue: every model's type, one type list per model
// and one status list per model with a status.
#pragma once

#include <string>

#include "base/error.h"
#include "model/records.h"

namespace stub {

// dir/type.json: the models with a table and no "@Ignore", each with its
// name, variable name and the Go type of every table column.
base::Error CreateTypeJson(const std::string& dir, const model::ModelCollection& models, bool verbose);

// dir/<kebab>/type.json per model with a table and no "@Ignore": the types
// of its table columns.
base::Error CreateModelTypeJson(const std::string& dir, const model::ModelCollection& models, bool verbose);

// dir/<kebab>/status.json per model with an attribute named "Status": the
// statuses a record may take.
base::Error CreateModelStatusJson(const std::string& dir, const model::ModelCollection& models, bool verbose);

}  // namespace stub
