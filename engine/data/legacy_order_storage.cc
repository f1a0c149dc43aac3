#include "engine/data/legacy_order_storage.h"

#include <algorithm>

#include "engine/boot/legacy_groups.h"
#include "engine/data/exit_actions.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

bool IsUsbDeviceHandle(Handle handle) {
  const DevicePath path = DevicePathOf(handle);
  return path.Contains(uefi::kUsbNode) || path.Contains(uefi::kUsbClassNode) ||
         path.Contains(uefi::kUsbWwidNode);
}

// USB drives and internal ones form two groups of the same type.
bool IsSameKind(const LegacyGroup& first, const LegacyGroup& second, const BbsInfo& bbs) {
  const auto is_usb = [&](const LegacyGroup& group) {
    return !group.devices.empty() && IsUsbDeviceHandle(bbs.DeviceHandle(group.devices.front()));
  };
  if (first.device_type != second.device_type) return false;
  return first.device_type != uint32_t(uefi::BbsDeviceType::kHardDisk) || is_usb(first) == is_usb(second);
}

// Puts the option's devices that the user left out into the group's disabled places, and gives their indices.
std::vector<uint16_t> FillDisabledPlaces(LegacyGroup& group, const BootOptionRecord& option) {
  std::vector<uint16_t> disabled;
  for (const BbsDeviceName& device : option.devices) {
    if (std::ranges::contains(group.devices, device.bbs_index)) continue;
    const auto place = std::ranges::find(group.devices, BootOptions().disabled_marker());
    if (place == group.devices.end()) break;
    *place = device.bbs_index | LegacyGroup::kDisabledDevice;
    disabled.push_back(device.bbs_index);
  }
  return disabled;
}

void SaveDisabledDevices(std::span<const uint16_t> indices) {
  const BbsInfo bbs = GetBbsInfo().value_or({});
  ByteWriter paths;
  for (const uint16_t index : indices) {
    const DevicePath path = DevicePathOf(bbs.DeviceHandle(index));
    if (!path.empty()) paths.Append(path.bytes());
  }
  // Refused only by a full store: the devices that the user disabled may come back enabled.
  IgnoreStatus(ReplaceVariable(kDisabledDevsVariable, uefi::kVariableNonVolatile | uefi::kVariableBootService,
                               paths.bytes()));
}

}  // namespace

Result<Bytes> MatchDefaultLegacyOrder(ByteSpan default_order) {
  const BbsInfo bbs = TRY(GetBbsInfo());
  const PoolBuffer current = TRY(GetVariableAlloc(kLegacyDevOrderVariable));
  if (current.size() != default_order.size()) return Status::kBadBufferSize;
  const std::vector<LegacyGroup> defaults = TRY(ParseLegacyGroups(default_order));

  ByteWriter matched;
  for (const LegacyGroup& group : ParseLegacyGroups(current).value_or({})) {
    const auto match = std::ranges::find_if(
        defaults, [&](const LegacyGroup& other) { return IsSameKind(group, other, bbs); });
    if (match != defaults.end()) matched.Append(match->Serialize());
  }
  return matched.size() == current.size() ? matched.Finish() : Bytes(current.begin(), current.end());
}

void SaveLegacyDevOrder(PoolBuffer& cached_order) {
  const std::vector<uint16_t> boot_order = BootOptions().StoredOrder();
  if (boot_order.empty() || cached_order.empty()) return;

  Bytes to_cache(cached_order.size());
  Bytes to_store(cached_order.size());
  std::vector<uint16_t> disabled;
  size_t position = 0;
  for (const uint16_t number : boot_order) {
    BootOptionRecord* option = FindBootOption(number);
    if (!option) break;
    if (option->devices.empty()) continue;  // No legacy option, or one that was given no group.
    Result<LegacyGroup> group = LegacyGroup::At(cached_order, option->group_offset);
    if (!group || group->stored_size() > to_store.size() - position) break;
    std::ranges::copy(group->Serialize(), to_cache.begin() + position);
    disabled.append_range(FillDisabledPlaces(*group, *option));
    std::ranges::copy(group->Serialize(), to_store.begin() + position);
    option->group_offset = position;
    position += group->stored_size();
  }
  // With a damaged order, or no legacy BIOS, there is nothing to replace the stored groups with.
  if (position == 0) return;
  std::ranges::copy(to_cache, cached_order.begin());

  uint32_t attributes = uefi::kVariableDefaultAttributes;
  const Result<PoolBuffer> stored = GetVariableAlloc(kLegacyDevOrderVariable, &attributes);
  if (stored && !std::ranges::equal(*stored, to_store)) SignalProtocolGuid(BootOrderChangedGuid);
  IgnoreStatus(WriteVariable(kLegacyDevOrderVariable, attributes, to_store));
  SaveDisabledDevices(disabled);
}

}  // namespace foyer
