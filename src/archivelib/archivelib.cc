/*
 * Resolves the libarchive functions at run time into one table shared by the process.
 */
#include "archivelib/archivelib.h"

#include <dlfcn.h>

namespace archivelib {

const Lib& Get() {
  static const Lib lib = [] {
    Lib l;
    void* handle = ::dlopen(FWK_LIBARCHIVE_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* text = ::dlerror();
      l.error = text ? text : "cannot load " FWK_LIBARCHIVE_SONAME;
      return l;
    }
// Only the first missing symbol is reported, because error is then no longer empty; later names
// are still looked up.
#define FWK_ARCHIVE_RESOLVE(name)                                         \
  l.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name)); \
  if (!l.name && l.error.empty()) l.error = FWK_LIBARCHIVE_SONAME ": no symbol " #name;
    FWK_ARCHIVE_FUNCTIONS(FWK_ARCHIVE_RESOLVE)
#undef FWK_ARCHIVE_RESOLVE
    return l;
  }();
  return lib;
}

}  // namespace archivelib
