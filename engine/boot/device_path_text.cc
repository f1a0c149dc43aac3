#include "engine/boot/device_path_text.h"

#include "platform/support/wide_format.h"

namespace foyer {
namespace {

// The start of a node's payload; zero when the node is too short.
template <class T>
T Leading(const DevicePathNode& node) {
  return ReadAt<T>(node.payload).value_or(T{});
}

std::u16string PartitionText(const uefi::HardDriveNode& partition) {
  const uint32_t number = partition.partition_number;
  switch (partition.signature_type) {
    case uefi::HardDriveNode::kMbrSignature:
      return WideFormat(u"HD(Part%d,Sig%08X)", number, *ReadAt<uint32_t>(partition.signature));
    case uefi::HardDriveNode::kGuidSignature:
      return WideFormat(u"HD(Part%d,Sig%g)", number, std::bit_cast<Guid>(partition.signature));
    default:
      break;
  }
  return WideFormat(u"HD(Part%d,MBRType=%02x,SigType=%02x)", number, partition.partition_format,
                    partition.signature_type);
}

std::u16string NodeText(const DevicePathNode& node) {
  constexpr uefi::NodeType kOldEndType{0xFF};
  if (const auto pci = node.As<uefi::PciNode>())
    return WideFormat(u"PCI(%X|%X)\\", pci->device, pci->function);
  if (const auto ata = node.As<uefi::AtapiNode>()) {
    return WideFormat(u"ATA(%s,%s)\\", ata->secondary ? u"Sec" : u"Pri", ata->slave ? u"Sl" : u"Ma");
  }
  if (const auto scsi = node.As<uefi::ScsiNode>())
    return WideFormat(u"SCSI(%x,%x)\\", +scsi->target, +scsi->lun);
  if (const auto usb = node.As<uefi::UsbNode>())
    return WideFormat(u"USB(%x,%x)\\", usb->parent_port, usb->interface);
  if (const auto partition = node.As<uefi::HardDriveNode>()) return PartitionText(*partition);
  if (node.kind == uefi::kPcCardNode) return WideFormat(u"Pccard(Socket %x)\\", Leading<uint8_t>(node));
  if (node.kind == uefi::kCdRomNode) return WideFormat(u"CDROM(Entry%x)\\", Leading<uint32_t>(node));
  if (node.kind == uefi::kHardwareVendorNode) return WideFormat(u"VenHw(%g)\\", Leading<Guid>(node));
  if (node.kind == uefi::kMessagingVendorNode) return WideFormat(u"VenMsg(%g)\\", Leading<Guid>(node));
  if (node.kind == uefi::kMediaVendorNode) return WideFormat(u"VenMedia(%g)\\", Leading<Guid>(node));
  if (node.kind.type == uefi::NodeType::kAcpi || node.kind.type == uefi::NodeType::kEnd) return {};
  if (node.kind.type == kOldEndType) return u"|";
  return WideFormat(u"DevicePath(Type %x, SubType %x)", std::to_underlying(node.kind.type),
                    node.kind.subtype);
}

}  // namespace

std::u16string FormatDevicePathText(const DevicePath& path) {
  constexpr size_t kLongestText = 511;
  std::u16string text;
  for (const DevicePathNode& node : path.nodes()) text += NodeText(node);
  return text.substr(0, kLongestText);
}

}  // namespace foyer
