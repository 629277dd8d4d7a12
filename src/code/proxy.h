// The proxy generator: proxy/<snake>.go, one function per repository method
// that forwards its arguments to the model's repository instance.
#pragma once

#include <string>

#include "code/emitter.h"
#include "code/generator.h"
#include "code/facts.h"
#include "code/repository_views.h"

namespace code {

class Proxy : public Generator {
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
  void modelVar(Emitter& e) const;
  // The forwarding functions, in the order of the repository file.
  void modelFunctions(Emitter& e, const RepositoryViews& v) const;
};

Proxy newProxy(const std::string& moduleName, bool verbose, bool force);

}  // namespace code
