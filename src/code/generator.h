// The shape every back-end generator shares: where it writes, the module
// name it forms import paths from, and the two switches of the worker.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "model/records.h"

namespace code {

struct Generator {
  std::string dir;         // output directory, relative to the project
  std::string moduleName;  // from go.mod, for "<module>/model" and alike
  bool verbose = false;    // announce each file written
  bool force = false;      // consulted only where a generator says so

  // Writes `dir`/`snake`.go for one model: creates or truncates the file,
  // announces "key/path" when verbose, then writes the generated-file
  // header followed by `body`.
  base::Error WriteSource(std::string_view key, const model::Model& m, std::string_view body) const;
};

// Calls `create` for each model that has a table name and no "@Ignore" of
// its own, in collection order; the first error ends the loop.
base::Error ForEachTableModel(const model::ModelCollection& models,
                              const std::function<base::Error(const model::Model&)>& create);

}  // namespace code
