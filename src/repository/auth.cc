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
  static constexpr auto Fields() {
    return std::tuple{web::Field{"UserID", &authReply::userID, "userID"},
                      web::Field{"UserRight", &authReply::userRight, "userRight"}};
  }
};

}  // namespace

base::Result<model::Auth> DataRepository::GetAuthByAccessToken(const std::string& accessToken) const {
  authReply reply;
  if (base::Error err = web::Do("GET", config::AuthUrl(), accessToken, "", nullptr, &reply)) return err;
  return model::Auth{reply.userID, reply.userRight};
}

}  // namespace repository
