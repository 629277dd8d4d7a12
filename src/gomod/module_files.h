// Which files of a module directory belong to the module's zip, by the go
// command's rules: what it would put into the zip it makes from the
// directory, and which names make it refuse the directory altogether.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "base/result.h"

namespace gomod {

// The files of the module rooted at `dir`, as "/"-separated paths relative to
// it, sorted. Left out, as the go command leaves them out: VCS directories,
// directories holding a module of their own, vendored packages, a top-level
// .hg_archival.txt, symbolic links and other irregular files. A name the go
// command would refuse (see CheckFilePath), two names equal but for case, or
// a go.mod spelt in other case is an error naming the file.
base::Result<std::vector<std::string>> ModuleFiles(const std::string& dir);

// The go command's rules for a file path inside a module: "/"-separated
// elements of letters, digits and !#$%&()+,-.=@[]^_{}~ and space, none empty,
// all dots or ending in a dot, and none a device name of Windows. Names
// outside ASCII are refused here, though the go command takes some: its case
// folding of them cannot be matched without Unicode tables.
base::Error CheckFilePath(const std::string& path);

}  // namespace gomod
