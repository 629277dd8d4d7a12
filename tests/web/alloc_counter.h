// Counts heap allocations made by the current thread while an
// AllocationCounter is alive (the test binary replaces operator new).
#pragma once

namespace test {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  long count() const;

 private:
  long start_;
};

}  // namespace test
