#include "stub/relations.h"

#include <algorithm>
#include <set>

#include "model/order.h"

namespace stub {
namespace {

bool Named(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool Ignored(const model::Model& m) { return m.Tags.Exists(model::kIgnore); }

}  // namespace

model::ModelCollection EntityFilter(const model::ModelCollection& models, const std::vector<std::string>& names) {
  return models.Filter([&](const model::Model& m) {
    return m.Tags.Exists(model::kEntity) && (names.empty() || Named(names, m.ModelName));
  });
}

model::ModelCollection ExFilter(const model::ModelCollection& models, const std::vector<std::string>& names) {
  return models.Filter(
      [&](const model::Model& m) { return m.TableName().empty() && (names.empty() || Named(names, m.ModelName)); });
}

bool ExUser(const model::ModelCollection& models) { return !ExFilter(models, {"User"}).empty(); }

model::ModelCollection Parents(const model::ModelCollection& models, const model::Model& model) {
  return models.Filter(
      [&](const model::Model& p) { return p.ModelName != model.ModelName && model.Ref(p.ModelName); });
}

model::ModelCollection Children(const model::ModelCollection& models, std::string_view name) {
  return models.Filter([&](const model::Model& c) { return c.ModelName != name && c.Ref(name); });
}

model::ModelCollection SubsFilter(const model::ModelCollection& models, std::string_view name) {
  return Children(models, name).Filter([](const model::Model& c) { return !Ignored(c); });
}

model::ModelCollection LinksFilter(const model::ModelCollection& models, std::string_view name) {
  model::ModelCollection joins = Children(models, name).Filter(Ignored);
  return models.Filter([&](const model::Model& m) {
    return m.ModelName != name &&
           std::any_of(joins.begin(), joins.end(), [&](const model::Model& j) { return j.Ref(m.ModelName); });
  });
}

model::ModelCollection BetweenFilter(const model::ModelCollection& models, std::string_view a, std::string_view b) {
  return models.Filter([&](const model::Model& m) {
    return m.ModelName != a && m.ModelName != b && m.Ref(a) && m.Ref(b);
  });
}

model::AttributeCollection ForeignKeysFilter(const model::Model& model, std::string_view model_name,
                                             std::string_view attribute_name) {
  return model.ForeignKeys().Filter([&](const model::Attribute& a) {
    return a.RefModelName() == model_name && a.RefAttributeName() == attribute_name;
  });
}

model::AttributeCollection TagFilter(const model::AttributeCollection& attributes, const model::Tag& tag,
                                     const std::vector<std::string>& keys) {
  model::ValueCollection items = tag.Values().NameFilter(keys);
  if (items.empty()) return attributes;
  model::AttributeCollection out;
  for (const model::Value& item : items) {
    std::string_view rest = item.Value;
    for (;;) {
      size_t comma = rest.find(',');
      int i = attributes.IndexOf(rest.substr(0, comma));
      if (i >= 0) out.Add(attributes[i]);
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return out;
}

model::AttributeCollection Keys(const model::Model& model) {
  return model.PrimaryKeys().Filter([](const model::Attribute& a) { return !a.AutoIncrement(); });
}

model::AttributeCollection AutoKeys(const model::Model& model) { return Keys(model); }

// Passes over the models in input order place each model whose references
// are all placed; a model placed early in a pass can release a later one in
// the same pass. References are by name, as Model::Ref reads them.
//
// Cycles: a model's reference to itself is ignored (a category tree with a
// parent reference is placed like any other model). When a pass places
// nothing, every unplaced model waits, directly or through others, on a
// cycle of references. Starting from the first unplaced model in input
// order, the walk follows each model's first unplaced reference (lowest
// input position) until it meets a model a second time; that model lies on
// a cycle and is placed next, which releases the others in later passes.
// Each such pass places one model, so the passes end, and every model
// appears exactly once; the order depends only on the input order.
model::ModelCollection Sort(const model::ModelCollection& models) {
  const size_t n = models.size();
  std::vector<std::vector<size_t>> refers(n);
  for (size_t i = 0; i < n; ++i) {
    std::set<std::string> names;
    for (const model::Attribute& a : models[i].Attributes) names.insert(a.RefModelName());
    for (size_t j = 0; j < n; ++j)
      if (!models[j].ModelName.empty() && names.count(models[j].ModelName)) refers[i].push_back(j);
  }
  std::vector<model::Model> out;
  out.reserve(n);
  for (size_t i : model::DependencyOrder(refers)) out.push_back(models[i]);
  return model::ModelCollection(std::move(out));
}

}  // namespace stub
