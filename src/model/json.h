// JSON forms of the model records: {"key", "value"}, {"attributeName",
// "attributeType", "tags"}, {"modelName", "attributes", "tags"}. A tag has no
// exported fields, so each one is written as an empty object.
#pragma once

#include <nlohmann/json.hpp>

#include "model/records.h"

namespace model {

void to_json(nlohmann::json& j, const Value& v);
void to_json(nlohmann::json& j, const Tag& t);
void to_json(nlohmann::json& j, const Attribute& a);
void to_json(nlohmann::json& j, const Model& m);

}  // namespace model
