/*
 * Registers two GET handlers under a prefix, each passing its request through the middleware chain
 * to one shared controller, which must outlive the handlers.
 */
#include <string>

#include "controller/data.h"
#include "middleware/middleware.h"
#include "route/route.h"

namespace route {

void dataRoute(web::Application& app, std::string_view prefix) {
  const controller::DataController& c = controller::CreateDataController();
  const std::string p(prefix);
  app.Get(p + "/config/rbac/", middleware::Chain([&c](web::Ctx& ctx) { return c.Rbac(ctx); }));
  app.Get(p + "/config/rbac/user/right/", middleware::Chain([&c](web::Ctx& ctx) { return c.RbacUserRight(ctx); }));
}

}  // namespace route
