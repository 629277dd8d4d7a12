/*
 * Chooses zip or tar by a case-sensitive test of the path's suffix.
 */
#include "stub/compress.h"

#include "utils/archive.h"

namespace stub {

base::Result<std::string> CompressFile(const std::string& path) {
  if (path.ends_with(".exe")) return utils::ZipFile(path);
  return utils::TarFile(path);
}

}  // namespace stub
