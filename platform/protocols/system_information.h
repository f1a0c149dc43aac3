// Optional: what the board knows of its processor and its memory.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

struct PlatformValueProtocol {
  static constexpr uefi::Guid kGuid = "C95F8BD2-6C07-488D-95D3-603597ACFABF"_guid;

  uint32_t processor_mhz;
  uint32_t base_clock;  // In tenths of a MHz.
  uint32_t ratio;       // In thousandths.
  uint32_t memory_mhz;
  uint32_t memory_megabytes;
};

struct DimmInfoProtocol {
  static constexpr uefi::Guid kGuid = "2B1A35EE-E799-40B4-A7BB-B3EA3535D1C7"_guid;

  struct Module {
    char16_t text[52];
    uint64_t megabytes;
    uint64_t mhz;
  };

  // Fails for an empty slot.
  uefi::Status(EFIAPI* Get)(uint8_t slot, Module* module);
};
static_assert(offsetof(DimmInfoProtocol::Module, megabytes) == 104);

struct SystemInfoTextProtocol {
  static constexpr uefi::Guid kGuid = "F109F361-370C-4D9C-B1AB-7CA2D4C8B3FF"_guid;

  struct Processor {
    uint8_t unused[16];
    const char* name;
  };

  uefi::Status(EFIAPI* Get)(SystemInfoTextProtocol* self, size_t socket, const Processor** processor);
};

struct CpuInfoProtocol {
  static constexpr uefi::Guid kGuid = "DB4A79AC-5BBB-4625-A69E-FEBF9D6D95EB"_guid;

  struct [[gnu::packed]] Chipset {
    uint8_t unused1[28];
    uint8_t root_port;  // 255 for none.
    uint8_t unused2[8];
    uint32_t id;  // Vendor and device, as in configuration space.
  };

  uint8_t unused[24];
  const Chipset* chipset;
};
static_assert(offsetof(CpuInfoProtocol::Chipset, id) == 37);

struct OcStatusProtocol {
  static constexpr uefi::Guid kGuid = "9851740C-22E0-440D-9090-EF2D71C251C9"_guid;
  // The low four bits of this value say how the memory controllers are reached.
  static constexpr uint32_t kMemoryLayout = 0x83B0;

  void* unused;
  uefi::Status(EFIAPI* Read)(OcStatusProtocol* self, uint32_t index, uint8_t* value);
};

// The faster settings that the memory modules offer.
struct MemoryProfileProtocol {
  static constexpr uefi::Guid kGuid = "20E28787-DF32-4BDA-B7E7-CBBDA3371EF8"_guid;
  static constexpr uint8_t kNoProfile = 255;

  // Bit 0: there is a first profile. Bit 1: there is a second.
  uint8_t(EFIAPI* GetState)(MemoryProfileProtocol* self);
  // Counts the profiles that exist; the index after the last selects none.
  void(EFIAPI* Select)(MemoryProfileProtocol* self, uint8_t index);
  uint8_t(EFIAPI* GetCurrent)(MemoryProfileProtocol* self);
  char16_t profile_name[64];  // Of the current profile.
};

}  // namespace foyer
