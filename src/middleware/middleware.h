// The request chain of the local web service: every route callback runs
// behind an origin check, the choice of the response's content type and
// bearer-token authentication with the route's required rights. Cors
// answers the preflight requests the application hands over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "web/application.h"
#include "web/ctx.h"

namespace middleware {

// Wraps `next` in the chain: an "Origin" header must pass CheckCors (and is
// echoed in "Access-Control-Allow-Origin"), the content type is set from
// "Accept", and the caller must hold a bearer token that the verification
// service resolves to a user sharing a bit with every required right. The
// reply comes later when the service is asked (see bearerAuth).
web::Next Chain(web::Next next, std::vector<int64_t> rights = {});

// True when a page of `origin` may call the service. Only an http or https
// origin, "scheme://host" with an optional port, can be admitted: its host
// is the configured application domain or a subdomain of it (an empty
// domain admits every such origin), or it is localhost on port 3000, the
// front end's development server. The mirror of the Go framework's
// web.CheckOrigin; both read framework/web/testdata/origins.tsv.
bool CheckCors(std::string_view origin);
// CheckCors against the given domain.
bool checkOrigin(std::string_view origin, std::string_view domain);

// The application's preflight answer for `origin` and the allowed methods;
// nothing for an origin CheckCors refuses.
void Cors(const web::HeaderSetter& set, std::string_view origin, const std::vector<std::string>& methods);

void before(web::Ctx& ctx);
void after(web::Ctx& ctx);

// Resolves the bearer token into the caller's identity, stores it in the
// context, checks every required right, then runs `next` and after(ctx).
// Without a token the reply is the unauthorized error at once; otherwise it
// comes later (web/later.h), once the verification service has answered,
// its thread free meanwhile: the forbidden error, the service's error, or
// next's reply. The service is given three quarters of the request's
// remaining time, so that a "gateway timeout" still reaches the client.
// `rights` and `next` must outlive the request, as the chain's own do.
web::Reply bearerAuth(web::Ctx& ctx, const std::vector<int64_t>& rights, const web::Next& next);

// The response's content type: "Accept" when it names exactly one of the
// encodings the service speaks, else JSON.
void setContentType(web::Ctx& ctx);

}  // namespace middleware
