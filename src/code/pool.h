// The pool generator: model/model_pool.go, a recycling pool per model with
// the constructor and release functions generated code calls.
#pragma once

#include <string>

#include "base/error.h"
#include "model/records.h"

namespace code {

class Pool {
 public:
  Pool(bool verbose, bool force) : verbose(verbose), force(force) {}

  // Writes model/model_pool.go from all models of "model"; removes it when
  // `withoutPool` is set or there are no models.
  base::Error Create(const std::string& key, bool withoutPool) const;
  // Writes the pool file at `path` for `models`.
  base::Error CreateModelPool(const std::string& key, const std::string& path,
                              const model::ModelCollection& models) const;

  bool verbose;
  bool force;
};

}  // namespace code
