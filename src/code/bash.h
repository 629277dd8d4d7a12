// The request script generator of `fwkgen code bash`: stub/bash/<snake>.bash
// per entity model, one curl function per route of the generated back end,
// from the templates under code/bash/.
#pragma once

#include <string>

#include "base/error.h"
#include "code/facts.h"
#include "code/generator.h"
#include "model/records.h"
#include "stub/data.h"

namespace code {

class Bash : public Generator {
 public:
  // Makes stub/bash (mode 0755), then a script per model with a table and
  // without "@Ignore", then the user file when the external User exists.
  base::Error Create(const model::ModelCollection& models) const;

 private:
  base::Error create(const model::Model& m, const LinkIndex& links) const;
  base::Error userCreate(const model::ModelCollection& models) const;

  // Each section runs one template into `out`.
  base::Error modelDefinition(std::string& out, const model::Model& m) const;
  base::Error modelIndex(std::string& out, const stub::Data& data) const;
  base::Error modelDetail(std::string& out, const stub::Data& data) const;
  base::Error modelCreateKey(std::string& out, const model::Model& m) const;
  base::Error modelCreate(std::string& out, const stub::Data& data) const;
  base::Error modelUpdate(std::string& out, const stub::Data& data) const;
  base::Error modelPatch(std::string& out, const stub::Data& data) const;
  base::Error modelUpdateStatus(std::string& out, const stub::Data& data) const;
  base::Error modelDestroy(std::string& out, const stub::Data& data) const;
  base::Error modelLinks(std::string& out, const model::Model& m, const LinkIndex& links) const;
  base::Error linkGets(std::string& out, const stub::Data& data) const;
  base::Error linkCreate(std::string& out, const stub::Data& data) const;
  base::Error linkDestroy(std::string& out, const stub::Data& data) const;
  base::Error linkSubGet(std::string& out, const stub::Data& data) const;
  base::Error linkSubUpdate(std::string& out, const stub::Data& data) const;
  // Walks the user's links; the user file gets no text.
  void userLinks(const model::ModelCollection& models) const;
};

Bash newBash(std::string moduleName, bool verbose, bool force);

}  // namespace code
