// The route generator: route/<snake>.go per entity model binding its
// handlers to methods, paths and rights; route/user.go for the signed-in
// user's own records; and the index route/route.go.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "code/emitter.h"
#include "code/facts.h"
#include "code/generator.h"
#include "model/records.h"

namespace code {

// Writes Go routing source, entered through Create with a key and the whole model collection. The
// work below it splits by input: create takes a single model, while userCreate and routeCreate
// take the collection, and a LinkIndex is handed to create and userCreate. The void methods each
// receive an Emitter to write into, so they have no return value to report a failure with. Those
// that take the Emitter alone get no model argument, so any model name they print must already be
// on the Emitter or the generator.
class Route : public Generator {
 public:
  base::Error Create(std::string_view key, const model::ModelCollection& models) const;

 private:
  base::Error create(std::string_view key, const model::Model& m, const LinkIndex& links) const;
  base::Error userCreate(std::string_view key, const model::ModelCollection& models, const LinkIndex& links) const;
  base::Error routeCreate(const model::ModelCollection& models) const;

  void modelPackage(Emitter& e) const;
  void modelImport(Emitter& e) const;
  void modelIndex(Emitter& e) const;
  void modelDetail(Emitter& e) const;
  void modelCreateKey(Emitter& e, const model::Model& m) const;
  void modelCreate(Emitter& e) const;
  void modelUpdate(Emitter& e) const;
  void modelPatch(Emitter& e) const;
  void modelUpdateStatus(Emitter& e) const;
  void modelDestroy(Emitter& e) const;
  void modelLinks(Emitter& e, const model::Model& m, const LinkIndex& links) const;
  void linkGets(Emitter& e) const;
  void linkCreate(Emitter& e) const;
  void linkDestroy(Emitter& e) const;
  void linkSubGet(Emitter& e) const;
  void linkSubUpdate(Emitter& e) const;

  void userImport(Emitter& e, bool withLinks) const;
  void userLinks(Emitter& e, const model::Model& user, const std::vector<ServedLink>& links) const;
  void userIndex(Emitter& e) const;
  void userDetail(Emitter& e) const;

  void routeImport(Emitter& e) const;
  void routeVar(Emitter& e) const;
  void routeInit(Emitter& e, const model::ModelCollection& models) const;
};

// The module name is taken by value, so a caller can move it in.
Route newRoute(std::string moduleName, bool verbose, bool force);

}  // namespace code
