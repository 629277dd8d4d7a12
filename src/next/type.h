// The record types of the front end: app/lib/<key>/type.ts, an interface
// and an initial value per model, and the status type.
#pragma once

#include <string>

#include "base/error.h"
#include "model/records.h"

namespace next {

class Type {
 public:
  Type(bool verbose, bool force) : verbose(verbose), force(force) {}

  // Writes libDir/type.ts for the models of project `key`; `cut` as for Api.
  base::Error Create(const std::string& libDir, const std::string& key, const model::ModelCollection& models,
                     size_t cut) const;

  bool verbose;
  bool force;  // not consulted
};

// The process's Type: made by the first call, later arguments are ignored.
Type& CreateType(bool verbose, bool force);

}  // namespace next
