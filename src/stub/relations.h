// Relations between models, all resting on Model::Ref: a model that refers
// to another with "@Ref" is its child; a child marked "@Ignore" joins two
// entities (many-to-many) and makes each a link model of the other; a child
// without "@Ignore" is a sub-resource. Every filter returns a new list in
// the order of its input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace stub {

// Models with an "@Entity" line; with names, only those named.
model::ModelCollection EntityFilter(const model::ModelCollection& models, const std::vector<std::string>& names = {});
// Models without a table name; with names, only those named.
model::ModelCollection ExFilter(const model::ModelCollection& models, const std::vector<std::string>& names = {});
// Whether a model named "User" has no table of its own.
bool ExUser(const model::ModelCollection& models);

// The models that `model` refers to (other than itself).
model::ModelCollection Parents(const model::ModelCollection& models, const model::Model& model);
// The models other than `name` that refer to it.
model::ModelCollection Children(const model::ModelCollection& models, std::string_view name);
// The children of `name` without "@Ignore".
model::ModelCollection SubsFilter(const model::ModelCollection& models, std::string_view name);
// The models other than `name` that an "@Ignore" child of `name` refers to.
model::ModelCollection LinksFilter(const model::ModelCollection& models, std::string_view name);
// The models other than `a` and `b` that refer to both.
model::ModelCollection BetweenFilter(const model::ModelCollection& models, std::string_view a, std::string_view b);

// The foreign keys of `model` that refer to `attribute_name` of `model_name`.
model::AttributeCollection ForeignKeysFilter(const model::Model& model, std::string_view model_name,
                                             std::string_view attribute_name);
// The attributes named by the items of `tag` keyed one of `keys` (each item
// may name several, separated by ","), in item order; `attributes` itself
// when the tag has no such item.
model::AttributeCollection TagFilter(const model::AttributeCollection& attributes, const model::Tag& tag,
                                     const std::vector<std::string>& keys);
// The primary keys that are not auto-increment.
model::AttributeCollection Keys(const model::Model& model);
model::AttributeCollection AutoKeys(const model::Model& model);

// The models in dependency order: each after the models it refers to, and
// otherwise in input order. See model/order.h for references in a cycle.
model::ModelCollection Sort(const model::ModelCollection& models);

}  // namespace stub
