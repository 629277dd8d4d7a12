// The request script generator of `fwkgen code bash`: stub/bash/<snake>.bash
// per entity model, one curl function per route of the generated back end,
// from the templates under code/bash/.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "code/facts.h"
#include "code/generator.h"
#include "code/request_sections.h"
#include "model/records.h"
#include "stub/data.h"

namespace code {

class Bash : public Generator, public RequestSections {
 public:
  // Makes stub/bash (mode 0755), then a script per model with a table and
  // without "@Ignore", then the user file when the external User exists.
  base::Error Create(const model::ModelCollection& models) const;

 private:
  base::Error create(const model::Model& m, const LinkIndex& links) const;
  base::Error userCreate(const model::ModelCollection& models) const;

  base::Error modelDefinition(std::string& out, const model::Model& m) const;
  // The request sections run code/bash/<name>.tmpl.
  base::Error section(std::string& out, std::string_view name, const tmpl::Value& data) const override;
  // Walks the user's links; the user file gets no text.
  void userLinks(const model::ModelCollection& models) const;
};

Bash newBash(std::string moduleName, bool verbose, bool force);

}  // namespace code
