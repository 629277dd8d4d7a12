// Finding the projects a generator command works on: the module name and key
// from go.mod, and the walk over the current directory's projects.
#pragma once

#include <functional>
#include <string>

#include "base/result.h"

namespace stub {

// The module name declared in ./go.mod.
base::Result<std::string> ParseModuleName();

// The project key: the module name's last "/"-separated element. A module
// name without "/" (or ending in one) is "moduleName `NAME` invalid".
base::Result<std::string> ParseKey();
base::Result<std::string> KeyOfModule(const std::string& module_name);

// Runs `callback` once in the current directory when it holds go.mod;
// otherwise once in each immediate, non-hidden subdirectory that does,
// changing into it (and back to the start when the walk completes). The
// first error ends the walk and is returned; finding no project at all is
// an error too, so that a command run in the wrong place says so.
base::Error Go(const std::function<base::Error(const std::string& key)>& callback);

// `dir`/go.mod exists as a file.
bool IsGo(const std::string& dir);

// `dir` holds package.json and next.config.mjs or next.config.js.
bool IsNext(const std::string& dir);

}  // namespace stub
