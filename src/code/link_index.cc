/*
 * Finds, for a model, the link models it reaches through exactly one join model. The constructor
 * copies the collection and records references in both directions as positions in that copy; Links
 * then walks only the models that refer to the one asked about, first to gather candidates, then
 * to count the joins of each.
 */
#include "code/link_index.h"

#include <algorithm>

namespace code {

LinkIndex::LinkIndex(const model::ModelCollection& models) : models_(models) {
  refs_.resize(models.size());
  ignored_.resize(models.size());
  for (size_t i = 0; i < models.size(); ++i) {
    const model::Model& m = models[i];
    for (const model::Attribute& a : m.Attributes) {
      std::string ref = a.RefModelName();
      // The set drops repeated references, so a model with two attributes naming User enters
      // referrers_ under User once and counts as one join below.
      if (!ref.empty()) refs_[i].insert(std::move(ref));
    }
    for (const std::string& ref : refs_[i]) referrers_[ref].push_back(i);
    ignored_[i] = m.IgnoreTags().Len() > 0;
    named_[m.ModelName].push_back(i);
  }
}

std::vector<Link> LinkIndex::Links(const model::Model& m) const {
  const std::string& name = m.ModelName;
  auto found = referrers_.find(name);
  if (name.empty() || found == referrers_.end()) return {};
  const std::vector<size_t>& children = found->second;

  // Link models: named by an "@Ignore" child of m, other than m itself.
  std::vector<size_t> links;
  for (size_t c : children) {
    if (!ignored_[c] || models_[c].ModelName == name) continue;
    for (const std::string& ref : refs_[c]) {
      if (ref == name) continue;
      auto same = named_.find(ref);
      if (same != named_.end()) links.insert(links.end(), same->second.begin(), same->second.end());
    }
  }
  // Ascending positions are collection order, and unique needs equal ones side by side.
  std::sort(links.begin(), links.end());
  links.erase(std::unique(links.begin(), links.end()), links.end());

  std::vector<Link> out;
  for (size_t t : links) {
    const std::string& link = models_[t].ModelName;
    // Join models: any model other than the two that refers to both.
    const model::Model* join = nullptr;
    int joins = 0;
    for (size_t j : children) {
      const std::string& between = models_[j].ModelName;
      if (between == name || between == link || refs_[j].count(link) == 0) continue;
      // With several matches this holds the last one, so it may be used only after the count has
      // been found to be 1.
      join = &models_[j];
      ++joins;
    }
    if (joins == 1) out.push_back(Link{models_[t], *join});
  }
  return out;
}

}  // namespace code
