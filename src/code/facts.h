// Facts about a model that the handler, validator, route and script
// generators share: its status attribute, the links its files serve, and
// how generated Go tests a field for emptiness.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/records.h"

namespace code {

// A table column named exactly "Status" (of any type).
bool HasStatus(const model::Model& m);

// A status column holding a number (one "*" dropped): soft deletion negates
// it and lists hide the negative ones. A text status is a value like any
// other, and cannot mark a record deleted.
bool HasNumericStatus(const model::Model& m);

// A status that a soft delete can turn negative: a signed number. An
// unsigned status cannot hold the negative that marks a record deleted, so
// such a model, like one with a text status, is deleted for real.
bool SoftDeletes(const model::Model& m);

// A link model L of M together with the single join model J between them.
struct ServedLink {
  model::Model link;
  model::Model join;
};

// The relations of one model collection, read once. Each generator asks for
// the links of every model; asking the relation filters directly rescans
// every model's annotations each time, which makes a run quadratic in the
// number of models. The answers are those of LinksFilter, BetweenFilter
// and Sort.
class LinkIndex {
 public:
  explicit LinkIndex(const model::ModelCollection& models);

  // The links of the model `name` that its generated files serve: each
  // link model L whose join models with it are exactly one, in collection
  // order. A link reachable through two join models is ambiguous and left
  // out.
  std::vector<ServedLink> Served(std::string_view name) const;

  // The links of the external User model that its own handlers and routes
  // serve: in dependency order, with exactly one join model and a table of
  // their own.
  std::vector<ServedLink> UserLinks() const;

 private:
  // Indices of the link models of `name` (LinksFilter), ascending.
  std::vector<size_t> links(std::string_view name) const;
  // The join model between `name` and `link` when there is exactly one.
  const model::Model* singleJoin(std::string_view name, std::string_view link) const;
  bool refers(size_t i, std::string_view name) const;

  model::ModelCollection models_;
  std::vector<std::vector<std::string>> refs_;  // names each model refers to
  std::vector<bool> ignored_;
  // Model name -> indices of the models referring to it, ascending.
  std::unordered_map<std::string, std::vector<size_t>> referrers_;
  // Model name -> indices of the models of that name.
  std::unordered_map<std::string, std::vector<size_t>> named_;
};

// The Go condition that holds when `expr`, of Go type `type`, is empty:
// "expr == nil" for pointers, "expr == 0" for numbers, "expr.IsZero()" for a
// plain time.Time (it has no zero literal), "expr == false" for bool and
// "expr == \"\"" otherwise.
std::string EmptyTest(std::string_view expr, std::string_view type);

}  // namespace code
