#include "engine/boot/disk_names.h"

#include <algorithm>

#include "engine/boot/boot_image.h"
#include "engine/boot/boot_options.h"
#include "platform/support/disks.h"
#include "platform/support/protocol.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/disk_info.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/pci_io.h"

namespace foyer {
namespace {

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

// The chipset's ports are wired out of order, and it has no connector past its eighth port.
std::optional<uint32_t> AhciConnector(uefi::PciNode place, uefi::PciId id, uint32_t port) {
  constexpr uint8_t kChipsetConnectors[] = {0, 1, 4, 5, 2, 3, 6, 7};
  if (IsChipsetSata(place, id)) {
    if (port >= std::size(kChipsetConnectors)) return std::nullopt;
    return kChipsetConnectors[port];
  }
  return M2PortOf(place, id).transform([port](uint32_t m2) { return port == m2 ? kM2Port : port; });
}

}  // namespace

std::optional<uint32_t> GetDiskPortNumber(Handle disk) {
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
  const std::optional<uint32_t> port = GetDiskPortNumber(disk);
  if (!port) return model.empty() ? std::u16string(description) : WideFormat(u"%s (%s)", description, model);
  if (port == kM2Port) return WideFormat(u"%s (M.2: %s)", description, model);
  return WideFormat(u"%s (SATA6G_%d: %s)", description, *port + 1, model);
}

void RenameHardDriveBootOptions() {
  for (BootOptionRecord& option : BootOptions().options()) {
    if (!option.path().Front<uefi::HardDriveNode>()) continue;
    if (auto name = BuildPortBasedName(option.path(), option.name)) option.name = *std::move(name);
  }
}

}  // namespace foyer
