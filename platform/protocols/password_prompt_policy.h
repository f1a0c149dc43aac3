// Optional: lets a board skip the boot password, for instance on a resume.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

struct PasswordPromptPolicyProtocol {
  static constexpr uefi::Guid kGuid = "0302CB4F-AF05-4A16-99A9-31ADCF870890"_guid;

  uint8_t skip_prompt;
  uint8_t unused[0x44];
  uint8_t always_prompt;  // 1 overrules skip_prompt.
};
static_assert(offsetof(PasswordPromptPolicyProtocol, always_prompt) == 0x45);

}  // namespace foyer
