// Writing one generated file: create or truncate it, announce it, write it.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "base/error.h"
#include "base/result.h"

namespace code {

// An output file opened for reading and writing, created with mode 0666
// (before the process's mask) or truncated; closed by the destructor.
//
// An existing file is overwritten in place and cut at the end of what was
// written (after each Write, and at the latest when closed), rather than
// truncated to nothing when opened: the result is the same, but freeing
// and reallocating every block of a file rewritten with much the same text
// costs some file systems milliseconds per file.
class OutputFile {
 public:
  static base::Result<OutputFile> Create(const std::string& path);
  OutputFile(OutputFile&& other) noexcept
      : fd_(other.fd_), written_(other.written_), cut_(other.cut_), path_(std::move(other.path_)) {
    other.fd_ = -1;
  }
  OutputFile& operator=(OutputFile&&) = delete;
  ~OutputFile();

  base::Error Write(std::string_view data);
  const std::string& path() const { return path_; }

 private:
  OutputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  off_t written_ = 0;  // the file's length once cut
  bool cut_ = false;   // the file ends at written_ already
  std::string path_;
};

// Prints "create SHOWN\n" on standard output when `verbose` is set.
void Announce(bool verbose, std::string_view shown);

// Creates `path`, announces `shown` and writes `content`: the common life of
// one generated file. While a regeneration session is open (regen/session.h)
// the session writes it instead, merging edits made since the last run.
base::Error WriteGenerated(const std::string& path, bool verbose, std::string_view shown,
                           std::string_view content);

}  // namespace code
