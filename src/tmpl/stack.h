// Tells when the current thread's stack is nearly used up, so that
// recursion driven by input (nested parentheses, recursive templates) ends
// with an error instead of a crash.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tmpl {

class StackGuard {
 public:
  // Measured on the thread that will recurse; keeps `reserve` bytes free.
  explicit StackGuard(size_t reserve = 256 * 1024);

  bool Exhausted() const {
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < limit_;
  }

 private:
  uintptr_t limit_ = 0;
};

}  // namespace tmpl
