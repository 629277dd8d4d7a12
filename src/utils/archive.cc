/*
 * Packs one file into a new archive with a single entry, written next to the source. TarFile and
 * ZipFile choose the target name and format; WriteArchive then checks the source and the library,
 * creates a temporary file, writes the entry header, copies the data, closes and renames, in that
 * order. The target name is touched only by the final rename, so an earlier failure leaves an
 * existing archive as it was.
 */
#include "utils/archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "archivelib/archivelib.h"
#include "utils/files.h"

namespace utils {

namespace {

enum class Format { kTarGz, kZip };

const archivelib::Lib& Archive() { return archivelib::Get(); }

std::string BaseName(const std::string& path) {
  size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') --end;
  // "/a/b/" first shrinks to end = 4, the slash is found at 2, and substr(3, 1) gives "b".
  size_t slash = path.rfind('/', end - 1);
  return slash == std::string::npos ? path.substr(0, end) : path.substr(slash + 1, end - slash - 1);
}

struct ArchiveCloser {
  void operator()(struct archive* a) const { Archive().archive_write_free(a); }
};
struct EntryCloser {
  void operator()(archive_entry* e) const { Archive().archive_entry_free(e); }
};
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

base::Error ArchiveError(struct archive* a, const std::string& path) {
  const char* text = Archive().archive_error_string(a);
  return base::Error(path + ": " + (text ? text : "archive error"));
}

// Writes `source` into the archive file `target` (via a temporary name that is
// renamed on success and removed on failure).
base::Error WriteArchive(const std::string& source, const std::string& target, Format format) {
  FdCloser in{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) return base::Error(PathErrorText("open", source, errno));
  struct stat st;
  if (::fstat(in.fd, &st) != 0) return base::Error(PathErrorText("stat", source, errno));
  // Opening a directory read-only succeeds, so it has to be turned away here, before a temporary
  // file exists.
  if (S_ISDIR(st.st_mode)) return base::Error(PathErrorText("read", source, EISDIR));

  const archivelib::Lib& lib = Archive();
  if (!lib.error.empty()) return base::Error(target + ": " + lib.error);
  const std::string temp = target + ".tmp";
  std::unique_ptr<struct archive, ArchiveCloser> a(lib.archive_write_new());
  if (format == Format::kTarGz) {
    lib.archive_write_add_filter_gzip(a.get());
    lib.archive_write_set_format_ustar(a.get());
  } else {
    lib.archive_write_set_format_zip(a.get());
    lib.archive_write_set_options(a.get(), "zip:compression=deflate");
  }
  lib.archive_write_set_bytes_in_last_block(a.get(), 1);
  {
    // The archive file is created with mode 0666 (less the umask).
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return base::Error(PathErrorText("open", temp, errno));
    ::close(fd);
  }
  auto fail = [&](base::Error err) {
    // Closes the archive before its file is removed. Callers build `err` first, because the text
    // from archive_error_string belongs to the archive freed here.
    a.reset();
    std::remove(temp.c_str());
    return err;
  };
  if (lib.archive_write_open_filename(a.get(), temp.c_str()) != ARCHIVE_OK) {
    return fail(ArchiveError(a.get(), target));
  }

  std::unique_ptr<archive_entry, EntryCloser> entry(lib.archive_entry_new());
  lib.archive_entry_set_pathname(entry.get(), BaseName(source).c_str());
  lib.archive_entry_set_size(entry.get(), st.st_size);
  lib.archive_entry_set_filetype(entry.get(), AE_IFREG);
  // Drops the file type bits: 0100644 becomes 0644.
  lib.archive_entry_set_perm(entry.get(), st.st_mode & 07777);
  lib.archive_entry_set_uid(entry.get(), 0);
  lib.archive_entry_set_gid(entry.get(), 0);
  // The tar entry gets time 0 whatever the source's is; the zip entry keeps the source's
  // modification time.
  lib.archive_entry_set_mtime(entry.get(), format == Format::kTarGz ? 0 : st.st_mtime, 0);
  if (lib.archive_write_header(a.get(), entry.get()) != ARCHIVE_OK) {
    return fail(ArchiveError(a.get(), target));
  }
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(in.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(base::Error(PathErrorText("read", source, errno)));
    }
    if (n == 0) break;
    // A short count is a failure too, since the rest of the chunk would be lost.
    if (lib.archive_write_data(a.get(), buf, static_cast<size_t>(n)) != n) {
      return fail(ArchiveError(a.get(), target));
    }
  }
  // Closing writes what is still buffered and the archive's trailer, so a full disk may show only
  // here; the check must come before the rename.
  if (lib.archive_write_close(a.get()) != ARCHIVE_OK) return fail(ArchiveError(a.get(), target));
  a.reset();
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    // Saved because std::remove may overwrite errno.
    int err = errno;
    std::remove(temp.c_str());
    return base::Error(PathErrorText("rename", temp, err));
  }
  return {};
}

}  // namespace

base::Result<std::string> TarFile(const std::string& path) {
  // "dir/a.txt" gives "dir/a.txt.tar.gz", whose entry is named "a.txt"; an archive already there
  // is replaced.
  std::string target = path + ".tar.gz";
  if (base::Error err = WriteArchive(path, target, Format::kTarGz)) return err;
  return target;
}

base::Result<std::string> ZipFile(const std::string& path) {
  std::string target = path + ".zip";
  if (base::Error err = WriteArchive(path, target, Format::kZip)) return err;
  return target;
}

}  // namespace utils
