// Replacement global allocation functions that count allocations and their
// bytes per thread, for tests that prove a path allocates nothing, or
// little.
#include <cstdlib>
#include <new>

#include "alloc_counter.h"

namespace {
thread_local long allocations = 0;
thread_local long allocatedBytes = 0;
}

void* operator new(std::size_t size) {
  ++allocations;
  allocatedBytes += static_cast<long>(size);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace test {
AllocationCounter::AllocationCounter() : start_(allocations), startBytes_(allocatedBytes) {}
AllocationCounter::~AllocationCounter() = default;
long AllocationCounter::count() const { return allocations - start_; }
long AllocationCounter::bytes() const { return allocatedBytes - startBytes_; }
}  // namespace test
