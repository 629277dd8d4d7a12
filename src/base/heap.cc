#include "base/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace base {

void PrepareLargeHeap(size_t bytes) {
  static std::once_flag once;
  std::call_once(once, [bytes] {
    constexpr uintptr_t kHugePage = 2 << 20;
    // One arena for every thread: the C library gives helper threads heaps
    // of their own, which this advice would not reach.
    mallopt(M_ARENA_MAX, 1);
    // Grow the heap by `bytes` at once and never shrink it: the grown part
    // is the range advised below, and shrinking would hand pages back only
    // for them to be faulted in again.
    mallopt(M_TOP_PAD, static_cast<int>(bytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
    // Blocks up to 32 MiB come from the heap rather than a mapping of their
    // own, so that the probe below and large tables land in the range.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    void* probe = std::malloc(kHugePage);
    if (probe == nullptr) return;
    uintptr_t begin = (reinterpret_cast<uintptr_t>(probe) + kHugePage - 1) & ~(kHugePage - 1);
    uintptr_t end = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(kHugePage - 1);
    std::free(probe);
    // Advice only: where huge pages are off or the heap is not where sbrk
    // says, the call fails and nothing else changes.
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  });
}

}  // namespace base
