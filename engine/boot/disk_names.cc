#include "engine/boot/disk_names.h"

#include <algorithm>

#include "engine/boot/boot_image.h"
#include "engine/boot/boot_options.h"
#include "platform/support/controller_name.h"
#include "platform/support/protocol.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/disk_info.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/pci_io.h"

namespace foyer {
namespace {

const uefi::BlockIoMedia* MediaOf(Handle handle) {
  const auto* disk = HandleProtocol<uefi::BlockIoProtocol>(handle);
  return disk ? disk->media : nullptr;
}

Handle BlockDeviceOf(const DevicePath& path) {
  return LocateDevice(uefi::BlockIoProtocol::kGuid, path).handle;
}

std::optional<uefi::PciId> ControllerIdOf(const DevicePath& disk) {
  auto* pci = HandleProtocol<uefi::PciIoProtocol>(LocateDevice(uefi::PciIoProtocol::kGuid, disk).handle);
  alignas(uint32_t) uefi::PciId id;
  if (!pci || Failed(pci->ReadConfig(pci, uefi::PciWidth::kUint32, 0, 1, &id))) return std::nullopt;
  return id;
}

bool IsChipsetSata(uefi::PciNode place, uefi::PciId id) {
  constexpr uint16_t kAmd = 0x1022;
  constexpr uint16_t kDevices[] = {0x43B5, 0x43B6, 0x43B7, 0x43B8, 0x43C8};
  return place.device == 0 && place.function == 1 && id.vendor == kAmd &&
         std::ranges::contains(kDevices, id.device);
}

// For one of the processor's own SATA controllers: the port that is wired to the M.2 socket.
std::optional<uint32_t> M2PortOf(uefi::PciNode place, uefi::PciId id) {
  constexpr uint8_t kIntegratedSataDevice = 0x11;
  constexpr uint16_t kDevices[] = {0x7901, 0x7904};
  if (place.device == kIntegratedSataDevice && place.function == 0) return 1;
  if (place.device != 0 || !std::ranges::contains(kDevices, id.device)) return std::nullopt;
  if (place.function == 0) return 1;
  if (place.function == 2) return 3;
  return std::nullopt;
}

std::optional<uint8_t> AhciConnector(uefi::PciNode place, uefi::PciId id, uint32_t port) {
  constexpr uint8_t kChipsetConnectors[] = {0, 1, 4, 5, 2, 3, 6, 7};
  if (port >= std::size(kChipsetConnectors)) return std::nullopt;
  if (IsChipsetSata(place, id)) return kChipsetConnectors[port];
  return M2PortOf(place, id).transform(
      [port](uint32_t m2) -> uint8_t { return port == m2 ? kM2Port : port; });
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

std::u16string_view WithoutTrailingBlanks(std::u16string_view text) {
  return text.substr(0, text.find_last_not_of(u' ') + 1);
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

std::optional<uint8_t> GetDiskPortNumber(Handle disk) {
  const DevicePath path = DevicePathOf(disk);
  std::optional<uefi::NodeKind> interface;
  std::optional<uefi::PciNode> place;
  for (const DevicePathNode& node : path.nodes()) {
    if (node.kind.type == uefi::NodeType::kMessaging) interface = node.kind;
    if (const auto pci = node.As<uefi::PciNode>()) place = pci;
  }
  auto* info = HandleProtocol<uefi::DiskInfoProtocol>(disk);
  uint32_t channel = 0;
  uint32_t device = 0;
  if (!interface || !place || !info || Failed(info->WhichIde(info, &channel, &device))) return std::nullopt;

  if (interface == uefi::kNvmeNode) return std::nullopt;
  if (interface == uefi::kAtapiNode) {
    constexpr uint8_t kSecondIdeFunction = 5, kPortsPerFunction = 4;
    return channel + 2 * device + (place->function == kSecondIdeFunction ? kPortsPerFunction : 0);
  }
  return ControllerIdOf(path).and_then([&](uefi::PciId id) { return AhciConnector(*place, id, channel); });
}

std::optional<std::u16string> BuildPortBasedName(const DevicePath& short_form,
                                                 std::u16string_view description) {
  const std::optional<DevicePath> path = ExpandHardDriveDevicePath(short_form);
  if (!path || !LocateDevice(uefi::SimpleFileSystemProtocol::kGuid, *path).handle) {
    return WideFormat(u"%s (Drive not present)", description);
  }
  const Handle partition = BlockDeviceOf(*path);
  const Handle disk = GetWholeDiskHandle(partition);
  if (disk == partition) return std::nullopt;

  const std::u16string model = GetDiskModelName(disk);
  const std::optional<uint8_t> port = GetDiskPortNumber(disk);
  if (!port) return model.empty() ? std::u16string(description) : WideFormat(u"%s (%s)", description, model);
  if (port == kM2Port) return WideFormat(u"%s (M.2: %s)", description, model);
  return WideFormat(u"%s (SATA6G_%d: %s)", description, *port + 1, model);
}

void RenameHardDriveBootOptions() {
  for (BootOptionRecord& option : BootOptions().options()) {
    if (!option.path.Front<uefi::HardDriveNode>()) continue;
    if (auto name = BuildPortBasedName(option.path, option.description))
      option.description = *std::move(name);
  }
}

}  // namespace foyer
