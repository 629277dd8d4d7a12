// The validator generator: validator/<snake>.go per entity model, the
// "required" checks a controller runs before it hands a record on.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "code/emitter.h"
#include "code/facts.h"
#include "code/generator.h"
#include "model/records.h"

namespace code {

class Validator : public Generator {
 public:
  base::Error Create(std::string_view key, const model::ModelCollection& models) const;

 private:
  base::Error create(std::string_view key, const model::Model& m, const LinkIndex& links) const;

  void modelPackage(Emitter& e) const;
  void modelImport(Emitter& e) const;
  void modelCreate(Emitter& e, const model::Model& m) const;
  void modelUpdate(Emitter& e, const model::Model& m) const;
  void modelPatch(Emitter& e, const model::Model& m) const;
  void modelUpdateStatus(Emitter& e, const model::Model& m) const;
  void modelLinks(Emitter& e, const model::Model& m, const LinkIndex& links) const;
  void linkSubUpdate(Emitter& e, const model::Model& link, const model::Model& join) const;
};

Validator newValidator(std::string moduleName, bool verbose, bool force);

}  // namespace code
