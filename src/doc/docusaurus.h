// The Docusaurus pages of `fwkgen doc`: .config/fwk/docusaurus/<snake>.md
// per model, documenting each request with its curl command and bodies.
#pragma once

#include <string>

#include "base/error.h"
#include "code/facts.h"
#include "model/records.h"
#include "stub/data.h"

namespace doc {

class Docusaurus {
 public:
  Docusaurus(bool verbose, bool force) : dir(".config/fwk/docusaurus"), verbose(verbose), force(force) {}

  // In the current project: makes dir, then a page per model with a table
  // and no "@Ignore", then the user page when the external User exists.
  base::Error Create() const;

  std::string dir;
  bool verbose;
  bool force;  // not consulted: the pages are always rewritten

 private:
  base::Error create(const model::Model& m, const code::LinkIndex& links) const;
  base::Error userCreate(const model::ModelCollection& models) const;

  // Each section runs one template into `out`.
  base::Error modelDefinition(std::string& out, const stub::Data& data) const;
  base::Error modelIndex(std::string& out, const stub::Data& data) const;
  base::Error modelDetail(std::string& out, const stub::Data& data) const;
  base::Error modelCreateKey(std::string& out, const model::Model& m) const;
  base::Error modelCreate(std::string& out, const stub::Data& data) const;
  base::Error modelUpdate(std::string& out, const stub::Data& data) const;
  base::Error modelPatch(std::string& out, const stub::Data& data) const;
  base::Error modelUpdateStatus(std::string& out, const stub::Data& data) const;
  base::Error modelDestroy(std::string& out, const stub::Data& data) const;
  base::Error modelLinks(std::string& out, const model::Model& m, const code::LinkIndex& links) const;
  base::Error linkGets(std::string& out, const stub::Data& data) const;
  base::Error linkCreate(std::string& out, const stub::Data& data) const;
  base::Error linkDestroy(std::string& out, const stub::Data& data) const;
  base::Error linkSubGet(std::string& out, const stub::Data& data) const;
  base::Error linkSubUpdate(std::string& out, const stub::Data& data) const;
  // Walks the user's links; the user page gets no text.
  void userLinks(const model::ModelCollection& models) const;
};

// The process's Docusaurus: made by the first call, later arguments are
// ignored.
Docusaurus& CreateDocusaurus(bool verbose, bool force);

}  // namespace doc
