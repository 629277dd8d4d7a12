/*
 * Writes generated files, either directly or through an open regeneration session. OutputFile
 * overwrites from the start and counts the bytes in written_, to which Write or the destructor
 * then cuts the file; cut_ records whether that has been done.
 */
#include "code/output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "regen/session.h"
#include "utils/files.h"

namespace code {

base::Result<OutputFile> OutputFile::Create(const std::string& path) {
  // Without O_TRUNC the old contents stay until the cut, so each way out has to reach an
  // ftruncate.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return base::Error(utils::PathErrorText("open", path, errno));
  return OutputFile(fd, path);
}

OutputFile::~OutputFile() {
  // A moved-from object holds -1 and must not close the descriptor its successor owns.
  if (fd_ < 0) return;
  // Empties a file nothing was written to; Write reports its own failures.
  if (!cut_) {
    int cut = ::ftruncate(fd_, written_);
    (void)cut;
  }
  ::close(fd_);
}

base::Error OutputFile::Write(std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd_, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return base::Error(utils::PathErrorText("write", path_, errno));
    }
    // The system may accept less than it was offered: if 4096 of 10000 bytes go out, the loop
    // offers the other 5904.
    data.remove_prefix(static_cast<size_t>(n));
    written_ += n;
    cut_ = false;
  }
  // When 700 bytes replace a file of 900, this removes the 200 old ones left at the end.
  if (::ftruncate(fd_, written_) != 0) return base::Error(utils::PathErrorText("truncate", path_, errno));
  cut_ = true;
  return {};
}

void Announce(bool verbose, std::string_view shown) {
  if (!verbose) return;
  std::string line = "create ";
  line.append(shown);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

base::Error WriteGenerated(const std::string& path, bool verbose, std::string_view shown,
                           std::string_view content) {
  // An open session takes over completely: no OutputFile is made, and `verbose` is not passed on.
  if (regen::Session* session = regen::Session::Current()) {
    base::Result<regen::Outcome> written = session->Write(path, shown, content);
    return written.ok() ? base::Error() : written.error();
  }
  base::Result<OutputFile> file = OutputFile::Create(path);
  if (!file.ok()) return file.error();
  Announce(verbose, shown);
  return file->Write(content);
}

}  // namespace code
