// Writing one generated file: create or truncate it, announce it, write it.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "base/result.h"

namespace code {

// An output file opened for reading and writing, created with mode 0666
// (before the process's mask) or truncated; closed by the destructor.
class OutputFile {
 public:
  static base::Result<OutputFile> Create(const std::string& path);
  OutputFile(OutputFile&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
    other.fd_ = -1;
  }
  OutputFile& operator=(OutputFile&&) = delete;
  ~OutputFile();

  base::Error Write(std::string_view data);
  const std::string& path() const { return path_; }

 private:
  OutputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

// Prints "create SHOWN\n" on standard output when `verbose` is set.
void Announce(bool verbose, std::string_view shown);

// Creates `path`, announces `shown` and writes `content`: the common life of
// one generated file.
base::Error WriteGenerated(const std::string& path, bool verbose, std::string_view shown,
                           std::string_view content);

}  // namespace code
