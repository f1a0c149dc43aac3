#include "engine/boot/bbs_priorities.h"

#include <algorithm>

#include "engine/boot/legacy_groups.h"
#include "platform/setup/boot_variables.h"

namespace foyer {
namespace {

// Hands out rising priorities. Entries that the legacy BIOS has set aside are never touched.
class PriorityDealer {
 public:
  explicit PriorityDealer(std::span<BbsEntry> table) : table_(table) {
    for (BbsEntry& entry : table_) {
      if (entry.boot_priority < BbsEntry::kDoNotBoot) entry.boot_priority = BbsEntry::kUnassigned;
    }
  }

  void Deal(uint16_t index) {
    if (IsOpen(index)) table_[index].boot_priority = next_++;
  }

  // Stops at a damaged group.
  Status AssignBbsPriorities(std::span<const uint16_t> order) {
    const PoolBuffer image = TRY(GetVariableAlloc(kLegacyDevOrderVariable));
    for (const uint16_t number : order) {
      const BootOptionRecord* option = FindBootOption(number);
      if (option && option->legacy()) DealGroup(*option, TRY(LegacyGroup::At(image, option->group_offset)));
    }
    return Status::kSuccess;
  }

 private:
  bool IsOpen(uint16_t index) const {
    return !(index & LegacyGroup::kDisabledDevice) && index < table_.size() &&
           table_[index].boot_priority == BbsEntry::kUnassigned;
  }

  void DealGroup(const BootOptionRecord& option, const LegacyGroup& group) {
    for (const BbsDeviceName& device : option.devices) {
      if (IsOpen(device.bbs_index) && !std::ranges::contains(group.devices, device.bbs_index)) {
        table_[device.bbs_index].boot_priority = BbsEntry::kDoNotBoot;
      }
    }
    for (const uint16_t index : group.devices) Deal(index);
  }

  std::span<BbsEntry> table_;
  uint16_t next_ = 0;
};

}  // namespace

Status SetBbsPrioritiesForBoot(const BootOptionRecord& option, std::span<const uint16_t> order) {
  return PriorityDealer(TRY(GetBbsInfo()).table)
      .AssignBbsPriorities(order.empty() ? std::span(&option.number, 1) : order);
}

Status BootBbsDeviceFirst(const BootOptionRecord& option, size_t device) {
  if (device >= option.devices.size()) return Status::kNotFound;
  PriorityDealer dealer(TRY(GetBbsInfo()).table);
  dealer.Deal(option.devices[device].bbs_index);
  IgnoreStatus(dealer.AssignBbsPriorities(BootOptions().StoredOrder()));
  return Status::kSuccess;
}

}  // namespace foyer
