// One interface of a USB device.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct [[gnu::packed]] UsbDeviceDescriptor {
  uint8_t length;
  uint8_t descriptor_type;
  uint16_t usb_version;
  uint8_t device_class;
  uint8_t device_subclass;
  uint8_t device_protocol;
  uint8_t max_packet_size;
  uint16_t vendor;
  uint16_t product;
  uint16_t device_version;
  uint8_t manufacturer_string;
  uint8_t product_string;
  uint8_t serial_number_string;
  uint8_t configuration_count;
};
static_assert(sizeof(UsbDeviceDescriptor) == 18);

struct UsbIoProtocol {
  static constexpr Guid kGuid = "2B2F68D6-0CD2-44CF-8E8B-BBA20B1B5B75"_guid;
  using Self = UsbIoProtocol;

  void* ControlTransfer;
  void* BulkTransfer;
  void* AsyncInterruptTransfer;
  void* SyncInterruptTransfer;
  void* IsochronousTransfer;
  void* AsyncIsochronousTransfer;
  Status(EFIAPI* GetDeviceDescriptor)(Self*, UsbDeviceDescriptor* descriptor);
  void* GetConfigDescriptor;
  void* GetInterfaceDescriptor;
  void* GetEndpointDescriptor;
  // The caller frees `*text`, but not `*languages`.
  Status(EFIAPI* GetStringDescriptor)(Self*, uint16_t language, uint8_t index, char16_t** text);
  Status(EFIAPI* GetSupportedLanguages)(Self*, const uint16_t** languages, uint16_t* size);
  void* PortReset;
};
static_assert(sizeof(UsbIoProtocol) == 13 * sizeof(void*));

}  // namespace uefi
