// The data hooks of the front end: app/lib/<key>/hook.ts, one SWR hook per
// read route of the generated back end.
#pragma once

#include <string>

#include "base/error.h"
#include "code/facts.h"
#include "model/records.h"
#include "next/library.h"
#include "stub/data.h"

namespace next {

class Hook {
 public:
  Hook(bool verbose, bool force) : verbose(verbose), force(force) {}

  // Writes libDir/hook.ts for the models of project `key`; `cut` as for Api.
  base::Error Create(const std::string& libDir, const std::string& key, const model::ModelCollection& models,
                     size_t cut) const;

  bool verbose;
  bool force;  // not consulted: the hooks are always rewritten

 private:
  base::Error create(std::string& out, const model::Model& m, const code::LinkIndex& links, const Key& key) const;

  base::Error modelIndex(std::string& out, const stub::Data& data) const;
  base::Error modelDetail(std::string& out, const stub::Data& data) const;
  base::Error modelStatuses(std::string& out, const stub::Data& data) const;
  base::Error modelLinks(std::string& out, const model::Model& m, const code::LinkIndex& links,
                         const Key& key) const;
  base::Error linkGets(std::string& out, const stub::Data& data) const;
  base::Error linkSubGet(std::string& out, const stub::Data& data) const;
};

// The process's Hook: made by the first call, later arguments are ignored.
Hook& CreateHook(bool verbose, bool force);

}  // namespace next
