// One function of a PCI device.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

enum class PciWidth : uint32_t { kUint8, kUint16, kUint32 };

// The start of the configuration space.
struct PciId {
  uint16_t vendor;
  uint16_t device;
};

struct PciIoProtocol {
  static constexpr Guid kGuid = "4CF5B200-68B8-4CA5-9EEC-B23E3F50029A"_guid;

  void* poll_memory_and_io[6];
  Status(EFIAPI* ReadConfig)(PciIoProtocol* self, PciWidth, uint32_t offset, size_t count, void* buffer);
};
static_assert(offsetof(PciIoProtocol, ReadConfig) == 48);

}  // namespace uefi
