// Errors as values, in the manner of Go's `error`: an empty Error means
// success; a set one carries a one-line message and, optionally, the error it
// wraps. Sentinel errors (e.g. "no rows") are Error objects compared by
// identity with Is(), which also looks through wrapped causes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace base {

class Error {
 public:
  Error() = default;  // success
  explicit Error(std::string message);
  // A new error whose text is `message` and which wraps `cause`.
  Error(std::string message, const Error& cause);

  explicit operator bool() const noexcept { return data_ != nullptr; }
  bool ok() const noexcept { return data_ == nullptr; }

  // The message; empty for success.
  const std::string& message() const;
  // The wrapped error, or success when there is none.
  Error cause() const;
  // True when this error, or one it wraps, is `target` (same object).
  bool Is(const Error& target) const;

  friend bool operator==(const Error& a, const Error& b) { return a.data_ == b.data_; }

 private:
  struct Data {
    std::string message;
    std::shared_ptr<const Data> cause;
  };
  explicit Error(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

// Error from a fmt-style format: Errorf("unknown action {}", Quote(name)).
template <typename... Args>
Error Errorf(fmt::format_string<Args...> format, Args&&... args) {
  return Error(fmt::format(format, std::forward<Args>(args)...));
}

// Error whose message is formatted and which wraps `cause` (Go's %w).
template <typename... Args>
Error Wrapf(const Error& cause, fmt::format_string<Args...> format, Args&&... args) {
  return Error(fmt::format(format, std::forward<Args>(args)...), cause);
}

}  // namespace base

// An error formats as its message. The body is in error.cc, the one unit that
// includes fmt/format.h (the others need only fmt/core.h).
template <>
struct fmt::formatter<base::Error> : fmt::formatter<std::string_view> {
  fmt::format_context::iterator format(const base::Error& e, fmt::format_context& ctx) const;
};
