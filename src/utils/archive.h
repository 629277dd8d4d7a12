// Single-file archives for releases: PATH.tar.gz and PATH.zip.
#pragma once

#include <string>

#include "base/result.h"

namespace utils {

// Packs the file at `path` into `path`.tar.gz: gzip over a ustar archive with
// one entry named by the file's last path element, owner and group 0 and
// modification time 0. Returns the archive's path. On failure no archive is
// left behind (an earlier one at that path is kept).
base::Result<std::string> TarFile(const std::string& path);

// Packs the file at `path` into `path`.zip with one deflated entry.
base::Result<std::string> ZipFile(const std::string& path);

}  // namespace utils
