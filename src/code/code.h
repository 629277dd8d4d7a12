// The worker object of the generator commands: the two switches and the
// operations the command handlers call.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "model/records.h"

namespace code {

class ViewIndex;

class Code {
 public:
  Code(bool verbose, bool force) : verbose(verbose), force(force) {}

  // Per project: the checks of CheckApi, then the pool and the back end.
  base::Error CreateAll(bool withoutPool) const;
  // Per project: the pool file.
  base::Error CreatePool(bool withoutPool) const;
  // Per project: the back end (repositories, contracts, proxies,
  // validators, controllers and routes) for the entity models.
  base::Error CreateApi(bool withoutPool) const;
  // Per project: the request scripts under stub/bash.
  base::Error CreateBash() const;
  // Per project: the rights configuration config/rbac.go.
  base::Error CreateCfg() const;
  // In the current project: a starter model file per name.
  base::Error CreateModel(const std::string& ref, const std::vector<std::string>& names) const;
  // New application projects from the skeleton, one directory per name.
  base::Error CreateApp(const std::string& category, const std::string& prefix,
                        std::vector<std::string> names) const;
  // Per project: the skeleton files rewritten, the project's own kept.
  base::Error Update() const;

  // Project tooling, per project (the key names the binaries,
  // bin/KEY-OS-ARCH). Child processes show their output with verbose.
  //
  // go build for `os`/`arch` (the tool's own platform where empty).
  base::Error Build(const std::string& os, const std::string& arch) const;
  // go build for every release target, each binary packed and archived.
  base::Error Release() const;
  // Runs the project's binary for this platform with `arguments`.
  base::Error Run(const std::vector<std::string>& arguments) const;
  // Starts every project's binary with "serve", waits for an interrupt or
  // terminate signal, then terminates them.
  base::Error Start() const;
  // go fmt ./...
  base::Error Fmt() const;
  // Removes bin/.
  base::Error CleanBin() const;
  // Removes the generated files of the table models and rewrites the route
  // index without them.
  base::Error CleanCode() const;
  // One nginx site file per domain, and the web root tree it expects.
  base::Error CreateSite(const std::string& prefix, const std::vector<std::string>& domains) const;
  // The skeleton repository of `category` as byte-array source in `output`.
  base::Error CreateBytes(const std::string& category, const std::string& output) const;

  // The back-end generators of one project, in their fixed order, over the
  // views of its entity models (read once for all of them).
  base::Error GenerateApi(const std::string& key, const std::string& moduleName, const ViewIndex& views,
                          bool withoutPool) const;

  bool verbose;
  bool force;
};

// Fails for models whose back end could not work: more models than rights,
// keys that are missing or cannot come from a path, where and orderBy
// texts that do not make SQL.
base::Error CheckApi(const model::ModelCollection& entities);
base::Error CheckApi(const ViewIndex& views);

// The process's Code: made by the first call, later arguments are ignored.
Code& CreateCode(bool verbose, bool force);

}  // namespace code
