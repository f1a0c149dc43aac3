/*
 * Serves the pool and page services from the host's heap and checks how they are used. Each pool
 * block is entered in a table when it is taken and struck off when it is freed, which gives the
 * totals that Pool reports. Pages move between two maps, in use and free; free neighbours are
 * joined, and an allocation at a fixed address is met from them. The other simulated services hand
 * out data through PoolCopy, PoolText and CopyOut.
 */
#include "tests/sim/memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "tests/sim/events.h"
#include "tests/sim/faults.h"

namespace foyer::sim {
namespace {

// Shows code that takes new memory for zeros.
constexpr uint8_t kGarbage = 0xA5;

// Keyed by the inverted address, so that the leak checker does not take this table for an owner.
std::unordered_map<uintptr_t, size_t> blocks;
PoolUsage usage;

void* Take(size_t size, size_t alignment) {
  void* block = nullptr;
  Require(posix_memalign(&block, alignment, size) == 0, "the host is out of memory");
  blocks[~reinterpret_cast<uintptr_t>(block)] = size;
  ++usage.allocations;
  usage.bytes += size;
  return std::memset(block, kGarbage, size);
}

Status EFIAPI AllocatePool(uefi::MemoryType, size_t size, void** buffer) {
  RequireTpl(uefi::Tpl::kNotify, "AllocatePool");
  // Whatever failure is injected, the caller sees only kOutOfResources, and `buffer` is left as it
  // was.
  if (Failed(EnterService("AllocatePool")) || size > LargestBlock) return Status::kOutOfResources;
  *buffer = Take(size, sizeof(uint64_t));
  return Status::kSuccess;
}

Status EFIAPI FreePool(void* buffer) {
  // Finds the block and strikes it off in one step, so a second free of the same address fails the
  // check before it reaches the host's free.
  const auto block = blocks.extract(~reinterpret_cast<uintptr_t>(buffer));
  Require(!block.empty(), "memory is freed that is not allocated");
  usage.bytes -= block.mapped();
  std::free(buffer);
  return Status::kSuccess;
}

// Pages stay the host's once allocated, so that pages given back can be allocated again by their address, as
// firmware allows.
struct PageRange {
  size_t size;
  uefi::MemoryType type;
};
std::map<uintptr_t, PageRange> pages_in_use;
std::map<uintptr_t, size_t> free_pages;

// The free range that holds all of [start, start + size), taken out of the free ranges.
bool TakeFreeRange(uintptr_t start, size_t size) {
  // The first range beyond `start`; the one before it is the only range that can hold `start`.
  auto range = free_pages.upper_bound(start);
  if (range == free_pages.begin()) return false;
  --range;
  // Copies, as the erase below ends the life of the map's entry. Taking 0x1000 bytes at 0x2000
  // from a range of 0x4000 at 0x1000 leaves 0x1000 bytes at 0x1000 and 0x2000 bytes at 0x3000.
  const auto [from, length] = *range;
  if (start + size > from + length) return false;
  free_pages.erase(range);
  if (start > from) free_pages[from] = start - from;
  if (start + size < from + length) free_pages[start + size] = from + length - start - size;
  return true;
}

Status EFIAPI AllocatePages(uefi::AllocateType type, uefi::MemoryType memory_type, size_t pages,
                            uefi::PhysicalAddress* memory) {
  if (Failed(EnterService("AllocatePages")) || pages > LargestBlock / uefi::kPageSize)
    return Status::kOutOfResources;
  const size_t size = pages * uefi::kPageSize;
  if (type == uefi::AllocateType::kAddress) {
    // Only pages that were given back can be had by address; one that was never allocated gives
    // kNotFound.
    if (!TakeFreeRange(*memory, size)) return Status::kNotFound;
    std::memset(reinterpret_cast<void*>(*memory), kGarbage, size);
  } else {
    void* block = nullptr;
    Require(posix_memalign(&block, uefi::kPageSize, size) == 0, "the host is out of memory");
    *memory = reinterpret_cast<uintptr_t>(std::memset(block, kGarbage, size));
  }
  pages_in_use[*memory] = {size, memory_type};
  return Status::kSuccess;
}

Status EFIAPI FreePages(uefi::PhysicalAddress memory, size_t pages) {
  const auto range = pages_in_use.extract(memory);
  // An allocation is freed whole: both its first address and its number of pages must match.
  Require(!range.empty() && range.mapped().size == pages * uefi::kPageSize,
          "pages are freed that are not allocated");
  uintptr_t start = memory;
  size_t size = range.mapped().size;
  // Joins the range with its free neighbours, so that a larger allocation can span them later.
  // With 0x1000 to 0x2000 and 0x3000 to 0x4000 free, freeing the page at 0x2000 leaves one range
  // of 0x3000 bytes.
  if (const auto after = free_pages.find(start + size); after != free_pages.end()) {
    size += after->second;
    free_pages.erase(after);
  }
  if (auto before = free_pages.lower_bound(start); before != free_pages.begin()) {
    --before;
    if (before->first + before->second == start) {
      start = before->first;
      size += before->second;
    }
  }
  free_pages[start] = size;
  return Status::kSuccess;
}

// One descriptor stands for all memory, whatever is allocated. The key is the count of pool
// allocations, so it changes with each of them, but not with pages.
Status EFIAPI GetMemoryMap(size_t* size, uefi::MemoryDescriptor* map, size_t* key, size_t* descriptor_size,
                           uint32_t* version) {
  constexpr uint64_t kInstalledBytes = uint64_t{16} << 30;
  const uefi::MemoryDescriptor all{.type = uefi::MemoryType::kConventional,
                                   .number_of_pages = kInstalledBytes / uefi::kPageSize};
  *key = usage.allocations;
  *descriptor_size = sizeof all;
  *version = 1;
  return CopyOut(AsBytes(all), map, size);
}

}  // namespace

void ProvideMemoryServices(uefi::BootServices& services) {
  services.AllocatePool = AllocatePool;
  services.FreePool = FreePool;
  services.AllocatePages = AllocatePages;
  services.FreePages = FreePages;
  services.GetMemoryMap = GetMemoryMap;
}

void* PoolCopy(ByteSpan bytes) {
  auto* copy = static_cast<uint8_t*>(Take(bytes.size(), sizeof(uint64_t)));
  std::ranges::copy(bytes, copy);
  return copy;
}

char16_t* PoolText(std::u16string_view text) {
  return static_cast<char16_t*>(PoolCopy(TerminatedBytes(std::u16string(text))));
}

Status CopyOut(ByteSpan bytes, void* buffer, size_t* size) {
  // The size needed is stored in either case and the old one compared: for 10 bytes and a buffer
  // of 4, `*size` becomes 10 and the buffer is not touched.
  if (std::exchange(*size, bytes.size()) < bytes.size()) return Status::kBufferTooSmall;
  std::ranges::copy(bytes, static_cast<uint8_t*>(buffer));
  return Status::kSuccess;
}

const PoolUsage& Pool() { return usage; }

std::optional<uefi::MemoryType> PageType(uintptr_t address) {
  auto range = pages_in_use.upper_bound(address);
  if (range == pages_in_use.begin()) return std::nullopt;
  --range;
  // The end is exclusive: the first byte after a range belongs to it no more.
  if (address >= range->first + range->second.size) return std::nullopt;
  return range->second.type;
}

}  // namespace foyer::sim
