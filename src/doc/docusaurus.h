// The Docusaurus pages of `fwkgen doc`: .config/fwk/docusaurus/<snake>.md
// per model, documenting each request with its curl command and bodies.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "code/facts.h"
#include "code/request_sections.h"
#include "model/records.h"
#include "stub/data.h"

namespace doc {

class Docusaurus : public code::RequestSections {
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

  base::Error modelDefinition(std::string& out, const stub::Data& data) const;
  // The request sections run doc/docusaurus/<name>.tmpl, each after an
  // empty line.
  base::Error section(std::string& out, std::string_view name, const tmpl::Value& data) const override;
  // Walks the user's links; the user page gets no text.
  void userLinks(const model::ModelCollection& models) const;
};

// The process's Docusaurus: made by the first call, later arguments are
// ignored.
Docusaurus& CreateDocusaurus(bool verbose, bool force);

}  // namespace doc
