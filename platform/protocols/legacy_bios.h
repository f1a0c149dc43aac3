// Optional: boots devices through the legacy BIOS.
#pragma once

#include "platform/uefi/device_path.h"

namespace foyer {

// A device that the legacy BIOS can boot.
struct [[gnu::packed]] BbsEntry {
  // Priorities count up from 0. The values from kDoNotBoot on are no priorities.
  static constexpr uint16_t kDoNotBoot = 0xFFFC;
  static constexpr uint16_t kUnassigned = 0xFFFE;

  uint16_t boot_priority;
  uint32_t bus;
  uint32_t device;
  uint32_t function;
  uint8_t unused1[6];
  uint16_t device_type;
  uint8_t unused2[6];
  uint16_t description_offset;
  uint16_t description_segment;
  uint8_t unused3[20];
  uint8_t assigned_drive_number;
  uint8_t unused4[8];
  uefi::Handle device_handle;
};
static_assert(offsetof(BbsEntry, device_type) == 20 && offsetof(BbsEntry, description_offset) == 28);
static_assert(offsetof(BbsEntry, assigned_drive_number) == 52 && sizeof(BbsEntry) == 69);

struct IdeControllerInfo {
  uint8_t unused[21];
  uint8_t identify_data[2][512];  // The master's, then the slave's.
};
static_assert(sizeof(IdeControllerInfo) == 1045);

struct LegacyBiosProtocol {
  static constexpr uefi::Guid kGuid = "DB9A1E3D-45CB-4ABB-853B-E5387FDB2E2D"_guid;

  void* unused[4];
  uefi::Status(EFIAPI* LegacyBoot)(LegacyBiosProtocol* self, const uefi::DevicePathProtocol* path,
                                   uint32_t options_size, void* options);
  void* UpdateKeyboardLedStatus;
  uefi::Status(EFIAPI* GetBbsInfo)(LegacyBiosProtocol* self, uint16_t* controller_count,
                                   IdeControllerInfo** controllers, uint16_t* entry_count,
                                   BbsEntry** entries);
};

}  // namespace foyer
