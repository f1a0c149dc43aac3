// A legacy BIOS on which every boot fails, and the variables that a board's boot phase would make for it.
#pragma once

#include <deque>
#include <string>

#include "engine/boot/legacy_groups.h"

namespace foyer::sim {

class LegacyBios : public LegacyBiosProtocol {
 public:
  LegacyBios();

  // Gives its index in the table. An empty description is none.
  uint16_t AddDevice(uefi::BbsDeviceType type, std::string_view description);

  // Appends a boot option to "BootOrder" and its group to "LegacyDevOrder".
  void AddOption(uint16_t number, std::u16string description, uefi::BbsDeviceType type,
                 std::vector<uint16_t> devices);

  std::vector<BbsEntry> table;
  // For each LegacyBoot, the priorities of all devices.
  std::vector<std::vector<uint16_t>> boots;

 private:
  Status OnBoot(const uefi::DevicePathProtocol*, uint32_t, void*);
  Status OnGetInfo(uint16_t* controller_count, IdeControllerInfo** controllers, uint16_t* count,
                   BbsEntry** entries);

  std::deque<DevicePath> paths_;
};

}  // namespace foyer::sim
