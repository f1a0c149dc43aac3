// What a disk says about itself, and where it is attached.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct DiskInfoProtocol {
  static constexpr Guid kGuid = "D432A67F-14DC-484B-B3BB-3F0291849327"_guid;
  using Self = DiskInfoProtocol;

  Guid interface;
  Status(EFIAPI* Inquiry)(Self*, void* data, uint32_t* size);
  Status(EFIAPI* Identify)(Self*, void* data, uint32_t* size);
  void* SenseData;
  // For AHCI the channel is the port.
  Status(EFIAPI* WhichIde)(Self*, uint32_t* channel, uint32_t* device);
};

}  // namespace uefi
