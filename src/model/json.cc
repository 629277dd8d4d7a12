/*
 * Builds the JSON bottom-up: pushing an item in List calls the to_json overload for its type, so a
 * model nests its attributes and their tags.
 */
#include "model/json.h"

namespace model {
namespace {

template <typename C>
nlohmann::json List(const C& items) {
  // Starting from an array makes an empty collection come out as [] rather than null.
  nlohmann::json out = nlohmann::json::array();
  for (const auto& item : items) out.push_back(item);
  return out;
}

}  // namespace

void to_json(nlohmann::json& j, const Value& v) { j = {{"key", v.Key}, {"value", v.Value}}; }

void to_json(nlohmann::json& j, const Tag&) { j = nlohmann::json::object(); }

void to_json(nlohmann::json& j, const Attribute& a) {
  j = {{"attributeName", a.AttributeName}, {"attributeType", a.AttributeType}, {"tags", List(a.Tags)}};
}

void to_json(nlohmann::json& j, const Model& m) {
  j = {{"modelName", m.ModelName}, {"attributes", List(m.Attributes)}, {"tags", List(m.Tags)}};
}

}  // namespace model
