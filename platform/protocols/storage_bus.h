// Optional: sends ATA commands to the drives of one controller.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

// The drives form a singly linked list: StorageBusProtocol::devices is the head and next leads on.
struct StorageDevice {
  static constexpr uint16_t kAbsent = 0xFFFF;
  static constexpr uint16_t kCanPreserveSettings = 0x40;

  StorageDevice* next;
  uint16_t port;
  uint16_t capabilities;
  uint16_t features;
};

// Packing matters only for the size: sector_count falls on the even offset 14 anyway, but its
// alignment would round the 49 bytes up to 50.
struct [[gnu::packed]] AtaCommandBlock {
  uint8_t unused1[12];
  uint8_t features;
  uint8_t unused2;
  uint16_t sector_count;
  uint8_t unused3[7];
  uint8_t command;
  uint8_t unused4[25];
};
static_assert(offsetof(AtaCommandBlock, command) == 23 && sizeof(AtaCommandBlock) == 49);

struct StorageBusProtocol {
  static constexpr uefi::Guid kGuid = "B2FA4764-3B6E-43D3-91DF-87D15A3E5668"_guid;

  StorageDevice* devices;
  uefi::Status(EFIAPI* RunNonDataCommand)(StorageDevice* device, const AtaCommandBlock* command);
};

}  // namespace foyer
