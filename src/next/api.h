// The API client of the front end: app/lib/<key>/api.ts, one async function
// per route of the generated back end.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "code/facts.h"
#include "code/request_sections.h"
#include "model/records.h"
#include "next/library.h"
#include "stub/data.h"

namespace next {

class Api : public code::RequestSections {
 public:
  Api(bool verbose, bool force) : verbose(verbose), force(force) {}

  // Writes libDir/api.ts for the models of project `key`; `cut` is the
  // length of the base directory and its "/" (announcements drop it).
  base::Error Create(const std::string& libDir, const std::string& key, const model::ModelCollection& models,
                     size_t cut) const;

  bool verbose;
  bool force;  // not consulted: the client is always rewritten

 private:
  base::Error create(std::string& out, const model::Model& m, const code::LinkIndex& links, const Key& key) const;

  // The request sections run next/api/<name>.tmpl.
  base::Error section(std::string& out, std::string_view name, const tmpl::Value& data) const override;
  // A key function is told its key attribute beside the project key.
  tmpl::Value keyValue(const stub::Data& data, const model::Attribute& key) const override;
  // Any attribute named Status, even one without a column, has a list.
  base::Error afterDetail(std::string& out, const stub::Data& data) const override;
  base::Error modelStatuses(std::string& out, const stub::Data& data) const;
};

// The process's Api: made by the first call, later arguments are ignored.
Api& CreateApi(bool verbose, bool force);

}  // namespace next
