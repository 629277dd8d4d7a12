/*
 * Answers questions about paths and creates, reads, writes and removes files through POSIX calls
 * and std::filesystem. Failing operations return the text built by PathErrorText, while the two
 * existence checks fold every stat failure into false. MkdirAll relies on DirExist both to stop
 * early and to check its result.
 */
#include "utils/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace utils {

// stat follows symbolic links, so a dangling link answers false and a link to a directory counts
// as the directory.
bool FileExist(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirExist(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string PathErrorText(std::string_view op, const std::string& path, int err) {
  std::string reason = std::strerror(err);
  // Only an ordinary capitalised word is lowered: "No such file" becomes "no such file", while a
  // reason opening with two capitals keeps its acronym.
  if (reason.size() > 1 && reason[0] >= 'A' && reason[0] <= 'Z' &&
      !(reason[1] >= 'A' && reason[1] <= 'Z')) {
    reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  }
  return std::string(op) + " " + path + ": " + reason;
}

base::Error MkdirAll(const std::string& path, unsigned mode) {
  if (path.empty() || DirExist(path)) return {};
  size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') --end;
  // Trailing slashes are skipped first, so "a/b/" recurses on "a" and not on "a/b". A slash at
  // index 0 is the root, which needs no creating.
  size_t slash = path.rfind('/', end - 1);
  if (slash != std::string::npos && slash > 0) {
    if (base::Error err = MkdirAll(path.substr(0, slash), mode)) return err;
  }
  // EEXIST is tolerated because another process may create the directory after the check above;
  // the DirExist below then rejects a non-directory of that name.
  if (::mkdir(path.c_str(), mode) != 0 && errno != EEXIST) {
    return base::Error(PathErrorText("mkdir", path, errno));
  }
  if (!DirExist(path)) return base::Error(PathErrorText("mkdir", path, ENOTDIR));
  return {};
}

base::Error WriteFile(const std::string& path, std::string_view data, unsigned mode) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return base::Error(PathErrorText("open", path, errno));
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      // errno is saved because close may overwrite it.
      int err = errno;
      ::close(fd);
      return base::Error(PathErrorText("write", path, err));
    }
    // write may take fewer bytes than asked, so the loop goes on with the remainder.
    data.remove_prefix(static_cast<size_t>(n));
  }
  if (::close(fd) != 0) return base::Error(PathErrorText("close", path, errno));
  return {};
}

base::Error RemoveAll(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  if (ec) return base::Error(PathErrorText("remove", path, ec.value()));
  return {};
}

base::Result<std::string> ReadFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return base::Error(PathErrorText("open", path, errno));
  std::string data;
  // The size is only a hint for the allocation; the loop reads until end of file whatever stat
  // reported.
  if (struct stat st; ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) data.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return base::Error(PathErrorText("read", path, err));
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

}  // namespace utils
