// The worker object of the generator commands: the two switches and the
// operations the command handlers call.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "model/records.h"

namespace code {

class Code {
 public:
  Code(bool verbose, bool force) : verbose(verbose), force(force) {}

  // Per project: the pool file.
  base::Error CreatePool(bool withoutPool) const;
  // Per project: the back end (repositories, contracts, proxies,
  // validators, controllers and routes) for the entity models.
  base::Error CreateApi(bool withoutPool) const;
  // Per project: the request scripts under stub/bash.
  base::Error CreateBash() const;
  // Per project: the rights configuration config/rbac.go.
  base::Error CreateCfg() const;
  // In the current project: a starter model file per name.
  base::Error CreateModel(const std::string& ref, const std::vector<std::string>& names) const;
  // New application projects from the skeleton, one directory per name.
  base::Error CreateApp(const std::string& category, const std::string& prefix,
                        std::vector<std::string> names) const;
  // Per project: the skeleton files rewritten, the project's own kept.
  base::Error Update() const;

  // The back-end generators of one project, in their fixed order.
  base::Error GenerateApi(const std::string& key, const std::string& moduleName,
                          const model::ModelCollection& entities, bool withoutPool) const;

  bool verbose;
  bool force;
};

// The process's Code: made by the first call, later arguments are ignored.
Code& CreateCode(bool verbose, bool force);

}  // namespace code
