// Optional: the state of the TPM, which its page in setup mirrors.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

struct TpmPolicyProtocol {
  static constexpr uefi::Guid kGuid = "BB6CBEFF-E072-40D2-A6EB-BAB75BDE87E7"_guid;

  uint8_t settings[24];   // Foyer copies these to bytes of "Setup" without looking at them.
  uint32_t active_banks;  // One bit for each of five hash algorithms.
};

}  // namespace foyer
