// A logger whose lines the test can read back.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/log.h"

namespace test {

class LogCapture {
 public:
  LogCapture() : file_(open_memstream(&buf_, &size_)), logger_(file_, "", base::Logger::kNone) {}
  ~LogCapture() {
    std::fclose(file_);
    std::free(buf_);
  }
  base::Logger& logger() { return logger_; }
  std::string text() {
    std::fflush(file_);
    return std::string(buf_, size_);
  }

 private:
  char* buf_ = nullptr;
  size_t size_ = 0;
  std::FILE* file_;
  base::Logger logger_;
};

}  // namespace test
