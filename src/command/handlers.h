// One handler per command. Each checks its arguments, builds the object that
// does the work and returns that object's error.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "cmd/cmd.h"

namespace command {

using Args = std::vector<std::string>;

// Build identity stored by Run.
struct BuildInfo {
  std::string platform;  // "os/arch"
  std::string revision;  // the tool's commit id
};
BuildInfo& Build();

base::Error runBuild(cmd::Command& c, const Args& args);
base::Error runBytes(cmd::Command& c, const Args& args);
base::Error runClean(cmd::Command& c, const Args& args);
base::Error runCode(cmd::Command& c, const Args& args);
base::Error runConfig(cmd::Command& c, const Args& args);
base::Error runCreate(cmd::Command& c, const Args& args);
base::Error runDb(cmd::Command& c, const Args& args);
base::Error runDoc(cmd::Command& c, const Args& args);
base::Error runFmt(cmd::Command& c, const Args& args);
base::Error runInstall(cmd::Command& c, const Args& args);
base::Error runModel(cmd::Command& c, const Args& args);
base::Error runNext(cmd::Command& c, const Args& args);
base::Error runRelease(cmd::Command& c, const Args& args);
base::Error runRun(cmd::Command& c, const Args& args);
base::Error runServe(cmd::Command& c, const Args& args);
base::Error runSite(cmd::Command& c, const Args& args);
base::Error runStart(cmd::Command& c, const Args& args);
base::Error runUpdate(cmd::Command& c, const Args& args);
base::Error runUpgrade(cmd::Command& c, const Args& args);
base::Error runVersion(cmd::Command& c, const Args& args);

}  // namespace command
