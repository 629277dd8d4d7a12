// Facts about a model that the handler, validator, route and script
// generators share: its status attribute, the links its files serve, and
// how generated Go tests a field for emptiness.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace code {

// A table column named exactly "Status" (of any type).
bool HasStatus(const model::Model& m);

// A link model L of M together with the single join model J between them.
struct ServedLink {
  model::Model link;
  model::Model join;
};

// The links of `m` that its generated files serve: each link model L from
// LinksFilter whose join models with `m` are exactly one. A link reachable
// through two join models is ambiguous and left out.
std::vector<ServedLink> ServedLinks(const model::ModelCollection& models, const model::Model& m);
// The same over a given list of link models of the model `name`.
std::vector<ServedLink> ServedLinks(const model::ModelCollection& models, std::string_view name,
                                    const model::ModelCollection& links);

// The links of the external User model that its own handlers and routes
// serve: in dependency order, with exactly one join model and a table of
// their own.
std::vector<ServedLink> UserLinks(const model::ModelCollection& models);

// The Go condition that holds when `expr`, of Go type `type`, is empty:
// "expr == nil" for pointers, "expr == 0" for numbers, "expr.IsZero()" for a
// plain time.Time (it has no zero literal), "expr == false" for bool and
// "expr == \"\"" otherwise.
std::string EmptyTest(std::string_view expr, std::string_view type);

}  // namespace code
