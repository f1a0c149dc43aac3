// One interface of a USB device.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct [[gnu::packed]] UsbDeviceDescriptor {
  uint8_t length;
  uint8_t descriptor_type;
  uint16_t usb_version;
  uint8_t device_class;
  uint8_t subclass;
  uint8_t protocol;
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

struct UsbInterfaceDescriptor {
  static constexpr uint8_t kHumanInterfaceClass = 3;

  uint8_t length;
  uint8_t descriptor_type;
  uint8_t number;
  uint8_t alternate_setting;
  uint8_t endpoint_count;
  uint8_t interface_class;
  uint8_t subclass;
  uint8_t protocol;
  uint8_t string_index;
};
static_assert(sizeof(UsbInterfaceDescriptor) == 9);

struct [[gnu::packed]] UsbEndpointDescriptor {
  uint8_t length;
  uint8_t descriptor_type;
  uint8_t address;
  uint8_t attributes;
  uint16_t max_packet_size;
  uint8_t interval;
};
static_assert(sizeof(UsbEndpointDescriptor) == 7);

struct UsbIoProtocol {
  static constexpr Guid kGuid = "2B2F68D6-0CD2-44CF-8E8B-BBA20B1B5B75"_guid;
  using Self = UsbIoProtocol;
  // `errors` is 0 for a transfer that succeeded.
  using Callback = Status(EFIAPI*)(void* data, size_t size, void* context, uint32_t errors);

  void* ControlTransfer;
  void* BulkTransfer;
  // Polls the endpoint every `interval` milliseconds, until it is called again with `start` false.
  Status(EFIAPI* AsyncInterruptTransfer)(Self*, uint8_t endpoint, bool start, size_t interval, size_t size,
                                         Callback, void* context);
  void* SyncInterruptTransfer;
  void* IsochronousTransfer;
  void* AsyncIsochronousTransfer;
  Status(EFIAPI* GetDeviceDescriptor)(Self*, UsbDeviceDescriptor*);
  void* GetConfigDescriptor;
  Status(EFIAPI* GetInterfaceDescriptor)(Self*, UsbInterfaceDescriptor*);
  Status(EFIAPI* GetEndpointDescriptor)(Self*, uint8_t index, UsbEndpointDescriptor*);
  // The caller frees `*text`, but not `*languages`.
  Status(EFIAPI* GetStringDescriptor)(Self*, uint16_t language, uint8_t index, char16_t** text);
  Status(EFIAPI* GetSupportedLanguages)(Self*, const uint16_t** languages, uint16_t* size);
  void* PortReset;
};
static_assert(sizeof(UsbIoProtocol) == 104);

}  // namespace uefi
