// The request catalogue of `fwkgen doc`: .config/fwk/doc/index.json with
// one descriptor per route of the generated back end, written together
// with the JSON type and status descriptors of the models.
#pragma once

#include <string>

#include "base/error.h"
#include "base/result.h"
#include "model/records.h"

namespace doc {

class Doc {
 public:
  Doc(bool verbose, bool force) : dir(".config/fwk/doc"), verbose(verbose), force(force) {}

  // In the current project: makes dir, then writes index.json and the
  // type and status descriptors of the entity models.
  base::Error Create() const;

  // dir/index.json for `models`.
  base::Error createIndexJson(const model::ModelCollection& models) const;

  std::string dir;
  bool verbose;
  bool force;  // not consulted: the files are always rewritten
};

// The process's Doc: made by the first call, later arguments are ignored.
Doc& CreateDoc(bool verbose, bool force);

// The entity models of the current project.
base::Result<model::ModelCollection> EntityModels();

}  // namespace doc
