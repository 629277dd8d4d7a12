#include "tmpl/stack.h"

#include <pthread.h>

namespace tmpl {

namespace {

// The lowest address of this thread's stack, or 0 when unknown. Asked once
// per thread: for the main thread the C library reads /proc to answer.
uintptr_t StackLow() {
  thread_local const uintptr_t low = [] {
    uintptr_t result = 0;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
      void* addr = nullptr;
      size_t size = 0;
      if (pthread_attr_getstack(&attr, &addr, &size) == 0) result = reinterpret_cast<uintptr_t>(addr);
      pthread_attr_destroy(&attr);
    }
    return result;
  }();
  return low;
}

}  // namespace

StackGuard::StackGuard(size_t reserve) {
  uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  uintptr_t low = StackLow();
  // Unknown bounds, or bounds that do not hold this frame: assume 1 MiB.
  if (low == 0 || low >= here) low = here > (1u << 20) ? here - (1u << 20) : 0;
  limit_ = low + reserve < here ? low + reserve : here;
}

}  // namespace tmpl
