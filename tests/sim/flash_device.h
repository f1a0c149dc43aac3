// The block device that is the board's flash chip.
#pragma once

#include "platform/support/device_path.h"
#include "platform/uefi/block_io.h"

namespace foyer::sim {

class FlashDevice : public uefi::BlockIoProtocol {
 public:
  FlashDevice();
  void Install();

  // What has been programmed. The rest of the chip reads as zeros.
  Bytes contents;

 private:
  Status Check(uint64_t block, size_t size) const;
  Status OnRead(uint32_t, uint64_t block, size_t size, void* buffer);
  Status OnWrite(uint32_t, uint64_t block, size_t size, const void* buffer);
  Status OnFlush();

  uefi::BlockIoMedia media_;
  DevicePath path_;
};

}  // namespace foyer::sim
