// Packing a released binary for download.
#pragma once

#include <string>

#include "base/result.h"

namespace stub {

// A Windows binary (a path ending in ".exe") goes into PATH.zip, any other
// into PATH.tar.gz; returns the archive's path.
base::Result<std::string> CompressFile(const std::string& path);

}  // namespace stub
