// The front end's address of a project's API: app/lib/<key>/index.ts.
#pragma once

#include <string>

#include "base/error.h"

namespace next {

class Index {
 public:
  Index(bool verbose, bool force) : verbose(verbose), force(force) {}

  // Writes libDir/index.ts for project `key`; `cut` as for Api.
  base::Error Create(const std::string& libDir, const std::string& key, size_t cut) const;

  bool verbose;
  bool force;  // not consulted
};

// The process's Index: made by the first call, later arguments are ignored.
Index& CreateIndex(bool verbose, bool force);

}  // namespace next
