// The module zip a Go module proxy serves for a version.
#pragma once

#include <string>
#include <vector>

#include "base/result.h"
#include "gomod/sum.h"

namespace gomod {

// A zip of `files`, each deflated under "MODULE@VERSION/PATH", in the given
// order, with no directory entries and a fixed time stamp (the same files
// make the same bytes).
base::Result<std::string> ModuleZip(const std::string& module, const std::string& version,
                                    const std::vector<File>& files);

}  // namespace gomod
