#include "controller/data.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/config.h"

namespace controller {
namespace {

// A right as the encoders see it: {"Key": "read", "Value": 1} in JSON,
// <Right><Key>read</Key><Value>1</Value></Right> in XML.
struct right {
  std::string Key;
  int64_t Value = 0;
  static constexpr std::string_view kTypeName = "Right";
  static constexpr auto Fields() { return std::tuple{web::Field{"Key", &right::Key}, web::Field{"Value", &right::Value}}; }
};

}  // namespace

web::Reply DataController::Rbac(web::Ctx&) const {
  std::vector<right> rights;
  rights.reserve(config::Rbac().size());
  for (const config::Right& r : config::Rbac()) rights.push_back({r.Key, r.Value});
  return rights;
}

web::Reply DataController::RbacUserRight(web::Ctx& ctx) const { return config::Rbac().Keys(ctx.UserRight()); }

DataController& CreateDataController() {
  static DataController controller;
  return controller;
}

}  // namespace controller
