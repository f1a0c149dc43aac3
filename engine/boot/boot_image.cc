#include "engine/boot/boot_image.h"

#include <algorithm>
#include <limits>

#include "engine/boot/driver_health.h"
#include "engine/core/engine_state.h"
#include "engine/post/secure_boot_notice.h"
#include "platform/support/load_option.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/disk_io.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/usb_io.h"

namespace foyer {
namespace {

Result<Handle> LoadImageOrExplain(const DevicePath& path) {
  const Result<Handle> image = LoadImageAt(path);
  ShowSecureBootViolationBox(image.status());
  return image;
}

std::u16string UsbSerialNumber(uefi::UsbIoProtocol& usb, const uefi::UsbDeviceDescriptor& device) {
  const uint16_t* languages = nullptr;
  uint16_t size = 0;
  if (Failed(usb.GetSupportedLanguages(&usb, &languages, &size)) || size < sizeof *languages) return {};
  PoolPtr<char16_t> serial;
  IgnoreStatus(
      usb.GetStringDescriptor(&usb, languages[0], device.serial_number_string, std::out_ptr(serial)));
  return std::u16string(TextAt(serial.get()));
}

bool UsbDeviceMatches(uefi::UsbIoProtocol& usb, const DevicePathNode& node) {
  uefi::UsbDeviceDescriptor device;
  if (Failed(usb.GetDeviceDescriptor(&usb, &device))) return false;
  if (const auto wanted = node.As<uefi::UsbClassNode>()) {
    const auto fits = []<class T>(T want, T have) {
      return want == have || want == std::numeric_limits<T>::max();
    };
    return fits(wanted->vendor, device.vendor) && fits(wanted->product, device.product) &&
           fits(wanted->device_class, device.device_class) &&
           fits(wanted->device_subclass, device.subclass) && fits(wanted->device_protocol, device.protocol);
  }
  const auto wanted = node.As<uefi::UsbWwidNode>();
  return wanted && wanted->vendor == device.vendor && wanted->product == device.product &&
         TextIn(node.payload.subspan(sizeof *wanted)) == UsbSerialNumber(usb, device);
}

// The disk itself or a partition of it: whoever uses the disk's Disk I/O.
Handle FindBootableVolumeOn(Handle disk) {
  for (const uefi::OpenProtocolInformationEntry& user : OpenersOf(disk, uefi::DiskIoProtocol::kGuid)) {
    if (!HasProtocol(user.controller, uefi::SimpleFileSystemProtocol::kGuid)) continue;
    if (const Result<Handle> trial = LoadImageAt(BuildFileDevicePath(user.controller, kRemovableMediaFile))) {
      IgnoreStatus(Boot().UnloadImage(*trial));
      return user.controller;
    }
  }
  return nullptr;
}

Handle FindUsbDefaultBootVolume(const DevicePathNode& node) {
  for (const Handle device : LocateHandles(uefi::UsbIoProtocol::kGuid)) {
    auto* usb = HandleProtocol<uefi::UsbIoProtocol>(device);
    if (!usb || !UsbDeviceMatches(*usb, node)) continue;
    if (const Handle volume = FindBootableVolumeOn(device)) return volume;
  }
  return nullptr;
}

Handle FindDefaultBootVolume(const DevicePath& path) {
  if (path.Front<uefi::UsbClassNode>() || path.Front<uefi::UsbWwidNode>()) {
    return FindUsbDefaultBootVolume(path.nodes().front());
  }
  const LocatedDevice volume = LocateDevice(uefi::SimpleFileSystemProtocol::kGuid, path);
  return volume.whole_path ? volume.handle : nullptr;
}

// A read makes the disk's driver notice a changed medium.
void TouchMedium(Handle volume) {
  auto* disk = HandleProtocol<uefi::BlockIoProtocol>(volume);
  if (!disk) return;
  if (Result<PoolBuffer> block = PoolAlloc(disk->media->block_size)) {
    IgnoreStatus(disk->ReadBlocks(disk, disk->media->media_id, 0, block->size(), block->data()));
  }
}

}  // namespace

Result<Handle> LoadImageAt(const DevicePath& path) {
  Handle image = nullptr;
  const Status status = Boot().LoadImage(true, EngineImageHandle, path.get(), nullptr, 0, &image);
  // An image that may not be started is loaded all the same.
  if (status == Status::kSecurityViolation && image) IgnoreStatus(Boot().UnloadImage(image));
  TRY(status);
  return image;
}

std::optional<DevicePath> ExpandHardDriveDevicePath(const DevicePath& short_form) {
  const auto wanted = short_form.Front<uefi::HardDriveNode>();
  if (!wanted) return std::nullopt;
  for (const Handle handle : LocateHandles(uefi::BlockIoProtocol::kGuid)) {
    const auto* disk = HandleProtocol<uefi::BlockIoProtocol>(handle);
    if (!disk || !disk->media->logical_partition) continue;
    const DevicePath path = DevicePathOf(handle);
    const auto partition = path.Back<uefi::HardDriveNode>();
    if (partition && partition->partition_number == wanted->partition_number &&
        partition->signature_type == wanted->signature_type &&
        std::ranges::equal(partition->signature, wanted->signature)) {
      return JoinDevicePaths(path, short_form.WithoutFirstNode());
    }
  }
  return std::nullopt;
}

Result<Handle> LoadBootImage(const DevicePath& option_path) {
  const DevicePath path = ExpandHardDriveDevicePath(option_path).value_or(option_path);
  if (const Result<Handle> image = LoadImageOrExplain(path)) return image;
  if (Succeeded(CheckBootDeviceHealth(path))) {
    if (const Result<Handle> image = LoadImageOrExplain(path)) return image;
  }

  const Handle volume = FindDefaultBootVolume(path);
  if (!volume) return Status::kNotFound;
  const DevicePath default_file = BuildFileDevicePath(volume, kRemovableMediaFile);
  TouchMedium(volume);
  return LoadImageOrExplain(default_file);
}

}  // namespace foyer
