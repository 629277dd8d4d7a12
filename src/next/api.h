// The API client of the front end: app/lib/<key>/api.ts, one async function
// per route of the generated back end.
#pragma once

#include <string>

#include "base/error.h"
#include "code/facts.h"
#include "model/records.h"
#include "next/library.h"
#include "stub/data.h"

namespace next {

class Api {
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

  base::Error modelIndex(std::string& out, const stub::Data& data) const;
  base::Error modelDetail(std::string& out, const stub::Data& data) const;
  base::Error modelStatuses(std::string& out, const stub::Data& data) const;
  base::Error modelCreateKey(std::string& out, const model::Model& m, const Key& key) const;
  base::Error modelCreate(std::string& out, const stub::Data& data) const;
  base::Error modelUpdate(std::string& out, const stub::Data& data) const;
  base::Error modelPatch(std::string& out, const stub::Data& data) const;
  base::Error modelUpdateStatus(std::string& out, const stub::Data& data) const;
  base::Error modelDestroy(std::string& out, const stub::Data& data) const;
  base::Error modelLinks(std::string& out, const model::Model& m, const code::LinkIndex& links,
                         const Key& key) const;
  base::Error linkGets(std::string& out, const stub::Data& data) const;
  base::Error linkCreate(std::string& out, const stub::Data& data) const;
  base::Error linkDestroy(std::string& out, const stub::Data& data) const;
  base::Error linkSubGet(std::string& out, const stub::Data& data) const;
  base::Error linkSubUpdate(std::string& out, const stub::Data& data) const;
};

// The process's Api: made by the first call, later arguments are ignored.
Api& CreateApi(bool verbose, bool force);

}  // namespace next
