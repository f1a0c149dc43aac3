// Walks the hand-off blocks.
#pragma once

#include "platform/uefi/hob.h"

namespace foyer {

// The first block of the list, or null when the platform publishes none.
const uefi::HandoffHob* GetHobList();

// The first capsule block after `current`, or null at the end of the list.
const uefi::CapsuleHob* NextCapsuleHob(const uefi::HobHeader& current);

}  // namespace foyer
