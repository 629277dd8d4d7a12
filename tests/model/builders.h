// Small builders of annotated attributes for the model tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace model_test {

// The name must be in the annotation table to take effect: MakeTag("plain") gives a tag without a
// position, whose name reads as empty.
inline model::Tag MakeTag(std::string_view name, std::vector<model::Value> values = {}) {
  model::Tag t;
  t.SetTagName(name);
  t.SetValues(model::ValueCollection(std::move(values)));
  return t;
}

inline model::Attribute MakeAttribute(std::string name, std::string type, std::vector<model::Tag> tags = {}) {
  return model::Attribute{std::move(name), std::move(type), model::TagCollection(std::move(tags))};
}

// Keeps order and duplicates, so tests can compare whole lists.
inline std::vector<std::string> Names(const model::AttributeCollection& c) {
  std::vector<std::string> out;
  for (const model::Attribute& a : c) out.push_back(a.AttributeName);
  return out;
}

}  // namespace model_test
