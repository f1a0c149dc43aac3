// Optional: boots devices through the legacy BIOS.
#pragma once

#include "platform/uefi/device_path.h"

namespace foyer {

struct LegacyBiosProtocol {
  static constexpr uefi::Guid kGuid = "DB9A1E3D-45CB-4ABB-853B-E5387FDB2E2D"_guid;

  void* unused[4];
  uefi::Status(EFIAPI* LegacyBoot)(LegacyBiosProtocol* self, const uefi::DevicePathProtocol* path,
                                   uint32_t options_size, void* options);
  void* UpdateKeyboardLedStatus;
  void* GetBbsInfo;
};

}  // namespace foyer
