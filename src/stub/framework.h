// The Go framework modules this build ships (framework/ in the source tree,
// compiled in), and how a project gets them without a network: they are
// published to a file-based module proxy under the user's configuration
// directory, and `go mod download` copies them from there into Go's module
// cache, checking each against the project's go.sum.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "gomod/sum.h"

namespace stub {

struct FrameworkModule {
  std::string path;                // module path, from its go.mod
  std::vector<gomod::File> files;  // what its module zip holds
};

// The one version of every shipped module (framework/VERSION).
const std::string& FrameworkVersion();

// The shipped modules, in order of module path.
const std::vector<FrameworkModule>& FrameworkModules();

// The go.sum lines of the shipped modules at FrameworkVersion().
const std::string& FrameworkSums();

// Where the module proxy lives: $XDG_CONFIG_HOME/fwkgen/modules, or
// ~/.config/fwkgen/modules.
base::Result<std::string> ModuleProxyDir();

// Writes the shipped modules into the module proxy: for each, @v/list (the
// versions there), VERSION.info, VERSION.mod and VERSION.zip. Files already
// holding those bytes are not written again. Returns the proxy's directory.
base::Result<std::string> PublishFramework();

// Makes the shipped modules that the project in `dir` requires at the
// shipped version available to the go command offline: go.sum gets the
// lines it lacks for them, and `go mod download` (with GOPROXY naming the
// module proxy for that child alone) fetches them into the module cache,
// where the go command checks them against go.sum. With verbose, go's output
// is shown. Without `go` on PATH the error is LookPath's.
base::Error FetchFramework(const std::string& dir, bool verbose);

// The one line `create` and `update` print when they find no `go`: how to
// finish in `where` once Go is installed.
std::string NoGoNotice(const std::string& where);

}  // namespace stub
