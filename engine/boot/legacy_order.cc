#include "engine/boot/legacy_order.h"

#include <algorithm>

#include "engine/boot/legacy_groups.h"
#include "engine/boot/legacy_names.h"
#include "engine/data/exit_actions.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/hii_strings.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"
#include "strings/boot.h"

namespace foyer {
namespace {

// An option and the group that it is to have.
struct Assignment {
  BootOptionRecord* option;
  LegacyGroup group;
};

uint32_t DeviceTypeOf(const BootOptionRecord& option) {
  return ReadAt<uint16_t>(option.path().nodes().front().payload).value_or(0);
}

bool IsDisabled(uint16_t index) {
  return (index & LegacyGroup::kDisabledDevice) == LegacyGroup::kDisabledDevice;
}
uint16_t TableIndex(uint16_t index) { return index & ~LegacyGroup::kDisabledDevice; }

// The offset of the first group of the option's type that `accepts` takes; nothing when there is none. Fails
// at a damaged group before it.
Result<std::optional<size_t>> FindGroup(ByteSpan image, const BootOptionRecord& option, auto accepts) {
  for (size_t offset = 0; offset < image.size();) {
    const LegacyGroup group = TRY(LegacyGroup::At(image, offset));
    if (!group.devices.empty() && group.device_type == DeviceTypeOf(option) && accepts(group, offset)) {
      return std::optional(offset);
    }
    offset += group.stored_size();
  }
  return std::optional<size_t>();
}

// A second path in the option names the group's first device.
bool LegacyOptionMatchesGroup(const BootOptionRecord& option, const LegacyGroup& group, Handle first_device) {
  const DevicePath path = DevicePathOf(first_device);
  if (option.further_paths().empty() || path.empty()) return true;
  if (DevicePath::Parse(option.further_paths()).value_or({}) == path) return true;
  return path.bytes().front() == group.device_type;
}

// A device without a path cannot be listed, so it stays disabled.
bool IsInDisabledDevs(Handle device) {
  const DevicePath path = DevicePathOf(device);
  if (path.empty()) return true;
  const PoolBuffer stored = GetVariableAlloc(kDisabledDevsVariable).value_or({});
  for (ByteSpan rest = stored; const Result<DevicePath> listed = DevicePath::Parse(rest);) {
    if (*listed == path) return true;
    rest = rest.subspan(listed->bytes().size());
  }
  return false;
}

// A place in the BBS table may have gone to another device since the user disabled it.
void ReviewDisabledDevices(LegacyGroup& group, const BbsInfo& bbs) {
  const bool is_network = group.device_type == uint32_t(uefi::BbsDeviceType::kNetwork);
  for (uint16_t& index : group.devices) {
    if (IsDisabled(index) && (is_network || !IsInDisabledDevs(bbs.DeviceHandle(index))))
      index = TableIndex(index);
  }
  SinkBySwapping(group.devices, IsDisabled);
}

// Takes the options that find no group out of `order`.
Result<std::vector<Assignment>> AssignGroups(std::vector<uint16_t>& order, ByteSpan image,
                                             const BbsInfo& bbs) {
  std::vector<Assignment> assignments;
  std::vector<size_t> taken;
  for (const uint16_t number : std::exchange(order, {})) {
    BootOptionRecord* option = FindBootOption(number);
    if (!option) continue;
    if (option->legacy()) {
      const std::optional<size_t> offset =
          TRY(FindGroup(image, *option, [&](const LegacyGroup& group, size_t at) {
            return !std::ranges::contains(taken, at) &&
                   LegacyOptionMatchesGroup(*option, group, bbs.DeviceHandle(group.devices.front()));
          }));
      if (!offset) continue;
      taken.push_back(*offset);
      assignments.push_back({option, TRY(LegacyGroup::At(image, *offset))});
    }
    order.push_back(number);
  }
  return assignments;
}

Bytes AdoptGroups(std::span<Assignment> assignments, const BbsInfo& bbs) {
  ByteWriter image;
  for (auto& [option, group] : assignments) {
    ReviewDisabledDevices(group, bbs);
    option->group_offset = image.size();
    option->devices.clear();
    for (const uint16_t index : group.devices) {
      option->devices.push_back({TableIndex(index), LegacyDeviceName(TableIndex(index), bbs)});
    }
    image.Append(group.Serialize());
  }
  return image.Finish();
}

Result<LegacyGroup> CachedGroup(const BootOptionRecord& option) {
  return LegacyGroup::At(TRY(ReadVariableCached(VariableIndex::kLegacyDevOrder)), option.group_offset);
}

// The forms count the groups, and the devices of the selected one, by these.
Status PublishLegacyCounts(uint16_t group_count) {
  IgnoreStatus(ReplaceVariable(kLegacyDevVariable, uefi::kVariableBootService, AsBytes(group_count)));
  return ReplaceVariable(kLegacyGroupVariable, uefi::kVariableBootService, AsBytes(uint16_t{0}));
}

}  // namespace

Status RebuildLegacyDevOrder() {
  const Result<BbsInfo> found = GetBbsInfo();
  if (!found) {
    IgnoreStatus(PublishLegacyCounts(0));  // No legacy devices, whatever a stored count says.
    return found.status();
  }
  const BbsInfo& bbs = *found;
  uint32_t attributes = uefi::kVariableDefaultAttributes;
  const Result<PoolBuffer> image = GetVariableAlloc(kLegacyDevOrderVariable, &attributes);
  std::vector<uint16_t> order = BootOptions().StoredOrder();
  uint16_t group_count = 0;
  if (image && !order.empty()) {
    std::vector<Assignment> assignments = TRY(AssignGroups(order, *image, bbs));
    IgnoreStatus(WriteVariable(kLegacyDevOrderVariable, attributes, AdoptGroups(assignments, bbs)));
    IgnoreStatus(WriteVariable(kBootOrderVariable, uefi::kVariableDefaultAttributes, ElementBytes(order)));
    group_count = assignments.size();
  }
  return PublishLegacyCounts(group_count);
}

Status BuildLegacyOrderFromDefaults(PoolBuffer& target, ByteSpan default_order) {
  TRY(GetBbsInfo());
  const std::vector<uint16_t> order = BootOptions().StoredOrder();
  if (order.empty()) return Status::kNotFound;

  Bytes image;
  std::vector<std::pair<BootOptionRecord*, size_t>> offsets;
  for (const uint16_t number : order) {
    BootOptionRecord* option = FindBootOption(number);
    if (!option) return Status::kNotFound;
    if (!option->legacy()) continue;
    offsets.emplace_back(option, image.size());
    const std::optional<size_t> offset =
        TRY(FindGroup(default_order, *option, [&](const LegacyGroup& group, size_t) {
          return !option->devices.empty() &&
                 std::ranges::contains(group.devices, option->devices.front().bbs_index);
        }));
    if (offset) image.append_range(TRY(LegacyGroup::At(default_order, *offset)).Serialize());
  }
  if (image.size() > default_order.size()) return Status::kBadBufferSize;
  image.resize(default_order.size());

  TRY(target.Resize(image.size()));
  std::ranges::copy(image, target.begin());
  for (const auto& [option, offset] : offsets) option->group_offset = offset;
  if (!std::ranges::equal(GetVariableAlloc(kLegacyDevOrderVariable).value_or({}), image)) {
    SignalProtocolGuid(BootOrderChangedGuid);
  }
  return Status::kSuccess;
}

std::optional<std::u16string> GetLegacyDisplayName(const BootOptionRecord& option) {
  const Result<LegacyGroup> group = CachedGroup(option);
  if (!group) return std::nullopt;
  if (group->devices.empty() || option.devices.empty()) return option.name;
  if (group->devices.front() == BootOptions().disabled_marker()) return EngineText(str::kDisabledInBbsOrder);
  const auto first = std::ranges::find(option.devices, group->devices.front(), &BbsDeviceName::bbs_index);
  return first == option.devices.end() ? option.name : first->name;
}

bool IsLegacyDeviceDisabled(const BootOptionRecord& option, size_t device, DisabledTest test) {
  const Result<LegacyGroup> group = CachedGroup(option);
  if (!group || device >= group->devices.size() || device >= option.devices.size()) return true;
  if (test == DisabledTest::kStored) return group->devices[device] == BootOptions().disabled_marker();
  return !std::ranges::contains(group->devices, option.devices[device].bbs_index);
}

bool HasBootableLegacyDevice(const BootOptionRecord& option) {
  const Result<LegacyGroup> group = CachedGroup(option);
  return group && !group->devices.empty() && !(group->devices.front() & LegacyGroup::kDisabledDevice);
}

}  // namespace foyer
