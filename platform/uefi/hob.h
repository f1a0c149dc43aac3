// Hand-off blocks: what the early phases of the firmware tell the later ones.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

inline constexpr Guid kHobListGuid = "7739F24C-93D7-11D4-9A3A-0090273FC14D"_guid;

enum class HobType : uint16_t { kHandoff = 0x0001, kCapsule = 0x000B, kEndOfList = 0xFFFF };
enum class BootMode : uint32_t { kFullConfiguration = 0x00, kFlashUpdate = 0x12, kRecovery = 0x20 };

struct HobHeader {
  HobType type;
  uint16_t length;
  uint32_t reserved;
};

// The start of the first block of the list.
struct HandoffHob {
  HobHeader header;
  uint32_t version;
  BootMode boot_mode;
};
static_assert(offsetof(HandoffHob, boot_mode) == 12);

struct CapsuleHob {
  HobHeader header;
  PhysicalAddress base;
  uint64_t length;
};

}  // namespace uefi
