// libarchive, opened on first use rather than linked: it brings a dozen
// more shared libraries (XML, ICU, compressors) whose loading and symbol
// binding made up half the start-up time of every command, and only a few
// commands write archives.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <string>

namespace archivelib {

#define FWK_ARCHIVE_FUNCTIONS(X)                                                           \
  X(archive_write_new) X(archive_write_free) X(archive_write_add_filter_gzip)              \
  X(archive_write_set_format_ustar) X(archive_write_set_format_zip)                        \
  X(archive_write_set_options) X(archive_write_set_bytes_in_last_block)                    \
  X(archive_write_open) X(archive_write_open_filename) X(archive_write_header)             \
  X(archive_write_data) X(archive_write_close) X(archive_error_string)                     \
  X(archive_entry_new) X(archive_entry_free) X(archive_entry_set_pathname)                  \
  X(archive_entry_set_size) X(archive_entry_set_filetype) X(archive_entry_set_perm)         \
  X(archive_entry_set_uid) X(archive_entry_set_gid) X(archive_entry_set_mtime)

// The functions the code base calls, by their libarchive names.
struct Lib {
#define FWK_ARCHIVE_MEMBER(name) decltype(&::name) name = nullptr;
  FWK_ARCHIVE_FUNCTIONS(FWK_ARCHIVE_MEMBER)
#undef FWK_ARCHIVE_MEMBER
  std::string error;  // why the library cannot be used; empty when it can
};

// Loads the library on the first call; later calls answer the same.
const Lib& Get();

}  // namespace archivelib
