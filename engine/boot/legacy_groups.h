// The groups of "LegacyDevOrder", the devices behind them, and the group that setup is editing.
#pragma once

#include <optional>

#include "engine/boot/boot_options.h"
#include "platform/protocols/legacy_bios.h"

namespace foyer {

// The legacy devices of one kind, in boot order.
struct LegacyGroup {
  struct [[gnu::packed]] Header {
    uint32_t device_type;
    uint16_t length;  // Of this field and the indices.
  };
  // In a stored group this marks a disabled device's index; a cached one holds the disabled marker instead.
  static constexpr uint16_t kDisabledDevice = 0xFF00;

  // Fails when the group is malformed or runs past the end of the image.
  static Result<LegacyGroup> At(ByteSpan image, size_t offset);
  Bytes Serialize() const;
  size_t stored_size() const { return sizeof(Header) + devices.size() * sizeof(uint16_t); }

  uint32_t device_type;
  std::vector<uint16_t> devices;  // Indices into the BBS table.
};

// Fails when any group does.
Result<std::vector<LegacyGroup>> ParseLegacyGroups(ByteSpan image);

// The Legacy BIOS's own tables.
struct BbsInfo {
  // Null when there is no such entry or it has no handle.
  Handle DeviceHandle(uint16_t index) const;

  std::span<BbsEntry> table;
  ByteSpan drive_information;
};
Result<BbsInfo> GetBbsInfo();

// The legacy option whose devices the order controls edit; null when none is selected or it is gone.
BootOptionRecord* CurrentLegacyGroup();

// Counts the legacy options that are not hidden. Changes nothing when there is no such option.
void SelectLegacyGroup(size_t number);

// Falls back to option 0 when no group is current. False when there is no such option either.
bool ReselectLegacyGroup();

// Tells the forms how many devices the current group has.
void PublishLegacyGroupSize();

}  // namespace foyer
