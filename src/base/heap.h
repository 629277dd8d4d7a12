// Heap set-up for commands that build large in-memory tables.
#pragma once

#include <cstddef>

namespace base {

// Backs the next `bytes` of the process heap with transparent huge pages
// where the system offers them on request, and keeps freed memory for
// reuse instead of returning it. Reading a directory of models builds tens
// of megabytes of trees and tables; with 4 KiB pages a third of that work
// was the kernel's page faults. Threads share the one heap so that what
// they allocate is covered too. Only the first call acts; without huge
// pages it changes nothing but the heap's growth steps.
void PrepareLargeHeap(size_t bytes);

}  // namespace base
