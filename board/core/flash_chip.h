// The chip that holds Foyer's firmware volume. The reference board's is a block device at a fixed PCI
// address.
#pragma once

#include "platform/support/pool.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/device_path.h"

namespace foyer::board {

class FlashChip {
 public:
  // scripts/run-machine.sh puts flash.img there.
  static constexpr uefi::PciNode kAddress{.function = 0, .device = 0x10};

  static Result<FlashChip> Find();

  uint64_t capacity() const;
  Result<PoolBuffer> ReadVolume() const;
  // `offset` and the size are whole blocks.
  Status Write(uint64_t offset, ByteSpan bytes);

 private:
  explicit FlashChip(uefi::BlockIoProtocol* device) : device_(device) {}

  Result<PoolBuffer> Read(size_t size) const;

  uefi::BlockIoProtocol* device_;
};

}  // namespace foyer::board
