// Byte-wise access to a disk.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct DiskIoProtocol {
  static constexpr Guid kGuid = "CE345171-BA0B-11D2-8E4F-00A0C969723B"_guid;

  uint64_t revision;
  Status(EFIAPI* ReadDisk)(DiskIoProtocol* self, uint32_t media_id, uint64_t offset, size_t size,
                           void* buffer);
  Status(EFIAPI* WriteDisk)(DiskIoProtocol* self, uint32_t media_id, uint64_t offset, size_t size,
                            const void* buffer);
};

}  // namespace uefi
