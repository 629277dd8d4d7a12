// The data controller of the local web service: read-only views of the
// configuration's rights list.
#pragma once

#include "web/ctx.h"
#include "web/reply.h"

namespace controller {

class DataController {
 public:
  // The rights list, sorted by key.
  web::Reply Rbac(web::Ctx& ctx) const;
  // The keys of the rights the caller holds, joined by ",".
  web::Reply RbacUserRight(web::Ctx& ctx) const;
};

// The process's data controller.
DataController& CreateDataController();

}  // namespace controller
