// Optional: a driver's request to reset the machine once the logo is up.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

struct PendingResetProtocol {
  static constexpr uefi::Guid kGuid = "6CECD5BB-28B5-479A-9532-699B9A0912DE"_guid;

  uint8_t requested;
  uint8_t reset_type;
};

}  // namespace foyer
