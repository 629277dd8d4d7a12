// The git commands of the tooling: the revision a build is stamped with, and
// fetching a skeleton repository at a tag.
#pragma once

#include <string>

#include "base/error.h"
#include "base/result.h"

namespace stub {

// The output of `git rev-parse HEAD` in `directory`, without trailing line
// feeds.
base::Result<std::string> GitRev(const std::string& directory);

// `git clone ADDRESS` in `directory` (git's output shown with `verbose`);
// a failure reads "clone `ADDRESS` err: REASON".
base::Error GitClone(const std::string& directory, const std::string& address, bool verbose);

// Checks out the local `branch` in the repository `directory`, making it
// from `tag` (after fetching the tags) when it does not exist yet.
base::Error GitChangeBranch(const std::string& directory, const std::string& tag, const std::string& branch,
                            bool verbose);

}  // namespace stub
