// Counts the process's memory. In firmware all of it would come from the pool.
#pragma once

#include <cstddef>

namespace foyer::bench {

struct HeapUsage {
  size_t allocations = 0;  // Ever made.
  size_t bytes = 0;
  size_t peak_bytes = 0;
};

inline constinit HeapUsage Heap;

// Makes the heap behave like the pool, which has no page faults.
void PrepareHeap();

}  // namespace foyer::bench
