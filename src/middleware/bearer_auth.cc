#include "middleware/middleware.h"
#include "repository/data_repository.h"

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

}  // namespace

base::Error bearerAuth(web::Ctx& ctx, const std::vector<int64_t>& rights) {
  std::string_view token = ctx.BearerToken();
  if (token.empty()) return web::ErrUnauthorized;
  base::Result<model::Auth> auth = repository::CreateDataRepository().GetAuthByAccessToken(std::string(token));
  if (!auth.ok()) return withoutToken(auth.error(), token);
  ctx.Init(auth->UserID, auth->UserRight);
  for (int64_t right : rights) {
    if (right < 1 || (right & auth->UserRight) <= 0) return web::ErrForbidden;
  }
  return {};
}

}  // namespace middleware
