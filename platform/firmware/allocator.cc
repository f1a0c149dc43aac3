// The C and C++ allocators, over the boot-services pool.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/firmware/interrupts.h"
#include "platform/support/bytes.h"
#include "platform/support/report.h"
#include "platform/support/services.h"

namespace foyer {
namespace {

// The pool aligns to 8 bytes, and SSE code needs 16.
constexpr size_t kPoolAlignment = 8;
constexpr size_t kDefaultAlignment = 16;

// Lies just before each block.
struct BlockHeader {
  void* pool_memory;
  size_t size;
};

BlockHeader& HeaderOf(void* block) { return static_cast<BlockHeader*>(block)[-1]; }

void* Allocate(size_t size, size_t alignment = kDefaultAlignment) {
  size_t total;
  if (__builtin_add_overflow(size, sizeof(BlockHeader) + alignment - kPoolAlignment, &total)) return nullptr;
  void* memory = nullptr;
  const Status status = Boot().AllocatePool(uefi::MemoryType::kBootServicesData, total, &memory);
  MaskAgainInsideLibraryCall();
  if (Failed(status)) return nullptr;
  void* block =
      reinterpret_cast<void*>(AlignUp(reinterpret_cast<uintptr_t>(memory) + sizeof(BlockHeader), alignment));
  HeaderOf(block) = {memory, size};
  return block;
}

void* AllocateOrHalt(size_t size, size_t alignment = kDefaultAlignment) {
  void* block = Allocate(size, std::max(alignment, kDefaultAlignment));
  if (!block) Panic("out of memory", uefi::kOutOfResourcesOperation);
  return block;
}

}  // namespace
}  // namespace foyer

extern "C" {

void* malloc(size_t size) noexcept { return foyer::Allocate(size); }

size_t malloc_usable_size(void* block) noexcept { return block ? foyer::HeaderOf(block).size : 0; }

void free(void* block) noexcept {
  if (!block) return;
  foyer::IgnoreStatus(foyer::Boot().FreePool(foyer::HeaderOf(block).pool_memory));
  foyer::MaskAgainInsideLibraryCall();
}

void* calloc(size_t count, size_t size) noexcept {
  size_t total;
  void* block = __builtin_mul_overflow(count, size, &total) ? nullptr : foyer::Allocate(total);
  return block ? std::memset(block, 0, total) : nullptr;
}

void* realloc(void* block, size_t size) noexcept {
  void* moved = foyer::Allocate(size);
  if (moved && block) {
    std::memcpy(moved, block, std::min(size, malloc_usable_size(block)));
    free(block);
  }
  return moved;
}

// The names under which newlib allocates.
void* _malloc_r(void*, size_t size) { return malloc(size); }
void* _calloc_r(void*, size_t count, size_t size) { return calloc(count, size); }
void* _realloc_r(void*, void* block, size_t size) { return realloc(block, size); }
void _free_r(void*, void* block) { free(block); }

}  // extern "C"

const std::nothrow_t std::nothrow{};

void* operator new(size_t size) { return foyer::AllocateOrHalt(size); }
void* operator new[](size_t size) { return foyer::AllocateOrHalt(size); }
void* operator new(size_t size, std::align_val_t alignment) {
  return foyer::AllocateOrHalt(size, size_t(alignment));
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return foyer::Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return foyer::Allocate(size); }
void operator delete(void* block) noexcept { free(block); }
void operator delete(void* block, size_t) noexcept { free(block); }
void operator delete(void* block, std::align_val_t) noexcept { free(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { free(block); }
void operator delete[](void* block) noexcept { free(block); }
void operator delete[](void* block, size_t) noexcept { free(block); }
