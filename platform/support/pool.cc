#include "platform/support/pool.h"

#include <algorithm>

#include "platform/support/services.h"

namespace foyer {

void PoolDeleter::operator()(const void* memory) const {
  IgnoreStatus(Boot().FreePool(const_cast<void*>(memory)));
}

Result<PoolBuffer> PoolBuffer::CopyOf(ByteSpan bytes) {
  PoolBuffer copy = TRY(PoolAlloc(bytes.size()));
  std::ranges::copy(bytes, copy.begin());
  return copy;
}

Status PoolBuffer::Resize(size_t size) {
  if (size > size_) {
    PoolBuffer grown = TRY(PoolAllocZeroed(size));
    std::ranges::copy(*this, grown.begin());
    *this = std::move(grown);
  }
  size_ = size;
  return Status::kSuccess;
}

Result<PoolBuffer> PoolAlloc(size_t size) {
  void* memory = nullptr;
  if (size != 0 && Failed(Boot().AllocatePool(uefi::MemoryType::kBootServicesData, size, &memory))) {
    return Status::kOutOfResources;
  }
  return PoolBuffer(memory, size);
}

Result<PoolBuffer> PoolAllocZeroed(size_t size) {
  PoolBuffer buffer = TRY(PoolAlloc(size));
  std::ranges::fill(buffer, uint8_t{0});
  return buffer;
}

}  // namespace foyer
