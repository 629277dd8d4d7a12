// A minimal logger in the manner of Go's log package: an optional prefix, an
// optional date and time, and a line feed added when the message lacks one.
// Output is written with one write per message so concurrent lines do not mix.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace base {

class Logger {
 public:
  enum Flags : unsigned { kNone = 0, kDate = 1, kTime = 2, kStandard = kDate | kTime };

  Logger(std::FILE* out, std::string prefix, unsigned flags)
      : out_(out), prefix_(std::move(prefix)), flags_(flags) {}

  void SetFlags(unsigned flags);
  void SetPrefix(std::string prefix);
  void SetOutput(std::FILE* out);

  // Writes one message (prefix, date/time, text, line feed when missing).
  void Print(std::string_view message);

  template <typename... Args>
  void Printf(fmt::format_string<Args...> format, Args&&... args) {
    Print(fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  std::mutex mu_;
  std::FILE* out_;
  std::string prefix_;
  unsigned flags_;
};

// The process logger: standard error, Go's default date and time until the
// command shell switches it to plain lines.
Logger& Log();

}  // namespace base
