#include "platform/support/disks.h"

#include <algorithm>

#include "platform/support/controller_name.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/file_system.h"

namespace foyer {
namespace {

const uefi::BlockIoMedia* MediaOf(Handle handle) {
  const auto* disk = HandleProtocol<uefi::BlockIoProtocol>(handle);
  return disk ? disk->media : nullptr;
}

std::optional<std::u16string> NameAsChild(Handle disk) {
  for (DevicePath path = DevicePathOf(disk).WithoutLastNode(); !path.empty(); path = path.WithoutLastNode()) {
    const Handle controller = LocateDevice(uefi::DevicePathProtocol::kGuid, path).handle;
    if (!controller) continue;
    if (auto name = GetControllerName(controller, disk)) return name;
  }
  return std::nullopt;
}

}  // namespace

Handle BlockDeviceOf(const DevicePath& path) {
  return LocateDevice(uefi::BlockIoProtocol::kGuid, path).handle;
}

std::optional<std::u16string> GetDeviceSizeText(const DevicePath& path) {
  constexpr uefi::NodeKind kDiskInterfaces[] = {uefi::kAtapiNode, uefi::kUsbNode, uefi::kSataNode,
                                                uefi::kNvmeNode, uefi::kBbsDriveNode};
  constexpr uint32_t kUnknownBlockSize = 0xFFFF;
  if (std::ranges::none_of(kDiskInterfaces, [&](uefi::NodeKind kind) { return path.Contains(kind); })) {
    return std::nullopt;
  }
  const uefi::BlockIoMedia* media = MediaOf(GetWholeDiskHandle(BlockDeviceOf(path)));
  if (!media || !media->present || media->block_size == kUnknownBlockSize) return std::nullopt;
  return WideFormat(u" (%dMB) ", media->block_size * (media->last_block + 1) >> 20);
}

Handle GetWholeDiskHandle(Handle handle) {
  const uefi::BlockIoMedia* media = MediaOf(handle);
  if (!media || !media->logical_partition) return handle;
  for (DevicePath path = DevicePathOf(handle).WithoutLastNode(); !path.empty();
       path = path.WithoutLastNode()) {
    const Handle parent = BlockDeviceOf(path);
    media = MediaOf(parent);
    if (media && !media->logical_partition) return parent;
  }
  return handle;
}

std::u16string GetDiskModelName(Handle handle) {
  constexpr size_t kLongestName = 99;
  const Handle disk = GetWholeDiskHandle(handle);
  const std::u16string name =
      GetControllerName(disk).or_else([disk] { return NameAsChild(disk); }).value_or(u"");
  return std::u16string(WithoutTrailingBlanks(name.substr(0, kLongestName)));
}

bool VolumeHoldsFile(Handle volume, const char16_t* path) {
  auto* file_system = HandleProtocol<uefi::SimpleFileSystemProtocol>(volume);
  uefi::FileProtocol* root = nullptr;
  if (!file_system || Failed(file_system->OpenVolume(file_system, &root))) return false;
  uefi::FileProtocol* file = nullptr;
  const bool found = Succeeded(root->Open(root, &file, path, uefi::kFileModeRead, 0));
  if (found) IgnoreStatus(file->Close(file));
  IgnoreStatus(root->Close(root));
  return found;
}

}  // namespace foyer
