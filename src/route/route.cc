#include "route/route.h"

#include <mutex>

namespace route {
namespace {

// Routes are registered at the root.
constexpr std::string_view kPrefix = "";

}  // namespace

void Init(web::Application& app) {
  static std::once_flag once;
  std::call_once(once, [&app] { dataRoute(app, kPrefix); });
}

}  // namespace route
