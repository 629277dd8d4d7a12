// The rights configuration generator of `fwkgen config`: config/rbac.go
// with a read and a write right per entity model, from its template.
#pragma once

#include <string>

#include "base/error.h"
#include "code/generator.h"
#include "model/records.h"

namespace code {

class Cfg : public Generator {
 public:
  // Makes the directory "config" (mode 0755), then writes config/rbac.go.
  base::Error Create(const model::ModelCollection& models) const;

 private:
  base::Error createRbac(const model::ModelCollection& models) const;
};

Cfg newCfg(std::string moduleName, bool verbose, bool force);

// Whether `m` gets a read and a write right: it has a table and no
// "@Ignore".
bool HasRights(const model::Model& m);

// The models that get rights, in dependency order.
model::ModelCollection RightModels(const model::ModelCollection& models);

// Fails when the rights of `models` do not all fit (see kMaxRightModels).
base::Error CheckRights(const model::ModelCollection& models);

// Each model takes two bits of an int64 after the global read and write
// bits, so this many models fit.
inline constexpr int kMaxRightModels = 30;

}  // namespace code
