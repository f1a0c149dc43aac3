// From the end of driver dispatch to the operating system: the wait for hot keys, setup, and the boot order.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

// See PostManagerProtocol::RunBootFlow.
uefi::Status EFIAPI PostMgrRunBootFlow();

}  // namespace foyer
