// Registers in the PCI Express configuration window.
#pragma once

#include "platform/settings.h"

namespace foyer {

constexpr uint64_t PciConfigAddress(uint8_t bus, uint8_t device, uint8_t function, uint16_t offset) {
  return settings::kPciConfigBase + (bus << 20 | device << 15 | function << 12 | offset);
}

}  // namespace foyer
