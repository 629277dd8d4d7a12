// The user behind an access token, as the token-verification service
// answers it (JSON keys "userID" and "userRight").
#pragma once

#include <cstdint>

namespace model {

struct Auth {
  uint64_t UserID = 0;    // userID
  int64_t UserRight = 0;  // userRight: a bit mask of rights
};

}  // namespace model
