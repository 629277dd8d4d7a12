#include "middleware/middleware.h"
#include "repository/data_repository.h"
#include "web/later.h"

namespace middleware {
namespace {

// The error with every copy of the token masked: a verification service
// that echoes the token in a 400 answer must not have it logged. The fixed
// errors of the client call keep their identity, and so their statuses.
base::Error withoutToken(const base::Error& err, std::string_view token) {
  if (err == web::ErrUnauthorized || err == web::ErrForbidden || err == web::ErrNotFound ||
      err == web::ErrUnexpected) {
    return err;
  }
  const std::string& text = err.message();
  if (text.find(token) == std::string::npos) return err;
  std::string masked;
  size_t from = 0;
  for (size_t at; (at = text.find(token, from)) != std::string::npos; from = at + token.size()) {
    masked.append(text, from, at - from);
    masked += "***";
  }
  masked.append(text, from);
  return base::Error(std::move(masked));
}

// The verification service's share of the request's remaining time.
web::ClientClock::time_point lookupDeadline(web::ClientClock::time_point requestDeadline) {
  if (requestDeadline == web::ClientClock::time_point::max()) return requestDeadline;
  const web::ClientClock::time_point now = web::ClientClock::now();
  if (requestDeadline <= now) return now;
  return now + (requestDeadline - now) / 4 * 3;
}

// The rest of the chain, once the caller is known.
web::Reply authorized(web::Ctx& ctx, const model::Auth& auth, const std::vector<int64_t>& rights,
                      const web::Next& next) {
  ctx.Init(auth.UserID, auth.UserRight);
  for (int64_t right : rights) {
    if (right < 1 || (right & auth.UserRight) <= 0) return web::ErrForbidden;
  }
  web::Reply reply = next(ctx);
  after(ctx);
  return reply;
}

}  // namespace

web::Reply bearerAuth(web::Ctx& ctx, const std::vector<int64_t>& rights, const web::Next& next) {
  std::string_view token = ctx.BearerToken();
  if (token.empty()) return web::ErrUnauthorized;
  return web::Reply::Later([&ctx, &rights, &next, token = std::string(token)](const web::Resume& resume) {
    repository::CreateDataRepository().GetAuthByAccessToken(
        resume.Executor(), lookupDeadline(resume.Deadline()), token,
        [&ctx, &rights, &next, token, resume](base::Result<model::Auth> auth) {
          resume.Finish([&]() -> web::Reply {
            if (!auth.ok()) return withoutToken(auth.error(), token);
            return authorized(ctx, *auth, rights, next);
          });
        });
  });
}

}  // namespace middleware
