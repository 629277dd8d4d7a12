// The repository generator: repository/<snake>.go for each entity model, a
// repository type whose methods run the model's SQL through the
// application's repository package. Reads are in repository_reads.cc,
// writes in repository_writes.cc, link operations in repository_links.cc.
#pragma once

#include <string>
#include <string_view>

#include "code/emitter.h"
#include "code/generator.h"
#include "code/facts.h"
#include "code/repository_methods.h"
#include "code/repository_views.h"
#include "code/table_keys.h"

namespace code {

class Repository : public Generator {
 public:
  // Writes repository/<snake>.go for each model with a table that is not
  // "@Ignore"; the first error ends the run.
  base::Error Create(const std::string& key, const model::ModelCollection& models) const;
  // The same, reading each model's views from `views`.
  base::Error Create(const std::string& key, const ViewIndex& views) const;
  base::Error create(const std::string& key, const model::Model& m, const model::ModelCollection& models) const;

  // The whole file after the header, for the views of one model and the
  // keys of the tables it writes.
  void Write(Emitter& e, const RepositoryViews& v, const TableKeyIndex& keys) const;

  bool withoutPool = false;  // allocate records directly instead of from the model pools

 private:
  // One model's file, with the links of its collection at hand.
  base::Error write(const std::string& key, const model::Model& m, const ViewIndex& views) const;

  // The sections of the file, in file order.
  void modelPackage(Emitter& e) const;
  void modelImport(Emitter& e, const RepositoryViews& v) const;
  void modelVar(Emitter& e) const;
  void modelCreateRepository(Emitter& e) const;
  void modelStruct(Emitter& e, const RepositoryViews& v) const;
  void modelCreateID(Emitter& e, const RepositoryViews& v) const;
  void modelGets(Emitter& e, const RepositoryViews& v) const;
  void tagQueries(Emitter& e, const RepositoryViews& v) const;
  void modelGet(Emitter& e, const RepositoryViews& v) const;
  void tagQueryRow(Emitter& e, const RepositoryViews& v) const;
  void modelCreate(Emitter& e, const RepositoryViews& v) const;
  void tagCreate(Emitter& e, const RepositoryViews& v) const;
  void modelUpdate(Emitter& e, const RepositoryViews& v) const;
  void modelPatch(Emitter& e, const RepositoryViews& v) const;
  void modelUpdateStatus(Emitter& e, const RepositoryViews& v) const;
  void tagUpdate(Emitter& e, const RepositoryViews& v) const;
  void modelDestroy(Emitter& e, const RepositoryViews& v) const;
  void modelDestroySoft(Emitter& e, const RepositoryViews& v) const;
  void tagDestroy(Emitter& e, const RepositoryViews& v) const;
  void modelLinks(Emitter& e, const RepositoryViews& v) const;
  void linkGets(Emitter& e, const RepositoryViews& v, const Link& l) const;
  void linkGet(Emitter& e, const RepositoryViews& v, const Link& l) const;
  void linkCreate(Emitter& e, const RepositoryViews& v, const Link& l) const;
  void linkDestroy(Emitter& e, const RepositoryViews& v, const Link& l) const;
  void linkSubGet(Emitter& e, const RepositoryViews& v, const Link& l) const;
  void linkSubUpdate(Emitter& e, const RepositoryViews& v, const Link& l) const;
  void modelRefused(Emitter& e, const RepositoryViews& v, const TableKeyIndex& keys) const;
  void modelTryParse(Emitter& e) const;
  void modelTryParseKey(Emitter& e, const RepositoryViews& v) const;

  // Pieces several methods share.
  void head(Emitter& e, const Method& method, bool paragraph = true) const;
  void pageBlock(Emitter& e) const;
  void rowsLoop(Emitter& e, const RepositoryViews& v, const model::AttributeCollection& scan) const;
  void rowTail(Emitter& e, const RepositoryViews& v, const model::AttributeCollection& scan) const;
  void queryError(Emitter& e) const;
  // `checked`: the statement's error was tested already. `refused` names
  // the method that tells the client which key refused the statement.
  void execTail(Emitter& e, bool checked = false, std::string_view refused = kRefused) const;
  void nothingToUpdate(Emitter& e) const;
  void keyBlock(Emitter& e, const RepositoryViews& v, const model::Attribute& key) const;
  void insertedKey(Emitter& e, const RepositoryViews& v, const model::AttributeCollection& columns) const;
  // The method that answers for the keys of the model's own table, and the
  // one for those of a link's join table.
  static constexpr std::string_view kRefused = "r.refused";
  static std::string refusedBy(const Link& l);
  void constants(Emitter& e, const NamedOperation& op) const;
  std::string orderBy(const RepositoryViews& v, const NamedOperation& op) const;
  void transactionHead(Emitter& e) const;
  void transactionTail(Emitter& e, std::string_view refused) const;
};

// newRepository(moduleName, verbose, force, withoutPool)
Repository newRepository(const std::string& moduleName, bool verbose, bool force, bool withoutPool);

}  // namespace code
