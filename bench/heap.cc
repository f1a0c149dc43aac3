#include "bench/heap.h"

#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace foyer::bench {
namespace {

void* Counted(void* block) {
  ++Heap.allocations;
  Heap.bytes += malloc_usable_size(block);
  Heap.peak_bytes = std::max(Heap.peak_bytes, Heap.bytes);
  return block;
}

void* Discounted(void* block) {
  Heap.bytes -= malloc_usable_size(block);
  return block;
}

}  // namespace

void PrepareHeap() {
  constexpr int kSize = 256 << 20;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 4 * kSize);
  __libc_free(std::memset(__libc_malloc(kSize), 0, kSize));
}

extern "C" {

void* malloc(size_t size) noexcept { return Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) noexcept { return Counted(__libc_calloc(count, size)); }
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
