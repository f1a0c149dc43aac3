#include "board/core/shadow_variables.h"

#include <algorithm>

#include "board/core/service_hooks.h"
#include "platform/setup/boot_flow.h"
#include "platform/setup/variables.h"
#include "platform/support/load_option.h"
#include "platform/support/text.h"

namespace foyer::board {
namespace {

constexpr char kLanguageCodes[] = "en-US;fr-FR;zh-cht;chs;ja-JP;de-DE;es-ES;ru-RU;ko-KR";
constexpr char kFirstLanguage[] = "en-US";

struct Shadow {
  VariableName variable;
  Bytes value;
  bool writable;
};

std::vector<Shadow> shadows;
decltype(uefi::RuntimeServices::GetVariable) platform_get = nullptr;
decltype(uefi::RuntimeServices::SetVariable) platform_set = nullptr;

bool Names(const char16_t* name, const Guid* vendor, const VariableName& variable) {
  return vendor && *vendor == variable.vendor && TextAt(name) == variable.name;
}

Shadow* FindShadow(const char16_t* name, const Guid* vendor) {
  const auto found =
      std::ranges::find_if(shadows, [&](const Shadow& s) { return Names(name, vendor, s.variable); });
  return found == shadows.end() ? nullptr : &*found;
}

Status EFIAPI GetVariable(const char16_t* name, const Guid* vendor, uint32_t* attributes, size_t* size,
                          void* data) {
  const Shadow* shadow = FindShadow(name, vendor);
  if (!shadow) return platform_get(name, vendor, attributes, size, data);
  if (!size) return Status::kInvalidParameter;
  if (shadow->value.empty()) return Status::kNotFound;
  if (attributes) *attributes = uefi::kVariableBootService | uefi::kVariableRuntime;
  if (std::exchange(*size, shadow->value.size()) < shadow->value.size()) return Status::kBufferTooSmall;
  if (!data) return Status::kInvalidParameter;
  std::ranges::copy(shadow->value, static_cast<uint8_t*>(data));
  return Status::kSuccess;
}

Status EFIAPI SetVariable(const char16_t* name, const Guid* vendor, uint32_t attributes, size_t size,
                          const void* data) {
  const ByteSpan value(static_cast<const uint8_t*>(data), data ? size : 0);
  if (Shadow* shadow = FindShadow(name, vendor)) {
    if (!shadow->writable) return Status::kWriteProtected;
    shadow->value.assign(value.begin(), value.end());
    return Status::kSuccess;
  }
  TRY(platform_set(name, vendor, attributes, size, data));
  if (Names(name, vendor, kPlatformLangVariable)) {
    // Refused only by a full store: a restart goes back to the language kept before.
    IgnoreStatus(ReplaceVariable(kKeptLanguageVariable,
                                 uefi::kVariableNonVolatile | uefi::kVariableBootService, value));
  }
  return Status::kSuccess;
}

Bytes StoredValue(const VariableName& variable) {
  return Bytes(std::from_range, GetVariableAlloc(variable).value_or({}));
}

void RestoreLanguage() {
  const auto is_ours = [](ByteSpan code) {
    return std::ranges::contains(Split(kLanguageCodes, ';'), AsciiIn(code));
  };
  const Bytes stored = StoredValue(kPlatformLangVariable);
  if (is_ours(stored) && AsciiIn(stored) != kFirstLanguage) return;
  const Bytes kept = StoredValue(kKeptLanguageVariable);
  IgnoreStatus(WriteVariable(kPlatformLangVariable, uefi::kVariableDefaultAttributes,
                             is_ours(kept) ? kept : AsBytes(kFirstLanguage)));
}

}  // namespace

void InstallShadowVariables() {
  shadows = {
      {.variable = kPlatformLangCodesVariable,
       .value = Bytes(std::from_range, AsBytes(kLanguageCodes)),
       .writable = false},
      {.variable = kOsIndicationsSupportedVariable,
       .value = StoredValue(kOsIndicationsSupportedVariable),
       .writable = true},
      {.variable = kBootOptionSupportVariable,
       .value = StoredValue(kBootOptionSupportVariable),
       .writable = true},
  };
  platform_get = HookService(Runtime().GetVariable, GetVariable);
  platform_set = HookService(Runtime().SetVariable, SetVariable);
  RestoreLanguage();
}

}  // namespace foyer::board
