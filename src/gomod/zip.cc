/*
 * Streams the files through libarchive's zip writer into a string held in memory. The library's
 * functions come from the table archivelib::Get() returns, whose error field is checked before the
 * first call. Append collects the output as the archive is written, and the first step that fails
 * ends the build with an error in place of a partial zip.
 */
#include "gomod/zip.h"

#include <memory>

#include "archivelib/archivelib.h"

namespace gomod {

namespace {

struct ArchiveFree {
  void operator()(struct archive* a) const { archivelib::Get().archive_write_free(a); }
};
struct EntryFree {
  void operator()(archive_entry* e) const { archivelib::Get().archive_entry_free(e); }
};

// Returning the full size tells libarchive that the whole block was taken.
la_ssize_t Append(struct archive*, void* out, const void* data, size_t size) {
  static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
  return static_cast<la_ssize_t>(size);
}

// 2000-01-01: any fixed time; the go command ignores it.
constexpr time_t kZipEpoch = 946684800;

}  // namespace

base::Result<std::string> ModuleZip(const std::string& module, const std::string& version,
                                    const std::vector<File>& files) {
  const archivelib::Lib& lib = archivelib::Get();
  if (!lib.error.empty()) return base::Errorf("zip of {}@{}: {}", module, version, lib.error);
  // Declared before a so that it outlives it: freeing an archive that was not closed may still
  // write through Append.
  std::string out;
  std::unique_ptr<struct archive, ArchiveFree> a(lib.archive_write_new());
  auto failed = [&](const std::string& what) {
    const char* text = lib.archive_error_string(a.get());
    return base::Errorf("zip of {}@{}: {}: {}", module, version, what, text ? text : "archive error");
  };
  // One byte in the last block keeps libarchive from padding the end of the zip to a full block.
  if (lib.archive_write_set_format_zip(a.get()) != ARCHIVE_OK ||
      lib.archive_write_set_options(a.get(), "zip:compression=deflate") != ARCHIVE_OK ||
      lib.archive_write_set_bytes_in_last_block(a.get(), 1) != ARCHIVE_OK ||
      lib.archive_write_open(a.get(), &out, nullptr, Append, nullptr) != ARCHIVE_OK) {
    return failed("open");
  }
  const std::string prefix = module + "@" + version + "/";
  for (const File& f : files) {
    std::unique_ptr<archive_entry, EntryFree> entry(lib.archive_entry_new());
    const std::string name = prefix + std::string(f.path);
    lib.archive_entry_set_pathname(entry.get(), name.c_str());
    lib.archive_entry_set_size(entry.get(), static_cast<la_int64_t>(f.data.size()));
    lib.archive_entry_set_filetype(entry.get(), AE_IFREG);
    lib.archive_entry_set_perm(entry.get(), 0644);
    lib.archive_entry_set_mtime(entry.get(), kZipEpoch, 0);
    if (lib.archive_write_header(a.get(), entry.get()) != ARCHIVE_OK) return failed(name);
    if (!f.data.empty() &&
        lib.archive_write_data(a.get(), f.data.data(), f.data.size()) != static_cast<la_ssize_t>(f.data.size())) {
      return failed(name);
    }
  }
  // Closing writes the zip's central directory, so out is complete only after this.
  if (lib.archive_write_close(a.get()) != ARCHIVE_OK) return failed("close");
  return out;
}

}  // namespace gomod
