/*
 * Answers model questions for the generators: whether a status can be negated, which models are
 * linked through which join model, and which Go condition tests a field for emptiness. LinkIndex
 * copies the collection and reads the references of its attributes once, in the constructor; the
 * queries then work on positions in that copy. Served and UserLinks take their candidates from
 * links and keep those for which singleJoin finds one join model.
 */
#include "code/facts.h"

#include <algorithm>
#include <optional>

#include "stub/relations.h"
#include "stub/type_rules.h"

namespace code {

bool HasStatus(const model::Model& m) {
  for (const model::Attribute& a : m.TableColumns()) {
    if (a.AttributeName == "Status") return true;
  }
  return false;
}

bool HasNumericStatus(const model::Model& m) {
  for (const model::Attribute& a : m.TableColumns()) {
    if (a.AttributeName == "Status") return stub::IsNumericType(stub::BareType(a.AttributeType));
  }
  return false;
}

bool SoftDeletes(const model::Model& m) {
  if (!HasNumericStatus(m)) return false;
  // HasNumericStatus has just found a column of this name, which is what the unchecked dereference
  // below relies on.
  const std::optional<model::Attribute> status = m.TableColumns().Name("Status");
  return !stub::BareType(status->AttributeType).starts_with("uint");
}

LinkIndex::LinkIndex(const model::ModelCollection& models) : models_(models) {
  refs_.resize(models.size());
  ignored_.resize(models.size());
  for (size_t i = 0; i < models.size(); ++i) {
    const model::Model& m = models[i];
    ignored_[i] = m.IgnoreTags().Len() > 0;
    named_[m.ModelName].push_back(i);
    for (const model::Attribute& a : m.Attributes) {
      std::string ref = a.RefModelName();
      // A model whose CreatorID and OwnerID both refer to User must be listed once under User: a
      // second entry in referrers_ would make singleJoin meet the same join model twice and take
      // it for ambiguous.
      if (ref.empty() || std::find(refs_[i].begin(), refs_[i].end(), ref) != refs_[i].end()) continue;
      referrers_[ref].push_back(i);
      refs_[i].push_back(std::move(ref));
    }
  }
}

bool LinkIndex::refers(size_t i, std::string_view name) const {
  return std::find(refs_[i].begin(), refs_[i].end(), name) != refs_[i].end();
}

std::vector<size_t> LinkIndex::links(std::string_view name) const {
  std::vector<size_t> found;
  auto referring = referrers_.find(std::string(name));
  if (referring == referrers_.end()) return found;
  for (size_t j : referring->second) {
    // The "@Ignore" children of `name` join it to what else they refer to.
    if (!ignored_[j] || models_[j].ModelName == name) continue;
    // If an ignored OrderItem refers to Order and Product, links("Order") yields the position of
    // Product. A referred name that no model of the collection bears is dropped.
    for (const std::string& other : refs_[j]) {
      if (other == name) continue;
      auto same = named_.find(other);
      if (same == named_.end()) continue;
      found.insert(found.end(), same->second.begin(), same->second.end());
    }
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

const model::Model* LinkIndex::singleJoin(std::string_view name, std::string_view link) const {
  auto referring = referrers_.find(std::string(name));
  if (referring == referrers_.end()) return nullptr;
  const model::Model* join = nullptr;
  // Ordinary models count as joins here too, whereas links takes its candidates from ignored ones
  // only. The result points into models_, so it is valid no longer than the index.
  for (size_t j : referring->second) {
    const std::string& joinName = models_[j].ModelName;
    if (joinName == name || joinName == link || !refers(j, link)) continue;
    if (join) return nullptr;  // two join models: ambiguous
    join = &models_[j];
  }
  return join;
}

std::vector<ServedLink> LinkIndex::Served(std::string_view name) const {
  std::vector<ServedLink> served;
  for (size_t l : links(name)) {
    if (const model::Model* join = singleJoin(name, models_[l].ModelName)) served.push_back({models_[l], *join});
  }
  return served;
}

std::vector<ServedLink> LinkIndex::UserLinks() const {
  std::vector<ServedLink> served;
  model::ModelCollection linkModels;
  for (size_t l : links("User")) linkModels.Add(models_[l]);
  for (const model::Model& link : stub::Sort(linkModels)) {
    if (link.TableName().empty()) continue;
    if (const model::Model* join = singleJoin("User", link.ModelName)) served.push_back({link, *join});
  }
  return served;
}

std::string EmptyTest(std::string_view expr, std::string_view type) {
  std::string test(expr);
  // Only the plain type matches; "*time.Time" falls through to the comparison with nil.
  if (type == "time.Time") return test + ".IsZero()";
  // bool has no "" literal that compiles; its zero value is false.
  if (type == "bool") return test + " == false";
  return test + " == " + stub::ZeroLiteral(type);
}

}  // namespace code
