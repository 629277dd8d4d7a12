/*
 * Assembles each message into a complete line and writes it under the mutex that also guards the
 * settings, so a change never lands mid-line.
 */
#include "base/log.h"

#include <ctime>

namespace base {

void Logger::SetFlags(unsigned flags) {
  std::lock_guard<std::mutex> lock(mu_);
  flags_ = flags;
}

void Logger::SetPrefix(std::string prefix) {
  std::lock_guard<std::mutex> lock(mu_);
  prefix_ = std::move(prefix);
}

// The previous stream is neither flushed nor closed here.
void Logger::SetOutput(std::FILE* out) {
  std::lock_guard<std::mutex> lock(mu_);
  out_ = out;
}

void Logger::Print(std::string_view message) {
  std::lock_guard<std::mutex> lock(mu_);
  std::string line = prefix_;
  if (flags_ & (kDate | kTime)) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    if (flags_ & kDate) {
      std::strftime(buf, sizeof buf, "%Y/%m/%d ", &tm);
      line += buf;
    }
    if (flags_ & kTime) {
      std::strftime(buf, sizeof buf, "%H:%M:%S ", &tm);
      line += buf;
    }
  }
  line += message;
  // The empty test must come first, as back() on an empty string is undefined; an empty line
  // becomes a bare line feed.
  if (line.empty() || line.back() != '\n') line += '\n';
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fflush(out_);
}

Logger& Log() {
  static Logger logger(stderr, "", Logger::kStandard);
  return logger;
}

}  // namespace base
