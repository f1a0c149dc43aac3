#include "platform/support/hob_list.h"

#include "platform/support/services.h"

namespace foyer {

const uefi::HandoffHob* GetHobList() {
  return static_cast<const uefi::HandoffHob*>(FindConfigTable(uefi::kHobListGuid));
}

uefi::BootMode GetBootMode() {
  const uefi::HandoffHob* handoff = GetHobList();
  return handoff ? handoff->boot_mode : uefi::BootMode::kFullConfiguration;
}

const uefi::CapsuleHob* NextCapsuleHob(const uefi::HobHeader& current) {
  const uefi::HobHeader* hob = &current;
  while (hob->type != uefi::HobType::kEndOfList && hob->length >= sizeof *hob) {
    hob = reinterpret_cast<const uefi::HobHeader*>(reinterpret_cast<const uint8_t*>(hob) + hob->length);
    if (hob->type == uefi::HobType::kCapsule) return reinterpret_cast<const uefi::CapsuleHob*>(hob);
  }
  return nullptr;
}

}  // namespace foyer
