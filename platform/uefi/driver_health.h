// The protocol through which a driver reports on, and repairs, its controllers.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

inline constexpr Guid kDriverHealthProtocolGuid = "2A534210-9280-41D8-AE79-CADA01A2B127"_guid;

}  // namespace uefi
