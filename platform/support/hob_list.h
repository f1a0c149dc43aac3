// Walks the hand-off blocks.
#pragma once

#include "platform/uefi/hob.h"

namespace foyer {

// The first block of the list, or null when the platform publishes none.
const uefi::HandoffHob* GetHobList();

// kFullConfiguration without a list.
uefi::BootMode GetBootMode();

// Whether the machine was started to flash a capsule or to be recovered.
inline bool IsUpdateBoot() {
  return GetBootMode() == uefi::BootMode::kFlashUpdate || GetBootMode() == uefi::BootMode::kRecovery;
}

// The first capsule block after `current`, or null at the end of the list.
const uefi::CapsuleHob* NextCapsuleHob(const uefi::HobHeader& current);

}  // namespace foyer
