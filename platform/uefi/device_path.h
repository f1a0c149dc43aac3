// Device path nodes.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

enum class NodeType : uint8_t { kHardware = 1, kAcpi, kMessaging, kMedia, kBbs, kEnd = 0x7F };

// A node's type and subtype.
struct NodeKind {
  NodeType type;
  uint8_t subtype;

  friend constexpr bool operator==(NodeKind, NodeKind) = default;
};

inline constexpr NodeKind kPciNode{NodeType::kHardware, 1};
inline constexpr NodeKind kPcCardNode{NodeType::kHardware, 2};
inline constexpr NodeKind kMemoryMappedNode{NodeType::kHardware, 3};
inline constexpr NodeKind kHardwareVendorNode{NodeType::kHardware, 4};
inline constexpr NodeKind kAcpiNode{NodeType::kAcpi, 1};
inline constexpr NodeKind kAtapiNode{NodeType::kMessaging, 1};
inline constexpr NodeKind kScsiNode{NodeType::kMessaging, 2};
inline constexpr NodeKind kIeee1394Node{NodeType::kMessaging, 4};
inline constexpr NodeKind kUsbNode{NodeType::kMessaging, 5};
inline constexpr NodeKind kMessagingVendorNode{NodeType::kMessaging, 10};
inline constexpr NodeKind kMacAddressNode{NodeType::kMessaging, 11};
inline constexpr NodeKind kUsbClassNode{NodeType::kMessaging, 15};
inline constexpr NodeKind kUsbWwidNode{NodeType::kMessaging, 16};
inline constexpr NodeKind kSataNode{NodeType::kMessaging, 18};
inline constexpr NodeKind kNvmeNode{NodeType::kMessaging, 23};
inline constexpr NodeKind kHardDriveNode{NodeType::kMedia, 1};
inline constexpr NodeKind kCdRomNode{NodeType::kMedia, 2};
inline constexpr NodeKind kMediaVendorNode{NodeType::kMedia, 3};
inline constexpr NodeKind kFilePathNode{NodeType::kMedia, 4};
inline constexpr NodeKind kFirmwareFileNode{NodeType::kMedia, 6};
inline constexpr NodeKind kFirmwareVolumeNode{NodeType::kMedia, 7};
inline constexpr NodeKind kBbsNode{NodeType::kBbs, 1};
inline constexpr NodeKind kBbsDriveNode{NodeType::kBbs, 9};
inline constexpr NodeKind kEndInstanceNode{NodeType::kEnd, 1};
inline constexpr NodeKind kEndNode{NodeType::kEnd, 0xFF};

// The header of a node, and as a protocol the first node of a path.
struct [[gnu::packed]] DevicePathProtocol {
  static constexpr Guid kGuid = "09576E91-6D3F-11D2-8E39-00A0C969723B"_guid;

  NodeKind kind;
  uint16_t length;
};
static_assert(sizeof(DevicePathProtocol) == 4);

// What follows the header, by kind.

struct [[gnu::packed]] PciNode {
  static constexpr NodeKind kKind = kPciNode;
  uint8_t function;
  uint8_t device;
};

struct [[gnu::packed]] AcpiNode {
  static constexpr NodeKind kKind = kAcpiNode;
  static constexpr uint32_t kPciRootHid = 0x0A0341D0;
  uint32_t hid;
  uint32_t uid;
};

struct [[gnu::packed]] HardwareVendorNode {
  static constexpr NodeKind kKind = kHardwareVendorNode;
  Guid vendor;
};

struct [[gnu::packed]] UsbNode {
  static constexpr NodeKind kKind = kUsbNode;
  uint8_t parent_port;
  uint8_t interface;
};

struct [[gnu::packed]] AtapiNode {
  static constexpr NodeKind kKind = kAtapiNode;
  uint8_t secondary;
  uint8_t slave;
  uint16_t lun;
};

struct [[gnu::packed]] ScsiNode {
  static constexpr NodeKind kKind = kScsiNode;
  uint16_t target;
  uint16_t lun;
};

