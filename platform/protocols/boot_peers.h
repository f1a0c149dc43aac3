// Optional drivers that want a word at fixed points of POST, setup entry and booting.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

struct KeyPollPeerProtocol {
  static constexpr uefi::Guid kGuid = "C7D5F90C-142D-4378-9CEA-50999C883913"_guid;

  void* unused;
  // After each poll of the POST hot keys.
  uefi::Status(EFIAPI* Poll)(KeyPollPeerProtocol* self, size_t reserved);
};

struct StartImageHookProtocol {
  static constexpr uefi::Guid kGuid = "A33319B5-8EE1-45E0-8C9F-809F5B0902CC"_guid;

  uefi::Status(EFIAPI* BeforeStart)();
  uefi::Status(EFIAPI* AfterReturn)();
};

// Asks for an operating system's boot manager to be started ahead of the chosen option.
struct OsBootPolicy {
  uint8_t enabled;
  char16_t directory[64];  // Below "EFI". Ends at its NUL or its size.
};

struct OsBootPolicyProtocol {
  static constexpr uefi::Guid kGuid = "473A2909-ED0E-4A61-8792-DC3383C8C01A"_guid;

  void* unused;
  void(EFIAPI* OnSetupEntry)();
  bool(EFIAPI* AppliesToThisBoot)();
  uefi::Status(EFIAPI* GetPolicy)(OsBootPolicy* policy);
};

}  // namespace foyer
