// The simulated UEFI firmware: the system table, its services and the protocols that need no device.
#pragma once

#include <string>
#include <vector>

#include "platform/support/services.h"
#include "platform/uefi/hob.h"

namespace foyer::sim {

// Once for each process. Enough for a test that needs no board; Machine calls it too.
void StartFirmware(uefi::BootMode boot_mode = uefi::BootMode::kFullConfiguration);

// What was reported through the status-code protocol.
inline std::vector<uint32_t> StatusCodes;
inline std::string DebugTexts;

}  // namespace foyer::sim
