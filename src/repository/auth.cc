/*
 * Asks the verification service whom an access token belongs to and passes the answer to a
 * callback as a model::Auth.
 */
#include "config/config.h"
#include "repository/data_repository.h"
#include "web/client.h"

namespace repository {
namespace {

// The verification service's answer: {"userID": 7, "userRight": 3}.
struct authReply {
  uint64_t userID = 0;
  int64_t userRight = 0;
  static constexpr std::string_view kTypeName = "Auth";
  // Pairs each member with its key in the service's JSON.
  static constexpr auto Fields() {
    return std::tuple{web::Field{"UserID", &authReply::userID, "userID"},
                      web::Field{"UserRight", &authReply::userRight, "userRight"}};
  }
};

}  // namespace

void DataRepository::GetAuthByAccessToken(const web::Loop& loop, web::ClientClock::time_point deadline,
                                          const std::string& accessToken,
                                          std::function<void(base::Result<model::Auth>)> handler) const {
  web::AsyncDo<authReply>(loop, deadline, "GET", config::AuthUrl(), accessToken, "", nullptr,
                          [handler = std::move(handler)](base::Result<authReply> reply) {
                            // Either branch calls the handler once; the sample reply above arrives
                            // as Auth{7, 3}.
                            if (!reply) return handler(reply.error());
                            handler(model::Auth{reply->userID, reply->userRight});
                          });
}

}  // namespace repository
