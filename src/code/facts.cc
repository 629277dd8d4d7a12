#include "code/facts.h"

#include "stub/relations.h"
#include "stub/type_rules.h"

namespace code {

bool HasStatus(const model::Model& m) {
  for (const model::Attribute& a : m.TableColumns()) {
    if (a.AttributeName == "Status") return true;
  }
  return false;
}

std::vector<ServedLink> ServedLinks(const model::ModelCollection& models, const model::Model& m) {
  return ServedLinks(models, m.ModelName, stub::LinksFilter(models, m.ModelName));
}

std::vector<ServedLink> ServedLinks(const model::ModelCollection& models, std::string_view name,
                                    const model::ModelCollection& links) {
  std::vector<ServedLink> served;
  for (const model::Model& link : links) {
    model::ModelCollection joins = stub::BetweenFilter(models, name, link.ModelName);
    if (joins.Len() != 1) continue;
    served.push_back({link, joins[0]});
  }
  return served;
}

std::vector<ServedLink> UserLinks(const model::ModelCollection& models) {
  std::vector<ServedLink> links;
  model::ModelCollection linkModels = stub::LinksFilter(models, "User");
  if (linkModels.empty()) return links;
  for (ServedLink& served : ServedLinks(models, "User", stub::Sort(linkModels))) {
    if (!served.link.TableName().empty()) links.push_back(std::move(served));
  }
  return links;
}

std::string EmptyTest(std::string_view expr, std::string_view type) {
  std::string test(expr);
  if (type == "time.Time") return test + ".IsZero()";
  // bool has no "" literal that compiles; its zero value is false.
  if (type == "bool") return test + " == false";
  return test + " == " + stub::ZeroLiteral(type);
}

}  // namespace code
