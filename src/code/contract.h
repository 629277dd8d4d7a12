// The contract generator: contract/<snake>.go, the interface I<Model> that
// names every method of the model's repository.
#pragma once

#include <string>

#include "code/emitter.h"
#include "code/generator.h"
#include "code/facts.h"
#include "code/repository_views.h"

namespace code {

class Contract : public Generator {
 public:
  base::Error Create(const std::string& key, const model::ModelCollection& models) const;
  // The same, reading each model's views from `views`.
  base::Error Create(const std::string& key, const ViewIndex& views) const;
  base::Error create(const std::string& key, const model::Model& m, const model::ModelCollection& models) const;

  // The whole file after the header.
  void Write(Emitter& e, const RepositoryViews& v) const;

 private:
  // One model's file, with the links of its collection at hand.
  base::Error write(const std::string& key, const model::Model& m, const ViewIndex& views) const;

  void modelPackage(Emitter& e) const;
  void modelImport(Emitter& e) const;
  // The interface, one member per repository method.
  void modelInterface(Emitter& e, const RepositoryViews& v) const;
};

Contract newContract(const std::string& moduleName, bool verbose, bool force);

}  // namespace code
