#include "engine/boot/legacy_names.h"

#include "engine/data/device_names.h"
#include "engine/forms/hii_strings.h"
#include "platform/hardware.h"
#include "platform/support/disks.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/block_io.h"
#include "strings/boot.h"
#include "strings/security.h"

namespace foyer {
namespace {

using uefi::BbsDeviceType;

constexpr size_t kLongestName = 50;

std::u16string Unknown() { return EngineText(str::kUnknownDevice); }

// It lies in real-mode memory.
std::optional<std::u16string> DescriptionOf(const BbsEntry& entry) {
  const uint64_t address = entry.description_segment * 16 + entry.description_offset;
  if (address == 0) return std::nullopt;
  std::u16string text;
  while (text.size() < kLongestName) {
    const uint8_t character = hardware::ReadMmio8(address + text.size());
    if (character == 0) break;
    text += character;
  }
  return text;
}

std::u16string TypeName(BbsDeviceType type) {
  constexpr std::pair<BbsDeviceType, StringId> kNames[] = {
      {BbsDeviceType::kFloppy, str::kFdd},
      {BbsDeviceType::kHardDisk, str::kHardDisk},
      {BbsDeviceType::kCdRom, str::kCdRom},
      {BbsDeviceType::kUsb, str::kUsb},
      {BbsDeviceType::kNetwork, str::kEmbeddedNetwork},
      {BbsDeviceType::kBev, str::kBev},
  };
  for (const auto& [named, text] : kNames) {
    if (named == type) return EngineText(text);
  }
  return Unknown();
}

// A drive that only the legacy BIOS drives is found by its place and its drive number.
DevicePath FindDrivePath(const BbsEntry& entry) {
  for (const Handle handle : LocateHandles(uefi::BlockIoProtocol::kGuid)) {
    const DevicePath path = DevicePathOf(handle);
    const auto drive = path.Find<uefi::BbsDriveNode>();
    if (drive && drive->bus == entry.bus && drive->device == entry.device &&
        drive->function == entry.function && drive->drive_number == entry.assigned_drive_number) {
      return path;
    }
  }
  return {};
}

}  // namespace

std::u16string LegacyDeviceName(uint16_t index, const BbsInfo& bbs) {
  if (index >= bbs.table.size()) return WideFormat(u"%s %s", Unknown(), Unknown());
  const BbsEntry& entry = bbs.table[index];
  const BbsDeviceType type{entry.device_type};
  DevicePath path = DevicePathOf(entry.device_handle);

  std::optional<std::u16string> name = DescriptionOf(entry);
  if (!name) {
    const std::u16string place =
        DescribeMessagingDevicePath(path, index, bbs.drive_information).value_or(Unknown());
    name = WideFormatN(kLongestName + 1, u"%s %s", place, TypeName(type));
  }
  if (path.empty() && type != BbsDeviceType::kCdRom) path = FindDrivePath(entry);
  const std::optional<std::u16string> size = GetDeviceSizeText(path);
  return size ? WideFormatN(kLongestName, u"%s %s ", WithoutTrailingBlanks(*name), *size) : *name;
}

}  // namespace foyer
