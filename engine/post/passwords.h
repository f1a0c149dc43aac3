// The user and administrator passwords, and the checks before booting and before setup.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/post/post_state.h"

namespace foyer {

struct SetupControlRecord;

inline constexpr size_t kPasswordLength = 20;

// Encoded by RunEncodePasswordHook; all zero when there is no password.
using PasswordField = std::array<char16_t, kPasswordLength>;

// The "QULFRNSetup" variable. Its stored form has no padding at the end.
struct SetupPasswordData {
  static constexpr size_t kStoredSize = 81;
  static constexpr uint8_t kNativeLogo = 2;  // The logo in the display's own resolution, published as BGRT.

  PasswordField user;
  PasswordField administrator;
  uint8_t quiet_boot;
};

// From the live cache, else from storage. Nothing when it is missing or of another size.
std::optional<SetupPasswordData> ReadPasswordVariable();

// The quiet-boot byte alone, which a longer variable has too; 0 when there is none.
uint8_t ReadQuietBootSetting();

// Whether the logo is to be shown in the display's own resolution. Only a variable of the stored size, as the
// passwords are read from, asks for it.
bool NativeLogoRequested();

struct InstalledPasswords {
  bool user;
  bool administrator;
};
InstalledPasswords GetPasswordInstalledBits();

// The stored form of a password: zero-padded (or cut) to `size` bytes and encoded. Empty text gives zeros.
Bytes EncodePasswordCopy(std::u16string_view text, size_t size);

// Whether the live value of a password question holds a password.
bool PasswordControlIsSet(const SetupControlRecord& control);

// These halt the machine after the last wrong try. The boot checks give true when they showed a prompt.
bool CheckBootPassword();
bool BootPasswordGate();
void CheckSetupPassword();

// Looks for the peer that can waive the boot password; it must be there when the engine starts.
void LocatePasswordPromptPolicy();

}  // namespace foyer
