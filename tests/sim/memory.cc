#include "tests/sim/memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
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
  if (Failed(EnterService("AllocatePool")) || size > LargestBlock) return Status::kOutOfResources;
  *buffer = Take(size, sizeof(uint64_t));
  return Status::kSuccess;
}

Status EFIAPI FreePool(void* buffer) {
  const auto block = blocks.extract(~reinterpret_cast<uintptr_t>(buffer));
  Require(!block.empty(), "memory is freed that is not allocated");
  usage.bytes -= block.mapped();
  std::free(buffer);
  return Status::kSuccess;
}

Status EFIAPI AllocatePages(uefi::AllocateType type, uefi::MemoryType, size_t pages,
                            uefi::PhysicalAddress* memory) {
  if (Failed(EnterService("AllocatePages")) || pages > LargestBlock / uefi::kPageSize)
    return Status::kOutOfResources;
  if (type == uefi::AllocateType::kAddress) return Status::kNotFound;
  *memory = reinterpret_cast<uintptr_t>(Take(pages * uefi::kPageSize, uefi::kPageSize));
  return Status::kSuccess;
}

Status EFIAPI FreePages(uefi::PhysicalAddress memory, size_t) {
  return FreePool(reinterpret_cast<void*>(memory));
}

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
  if (std::exchange(*size, bytes.size()) < bytes.size()) return Status::kBufferTooSmall;
  std::ranges::copy(bytes, static_cast<uint8_t*>(buffer));
  return Status::kSuccess;
}

const PoolUsage& Pool() { return usage; }

}  // namespace foyer::sim
