// The rights configuration generator of `fwkgen config`: config/rbac.go
// with a read and a write right per entity model, from its template, at the
// bits config/rights.json records (code/rights.h).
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

// Fails, naming the model and what to run, when config/rbac.go lacks the
// rights of one of `models`; without a config/rbac.go, when they would not
// fit in a fresh assignment (kMaxRightModels). `code` checks it before it
// writes routes that refer to those rights.
base::Error CheckRights(const model::ModelCollection& models);

// Each model takes two bits of an int64 after the global read and write
// bits, so this many models fit a fresh project (config/rights.json keeps
// the bits of removed models retired, so fewer may fit later).
inline constexpr int kMaxRightModels = 30;

}  // namespace code
