// Optional: a driver that knows whether the last start failed on the user's settings, and one that decides
// whether the user is told.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

struct SettingsFailureProtocol {
  static constexpr uefi::Guid kGuid = "3EBBF3E6-455B-4526-8645-AE5DF327FBCD"_guid;
  // From AskUser: the same as the answer 1.
  static constexpr uefi::Status kSetupRequired{0x88000001};

  uint8_t reserved;
  uint8_t check_failed;  // Each is 1 when it holds.
  uint8_t settings_lost;
  uefi::Status(EFIAPI* AskUser)(uint8_t* enter_setup);
  void* unused[2];
  void(EFIAPI* Check)();
};
static_assert(offsetof(SettingsFailureProtocol, Check) == 0x20);

struct SettingsFailureGateProtocol {
  static constexpr uefi::Guid kGuid = "E9B69347-0A01-43BE-99C1-85C0E146D4E0"_guid;

  uefi::Status(EFIAPI* MayReport)(SettingsFailureProtocol* failure);
};

}  // namespace foyer
