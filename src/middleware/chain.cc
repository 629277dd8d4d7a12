/*
 * Runs the origin check first, then sets the content type, then hands over to bearerAuth, so a
 * refused origin never reaches authentication.
 */
#include "middleware/middleware.h"

namespace middleware {

web::Next Chain(web::Next next, std::vector<int64_t> rights) {
  // The closure owns next and rights because bearerAuth keeps references to them until the later
  // reply.
  return [next = std::move(next), rights = std::move(rights)](web::Ctx& ctx) -> web::Reply {
    if (std::string_view origin = ctx.Origin(); !origin.empty()) {
      if (!CheckCors(origin)) return web::ErrCrossOriginRequestBlocked;
      ctx.SetOrigin(origin);
    }
    before(ctx);
    return bearerAuth(ctx, rights, next);
  };
}

void before(web::Ctx& ctx) { setContentType(ctx); }

void after(web::Ctx&) {}

void setContentType(web::Ctx& ctx) {
  std::string_view accept = ctx.Accept();
  // The whole value must match: "application/xml, text/html" falls back to JSON.
  if (accept == "application/xml" || accept == "application/json" || accept == "application/x-gob" ||
      accept == "application/octet-stream") {
    ctx.SetContentType(accept);
  } else {
    ctx.SetContentType("application/json");
  }
}

}  // namespace middleware
