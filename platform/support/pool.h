// Owners of boot-services pool memory: for sizes that come from outside, and for what crosses a protocol.
#pragma once

#include <memory>

#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer {

struct PoolDeleter {
  void operator()(const void* memory) const;
};

// Owns what a protocol allocated for us. Receive into it with std::out_ptr.
template <class T>
using PoolPtr = std::unique_ptr<T, PoolDeleter>;

// A block of pool memory and its size. Converts to a ByteSpan.
class PoolBuffer {
 public:
  PoolBuffer() = default;
  // Takes over a block that someone else allocated.
  PoolBuffer(void* memory, size_t size) : memory_(static_cast<uint8_t*>(memory)), size_(size) {}
  PoolBuffer(PoolBuffer&& other) noexcept { *this = std::move(other); }
  PoolBuffer& operator=(PoolBuffer&& other) noexcept {
    memory_ = std::move(other.memory_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  static Result<PoolBuffer> CopyOf(ByteSpan bytes);

  uint8_t* data() { return memory_.get(); }
  const uint8_t* data() const { return memory_.get(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  uint8_t* begin() { return data(); }
  uint8_t* end() { return data() + size_; }
  const uint8_t* begin() const { return data(); }
  const uint8_t* end() const { return data() + size_; }
  uint8_t& operator[](size_t index) { return MutableByteSpan(*this)[index]; }
  uint8_t operator[](size_t index) const { return ByteSpan(*this)[index]; }

  // Keeps the contents. Growing moves them to a new, zero-filled block; shrinking keeps the address.
  Status Resize(size_t size);

  // Hands the block to a caller that will free it.
  template <class T = void>
  T* Release() {
    size_ = 0;
    return reinterpret_cast<T*>(memory_.release());
  }

 private:
  PoolPtr<uint8_t> memory_;
  size_t size_ = 0;
};

// A size of 0 gives an empty buffer.
Result<PoolBuffer> PoolAlloc(size_t size);
Result<PoolBuffer> PoolAllocZeroed(size_t size);

// Runs the UEFI idiom "ask for the size, then for the data". `read(void* buffer, size_t* size)` gives a
// Status.
template <class Read>
Result<PoolBuffer> ReadSized(Read read) {
  size_t size = 0;
  PoolBuffer buffer;
  Status status = read(nullptr, &size);
  while (status == Status::kBufferTooSmall && size > buffer.size()) {
    buffer = TRY(PoolAllocZeroed(size));
    status = read(buffer.data(), &size);
  }
  TRY(status);
  if (size < buffer.size()) TRY(buffer.Resize(size));
  return buffer;
}

}  // namespace foyer