// A field with all bits set matches anything.
struct [[gnu::packed]] UsbClassNode {
  static constexpr NodeKind kKind = kUsbClassNode;
  uint16_t vendor;
  uint16_t product;
  uint8_t device_class;
  uint8_t device_subclass;
  uint8_t device_protocol;
};

// Followed by the serial number.
struct [[gnu::packed]] UsbWwidNode {
  static constexpr NodeKind kKind = kUsbWwidNode;
  uint16_t interface;
  uint16_t vendor;
  uint16_t product;
};

struct [[gnu::packed]] SataNode {
  static constexpr NodeKind kKind = kSataNode;
  uint16_t port;
  uint16_t multiplier_port;
  uint16_t lun;
};

// These are declared only as far as their fields are used.

struct [[gnu::packed]] FibreChannelNode {
  static constexpr NodeKind kKind{NodeType::kMessaging, 3};
  uint32_t reserved;
  uint64_t wwn;
  uint64_t lun;
};

struct [[gnu::packed]] I2oNode {
  static constexpr NodeKind kKind{NodeType::kMessaging, 6};
  uint32_t target;
};

struct [[gnu::packed]] InfiniBandNode {
  static constexpr NodeKind kKind{NodeType::kMessaging, 9};
  uint32_t flags;
  uint8_t port[16];
  uint64_t service;
  uint64_t target_port;
  uint64_t device;
};

struct [[gnu::packed]] MacAddressNode {
  static constexpr NodeKind kKind = kMacAddressNode;
  uint8_t address[32];
};

struct [[gnu::packed]] Ipv4Node {
  static constexpr NodeKind kKind{NodeType::kMessaging, 12};
  uint8_t local_address[4];
  uint8_t remote_address[4];
  uint16_t local_port;
};

struct [[gnu::packed]] Ipv6Node {
  static constexpr NodeKind kKind{NodeType::kMessaging, 13};
  uint8_t local_address[16];
  uint8_t remote_address[16];
  uint16_t local_port;
};

struct [[gnu::packed]] UartNode {
  static constexpr NodeKind kKind{NodeType::kMessaging, 14};
  uint32_t reserved;
  uint64_t baud_rate;
};

struct [[gnu::packed]] LogicalUnitNode {
  static constexpr NodeKind kKind{NodeType::kMessaging, 17};
  uint8_t lun;
};

struct [[gnu::packed]] IscsiNode {
  static constexpr NodeKind kKind{NodeType::kMessaging, 19};
  uint16_t protocol;
  uint16_t login_options;
  uint64_t lun;
};

struct [[gnu::packed]] HardDriveNode {
  static constexpr NodeKind kKind = kHardDriveNode;
  static constexpr uint8_t kMbrSignature = 1;
  static constexpr uint8_t kGuidSignature = 2;
  uint32_t partition_number;
  uint64_t partition_start;
  uint64_t partition_size;
  uint8_t signature[16];
  uint8_t partition_format;
  uint8_t signature_type;
};
static_assert(sizeof(HardDriveNode) == 38);

struct [[gnu::packed]] FirmwareFileNode {
  static constexpr NodeKind kKind = kFirmwareFileNode;
  Guid name;
};

struct DevicePathToTextProtocol {
  static constexpr Guid kGuid = "8B843E20-8132-4852-90CC-551A4E4A7F1C"_guid;

  char16_t*(EFIAPI* ConvertDeviceNodeToText)(const DevicePathProtocol*, bool display_only, bool shortcuts);
  char16_t*(EFIAPI* ConvertDevicePathToText)(const DevicePathProtocol*, bool display_only, bool shortcuts);
};

enum class BbsDeviceType : uint16_t { kFloppy = 1, kHardDisk, kCdRom, kPcmcia, kUsb, kNetwork, kBev = 0x80 };

// An ASCII description follows.
struct [[gnu::packed]] BbsNode {
  static constexpr NodeKind kKind = kBbsNode;
  BbsDeviceType device_type;
  uint16_t status;
};

// A drive behind an option ROM.
struct [[gnu::packed]] BbsDriveNode {
  static constexpr NodeKind kKind = kBbsDriveNode;
  uint8_t bus;
  uint8_t device;
  uint8_t function;
  uint64_t drive_number;
};

}  // namespace uefi
