#include "engine/boot/legacy_groups.h"

#include "engine/data/variable_cache.h"
#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

// An option's number rather than its record, which moves when another option is deleted.
std::optional<uint16_t> current_group;

}  // namespace

Result<LegacyGroup> LegacyGroup::At(ByteSpan image, size_t offset) {
  const Header header = TRY(ReadAt<Header>(image, offset));
  const size_t length = header.length;
  if (length < sizeof header.length || length % sizeof(uint16_t) != 0) return Status::kVolumeCorrupted;
  const ByteSpan indices = TRY(SliceAt(image, offset + sizeof header, length - sizeof header.length));
  return LegacyGroup{header.device_type, ReadArray<uint16_t>(indices)};
}

Bytes LegacyGroup::Serialize() const {
  ByteWriter group;
  group.Write(Header{device_type, uint16_t(stored_size() - offsetof(Header, length))});
  group.Append(ElementBytes(devices));
  return group.Finish();
}

Result<std::vector<LegacyGroup>> ParseLegacyGroups(ByteSpan image) {
  std::vector<LegacyGroup> groups;
  for (size_t offset = 0; offset < image.size(); offset += groups.back().stored_size()) {
    groups.push_back(TRY(LegacyGroup::At(image, offset)));
  }
  return groups;
}

Handle BbsInfo::DeviceHandle(uint16_t index) const {
  const size_t entry = index & ~LegacyGroup::kDisabledDevice;
  return entry < table.size() ? table[entry].device_handle : nullptr;
}

Result<BbsInfo> GetBbsInfo() {
  auto* bios = LocateProtocol<LegacyBiosProtocol>();
  if (!bios) return Status::kNotFound;
  uint16_t controller_count = 0, entry_count = 0;
  IdeControllerInfo* controllers = nullptr;
  BbsEntry* entries = nullptr;
  TRY(bios->GetBbsInfo(bios, &controller_count, &controllers, &entry_count, &entries));
  return BbsInfo{{entries, entry_count}, ElementBytes(std::span(controllers, controller_count))};
}

BootOptionRecord* CurrentLegacyGroup() { return current_group ? FindBootOption(*current_group) : nullptr; }

void SelectLegacyGroup(size_t number) {
  for (const BootOptionRecord& option : BootOptions().options()) {
    if (!option.legacy() || option.hidden() || number-- > 0) continue;
    current_group = option.number;
    return;
  }
}

bool ReselectLegacyGroup() {
  if (!CurrentLegacyGroup()) current_group = 0;
  return CurrentLegacyGroup();
}

void PublishLegacyGroupSize() {
  if (const BootOptionRecord* group = CurrentLegacyGroup()) {
    IgnoreStatus(
        VarCacheWrite(VariableIndex::kLegacyGroupDeviceCount, 0, AsBytes<uint16_t>(group->devices.size())));
  }
}

}  // namespace foyer
