// The controller generator: controller/<snake>.go per entity model, the
// HTTP handlers over the proxy layer, and controller/user.go with the
// signed-in user's own linked records when the external User model exists.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "code/emitter.h"
#include "code/facts.h"
#include "code/generator.h"
#include "model/records.h"

namespace code {

class Controller : public Generator {
 public:
  bool withoutPool = false;  // allocate records with model.New… instead of the pool

  base::Error Create(std::string_view key, const model::ModelCollection& models) const;

 private:
  base::Error create(std::string_view key, const model::Model& m, const LinkIndex& links) const;
  base::Error userCreate(const model::ModelCollection& models, const LinkIndex& links) const;

  void modelPackage(Emitter& e) const;
  void modelImport(Emitter& e, const model::Model& m) const;
  void modelVar(Emitter& e) const;
  void modelCreateController(Emitter& e) const;
  void modelStruct(Emitter& e) const;
  void modelIndex(Emitter& e) const;
  void modelDetail(Emitter& e, const model::Model& m) const;
  void modelCreateKey(Emitter& e, const model::Model& m) const;
  void modelCreate(Emitter& e, const model::Model& m) const;
  void modelUpdate(Emitter& e, const model::Model& m) const;
  void modelPatch(Emitter& e, const model::Model& m) const;
  void modelUpdateStatus(Emitter& e, const model::Model& m) const;
  void modelDestroy(Emitter& e, const model::Model& m) const;
  void modelLinks(Emitter& e, const model::Model& m, const LinkIndex& links) const;
  void linkGets(Emitter& e, const model::Model& m, const ServedLink& served) const;
  void linkCreate(Emitter& e, const model::Model& m, const ServedLink& served) const;
  void linkDestroy(Emitter& e, const model::Model& m, const ServedLink& served) const;
  void linkSubGet(Emitter& e, const model::Model& m, const ServedLink& served) const;
  void linkSubUpdate(Emitter& e, const model::Model& m, const ServedLink& served) const;

  void userImport(Emitter& e, bool withLinks) const;
  void userVar(Emitter& e) const;
  void userCreateController(Emitter& e) const;
  void userStruct(Emitter& e) const;
  void userLinks(Emitter& e, const model::Model& user, const std::vector<ServedLink>& links) const;
  void userGets(Emitter& e, const model::Model& user, const model::Model& link) const;
  void userGet(Emitter& e, const model::Model& user, const model::Model& link) const;

  // Shared pieces of the handler bodies.
  void record(Emitter& e, std::string_view camel, std::string_view name, bool release = true) const;
  void linkBody(Emitter& e, const model::Model& m, const model::Model& link) const;
};

// Refuses, with one line naming the model, a key the handlers would read
// from a path parameter when the framework has no reader for its type: the
// primary keys of each table model, the keys of its links and the foreign
// keys of the join records it updates.
base::Error CheckPathKeys(const model::ModelCollection& models);

Controller newController(std::string moduleName, bool verbose, bool force, bool withoutPool);

}  // namespace code
