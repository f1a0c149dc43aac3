#include "engine/post/passwords.h"

#include <algorithm>

#include "engine/core/hook_table.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/controls.h"
#include "engine/post/post_keys.h"
#include "engine/post/post_override.h"
#include "engine/textui/password_prompt.h"
#include "platform/hardware.h"
#include "platform/protocols/password_prompt_policy.h"
#include "platform/support/protocol.h"
#include "platform/support/wipe.h"

namespace foyer {
namespace {

constexpr size_t kTries = 3;

// Written by other drivers; non-zero overrules the policy.
constexpr VariableName kCheckUserPasswordVariable{u"CheckUserPSW",
                                                  "EF08280A-BC68-491B-AB3B-592562DAE583"_guid};

const PasswordPromptPolicyProtocol* prompt_policy = nullptr;

PoolBuffer PasswordVariableBytes() {
  Result<PoolBuffer> cached = VarCacheGetCopy(VariableIndex::kPasswords);
  if (cached && cached->size() == SetupPasswordData::kStoredSize) return *std::move(cached);
  return ReadVariableByIndex(VariableIndex::kPasswords).value_or({});
}

// Keys are still read, so that the keyboard's reset combination works.
[[noreturn]] void HaltUntilReset() {
  while (uefi::SimpleTextInputProtocol* input = System().con_in) {
    WaitForConsoleKey();
    uefi::InputKey discarded;
    IgnoreStatus(input->ReadKeyStroke(input, &discarded));
  }
  hardware::Halt();
}

void DemandPassword(PasswordKind kind) {
  size_t tries = kTries;
  PostUiOverrideProtocol* ui = LocatePostUiOverride();
  const AccessLevel level = ui ? AccessLevel(ui->PromptPassword(kind, &tries, 0)) : PasswordPromptLoop(tries);
  if (level != AccessLevel::kUser && level != AccessLevel::kAdministrator) HaltUntilReset();
  if (ui) SetSystemAccess(level);
}

}  // namespace

std::optional<SetupPasswordData> ReadPasswordVariable() {
  const PoolBuffer bytes = PasswordVariableBytes();
  if (bytes.size() != SetupPasswordData::kStoredSize) return std::nullopt;
  SetupPasswordData data{};
  std::ranges::copy(bytes, AsWritableBytes(data).begin());
  return data;
}

uint8_t ReadQuietBootSetting() {
  return ReadAt<uint8_t>(PasswordVariableBytes(), offsetof(SetupPasswordData, quiet_boot)).value_or(0);
}

bool NativeLogoRequested() {
  const std::optional<SetupPasswordData> data = ReadPasswordVariable();
  return data && data->quiet_boot == SetupPasswordData::kNativeLogo;
}

InstalledPasswords GetPasswordInstalledBits() {
  const SetupPasswordData data = ReadPasswordVariable().value_or(SetupPasswordData{});
  return {.user = data.user != PasswordField{}, .administrator = data.administrator != PasswordField{}};
}

Bytes EncodePasswordCopy(std::u16string_view text, size_t size) {
  std::vector<char16_t> field(size / sizeof(char16_t));
  const ScopedWipe wipe(field);
  text = text.substr(0, std::min(text.find(u'\0'), field.size()));
  std::ranges::copy(text, field.begin());
  if (!text.empty()) RunEncodePasswordHook(field);

  Bytes encoded(size);
  std::ranges::copy(ElementBytes(field), encoded.begin());
  return encoded;
}

bool PasswordControlIsSet(const SetupControlRecord& control) {
  char16_t first = 0;
  return Succeeded(ReadControlValue(control, AsWritableBytes(first))) && first != 0;
}

bool CheckBootPassword() {
  if (SystemAccessLevel != AccessLevel::kNone || !GetPasswordInstalledBits().user) return false;
  DemandPassword(PasswordKind::kBoot);
  return true;
}

bool BootPasswordGate() {
  const bool waived = prompt_policy && prompt_policy->skip_prompt && prompt_policy->always_prompt != 1 &&
                      !ReadVariable<uint8_t>(kCheckUserPasswordVariable).value_or(0);
  return !waived && CheckBootPassword();
}

void CheckSetupPassword() {
  if (SystemAccessLevel != AccessLevel::kNone) return;
  if (GetPasswordInstalledBits().administrator) {
    DemandPassword(PasswordKind::kSetup);
  } else {
    SetSystemAccess(AccessLevel::kAdministrator);
  }
}

void LocatePasswordPromptPolicy() { prompt_policy = LocateProtocol<PasswordPromptPolicyProtocol>(); }

}  // namespace foyer
