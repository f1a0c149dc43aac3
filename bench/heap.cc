/*
 * Replaces the C allocation functions for the whole process, so that the totals in Heap follow
 * each block made or freed through them. The replacements pass the work to glibc's own entry
 * points, with Counted on the way out and Discounted on the way in. Once BeginHeapStage has been
 * called, a side table also remembers the size and stage of each new block, from which
 * LiveFromStages sums up what is still held. PrepareHeap has to run before the work that is timed,
 * as RunScenario sees to.
 */
#include "bench/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
// The functions below cannot call malloc and its like by name, since those names now lead back to
// them.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace foyer::bench {
namespace {

// The stage of each live block, by its address: open addressing with linear probing, and deletion by moving
// later entries back, so that the probes stay short however many blocks come and go. The table lies outside
// the heap, so that it counts nowhere.
class StageTable {
 public:
  void Begin(uint32_t stage) {
    if (!slots_) {
      // Anonymous memory starts as zeros, so every slot begins with a null block, which is the
      // mark of a free one.
      void* memory =
          mmap(nullptr, kSlots * sizeof(Slot), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (memory == MAP_FAILED) Fail("there is no room for the table of blocks");
      slots_ = static_cast<Slot*>(memory);
    }
    stage_ = stage;
  }

  void Add(void* block, size_t size) {
    if (!slots_ || !block) return;
    // At most half of the slots are ever in use, so a probe is sure to meet a free slot and end.
    if (++used_ > kSlots / 2) Fail("the table of blocks is full");
    size_t slot = Home(block);
    while (slots_[slot].block) slot = Next(slot);
    slots_[slot] = {block, size, stage_};
  }

  void Remove(void* block) {
    if (!slots_ || !block) return;
    size_t slot = Home(block);
    while (slots_[slot].block != block) {
      if (!slots_[slot].block) return;  // Made before the table.
      slot = Next(slot);
    }
    --used_;
    // Each later entry of the run moves into the hole unless the hole lies before its home.
    for (size_t later = Next(slot);; later = Next(later)) {
      if (!slots_[later].block) break;
      const size_t home = Home(slots_[later].block);
      // The table is a ring, hence two cases. With the hole at 5 and an entry at 7, a home of 6
      // stays, while a home of 5 or 4 moves, since its probe would stop at the hole. With the hole
      // in the last slot and an entry at 0, a home of 0 stays and a home in the last slot moves.
      const bool stays = slot < later ? (slot < home && home <= later) : (slot < home || home <= later);
      if (stays) continue;
      slots_[slot] = slots_[later];
      slot = later;
    }
    slots_[slot] = {};
  }

  StageHoldings LiveFrom(uint32_t first, uint32_t last) const {
    StageHoldings held;
    for (size_t slot = 0; slots_ && slot < kSlots; ++slot) {
      const Slot& entry = slots_[slot];
      if (!entry.block || entry.stage < first || entry.stage > last) continue;
      ++held.blocks;
      held.bytes += entry.size;
    }
    return held;
  }

 private:
  // 8,388,608 slots. The count must be a power of two, because Home and Next wrap with a mask.
  static constexpr size_t kSlots = size_t{1} << 23;
  struct Slot {
    void* block;
    size_t size;
    uint32_t stage;
  };

  static size_t Home(void* block) {
    return (reinterpret_cast<uintptr_t>(block) >> 4) * 0x9E3779B97F4A7C15u >> 40 & (kSlots - 1);
  }
  static size_t Next(size_t slot) { return (slot + 1) & (kSlots - 1); }
  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "Not measured: %s\n", what);
    std::_Exit(EXIT_FAILURE);
  }

  Slot* slots_ = nullptr;
  size_t used_ = 0;
  uint32_t stage_ = 0;
};

// Needs no constructor at run time, as malloc may be called before any would have run.
constinit StageTable stages;

void* Counted(void* block) {
  ++Heap.allocations;
  if (!block) return block;
  // The usable size, not the requested one, since Discounted can ask for the same figure again
  // when the block goes.
  const size_t size = malloc_usable_size(block);
  ++Heap.blocks;
  Heap.bytes += size;
  Heap.peak_bytes = std::max(Heap.peak_bytes, Heap.bytes);
  stages.Add(block, size);
  return block;
}

// Must run while the block is still allocated, because it reads the size from the block.
void* Discounted(void* block) {
  if (!block) return block;
  --Heap.blocks;
  Heap.bytes -= malloc_usable_size(block);
  stages.Remove(block);
  return block;
}

}  // namespace

void PrepareHeap() {
  constexpr int kSize = 256 << 20;
  // Large blocks stay in the heap instead of getting fresh mappings, and freed memory below 1 GiB
  // is not given back. So the 256 MiB touched here take their page faults now and remain at hand.
  // Calling glibc directly keeps them out of the counts.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 4 * kSize);
  __libc_free(std::memset(__libc_malloc(kSize), 0, kSize));
}

void BeginHeapStage(uint32_t stage) { stages.Begin(stage); }

StageHoldings LiveFromStages(uint32_t first, uint32_t last) { return stages.LiveFrom(first, last); }

extern "C" {

void* malloc(size_t size) noexcept { return Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) noexcept { return Counted(__libc_calloc(count, size)); }
// The inner call comes first: the old block is discounted before it can be freed, and the result
// counts as a new block of the current stage, even if it has not moved.
void* realloc(void* block, size_t size) noexcept { return Counted(__libc_realloc(Discounted(block), size)); }
void* aligned_alloc(size_t alignment, size_t size) noexcept {
  return Counted(__libc_memalign(alignment, size));
}
void free(void* block) noexcept { __libc_free(Discounted(block)); }

int posix_memalign(void** block, size_t alignment, size_t size) noexcept {
  *block = Counted(__libc_memalign(alignment, size));
  return *block ? 0 : ENOMEM;
}

}  // extern "C"

}  // namespace foyer::bench
