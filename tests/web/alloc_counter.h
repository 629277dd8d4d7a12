// Counts heap allocations, and the bytes they asked for, made by the
// current thread while an AllocationCounter is alive (the test binary
// replaces operator new).
#pragma once

namespace test {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  long count() const;
  long bytes() const;

 private:
  long start_;
  long startBytes_;
};

}  // namespace test
