// The links of every model of a collection, found once for the whole
// collection: for each model, the link models that exactly one join model
// serves, with that join model. The answer is the one LinksFilter and
// BetweenFilter give model by model; the index only avoids comparing every
// pair of models again for each file written.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "code/repository_views.h"
#include "model/records.h"

namespace code {

class LinkIndex {
 public:
  explicit LinkIndex(const model::ModelCollection& models);

  // The links of `m` in collection order, each with its single join model;
  // links served by no or several join models are left out.
  std::vector<Link> Links(const model::Model& m) const;

 private:
  model::ModelCollection models_;
  std::vector<std::set<std::string>> refs_;               // names each model refers to with "@Ref"
  std::vector<bool> ignored_;                             // models with "@Ignore" on the type
  std::map<std::string, std::vector<size_t>> referrers_;  // by name: the models that refer to it
  std::map<std::string, std::vector<size_t>> named_;      // by name: the models of that name
};

}  // namespace code
