#include "engine/data/device_names.h"

#include "engine/forms/hii_strings.h"
#include "platform/protocols/legacy_bios.h"
#include "platform/support/hex_text.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "strings/settings.h"

namespace foyer {
namespace {

using namespace uefi;

std::u16string Format(StringId format, const auto&... arguments) {
  constexpr size_t kNameSize = 51;
  return WideFormatN(kNameSize, EngineText(format), arguments...);
}

// The drives are counted from 1: the master and the slave of each controller in turn.
bool IsSerialAta(size_t bbs_index, ByteSpan drive_information) {
  constexpr size_t kCapabilitiesWord = 76;
  constexpr uint16_t kSerialAtaSpeeds = 0x0006;
  if (bbs_index == 0) return false;
  const size_t drive = bbs_index - 1;
  const Result<IdeControllerInfo> controller =
      ReadAt<IdeControllerInfo>(drive_information, drive / 2 * sizeof(IdeControllerInfo));
  if (!controller) return false;
  const uint16_t capabilities =
      *ReadAt<uint16_t>(controller->identify_data[drive % 2], kCapabilitiesWord * sizeof(uint16_t));
  return capabilities != UINT16_MAX && (capabilities & kSerialAtaSpeeds);
}

std::u16string DescribeAtapi(const AtapiNode& node, bool serial) {
  constexpr StringId kPlaces[] = {str::kPrimaryMaster, str::kPrimarySlave, str::kSecondaryMaster,
                                  str::kSecondarySlave};
  const size_t place = 2 * (node.secondary != 0) + (node.slave != 0);
  return Format(serial ? str::kSataDrive : kPlaces[place], place);
}

std::u16string DescribeUsbClass(uint8_t device_class) {
  constexpr uint8_t kPhysical = 5;
  constexpr uint8_t kMassStorage = 8;
  if (device_class == kPhysical) return Format(str::kUsbPhysicalDevice, device_class);
  return Format(device_class == kMassStorage ? str::kUsbMassStorageDevice : str::kUsbClassDevice,
                device_class);
}

std::u16string DescribeMac(const MacAddressNode& node) {
  constexpr size_t kEthernetAddressSize = 6;
  std::u16string address;
  for (const uint8_t byte : std::span(node.address).first(kEthernetAddressSize)) {
    address += (address.empty() ? u"" : u":") + BytesToHexText(AsBytes(byte));
  }
  return Format(str::kMacDevice, Narrow(address));
}

std::optional<std::u16string> Describe(const DevicePathNode& node, size_t bbs_index,
                                       ByteSpan drive_information) {
  if (const auto atapi = node.As<AtapiNode>())
    return DescribeAtapi(*atapi, IsSerialAta(bbs_index, drive_information));
  if (const auto scsi = node.As<ScsiNode>()) return Format(str::kScsiDevice, +scsi->target, +scsi->lun);
  if (const auto fibre = node.As<FibreChannelNode>())
    return Format(str::kFibreChannelDevice, +fibre->wwn, +fibre->lun);
  if (node.kind == kIeee1394Node) return Format(str::kIeee1394Device);
  if (const auto usb = node.As<UsbNode>()) return Format(str::kUsbDevice, usb->parent_port);
  if (const auto i2o = node.As<I2oNode>()) return Format(str::kI2oDevice, +i2o->target);
  if (const auto infiniband = node.As<InfiniBandNode>())
    return Format(str::kInfiniBandDevice, +infiniband->device);
  if (node.kind == kMessagingVendorNode) return Format(str::kVendorDevice);
  if (const auto mac = node.As<MacAddressNode>()) return DescribeMac(*mac);
  if (const auto ip = node.As<Ipv4Node>()) return Format(str::kIpv4Device, +ip->local_port);
  if (const auto ip = node.As<Ipv6Node>()) return Format(str::kIpv6Device, +ip->local_port);
  if (const auto uart = node.As<UartNode>()) return Format(str::kUartDevice, +uart->baud_rate);
  if (const auto usb = node.As<UsbClassNode>()) return DescribeUsbClass(usb->device_class);
  if (const auto unit = node.As<LogicalUnitNode>()) return Format(str::kLogicalUnitDevice, unit->lun);
  if (const auto sata = node.As<SataNode>()) return Format(str::kSataDevice, +sata->port);
  if (const auto iscsi = node.As<IscsiNode>()) return Format(str::kIscsiDevice, +iscsi->lun);
  return std::nullopt;
}

}  // namespace

std::optional<std::u16string> DescribeMessagingDevicePath(const DevicePath& path, size_t bbs_index,
                                                          ByteSpan drive_information) {
  std::optional<std::u16string> last;
  for (const DevicePathNode& node : path.nodes()) {
    if (auto text = Describe(node, bbs_index, drive_information)) last = std::move(text);
  }
  return last;
}

}  // namespace foyer
