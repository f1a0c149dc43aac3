// Counts the process's memory. In firmware all of it would come from the pool.
#pragma once

#include <cstddef>
#include <cstdint>

namespace foyer::bench {

struct HeapUsage {
  size_t allocations = 0;  // Ever made.
  size_t blocks = 0;       // Live.
  size_t bytes = 0;
  size_t peak_bytes = 0;
};

inline constinit HeapUsage Heap;

// Makes the heap behave like the pool, which has no page faults.
void PrepareHeap();

// From the first call on, each block made is marked with the stage that was set last. A stage counts up from
// 1; blocks made before the first call have none.
void BeginHeapStage(uint32_t stage);

struct StageHoldings {
  size_t blocks = 0;
  size_t bytes = 0;
};
// What is still live of the blocks made in stages `first` to `last`.
StageHoldings LiveFromStages(uint32_t first, uint32_t last);

}  // namespace foyer::bench
