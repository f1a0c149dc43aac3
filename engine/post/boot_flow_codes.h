// What each BootFlowCode does. The code is that of "BootFlow", or of "TPMBootFlow" when that is set.
#pragma once

#include <optional>

#include "platform/support/result.h"

namespace foyer {

using BootFlowHandler = Status (*)();

// What the hot keys chose.
inline std::optional<uint16_t> HotKeyBootOption;
inline BootFlowHandler BoardHotKeyHandler = nullptr;

// kUnsupported asks to hold the machine in setup, kNotStarted to boot without waiting.
Status RunBootFlow();

// For when nothing booted. kNotStarted asks to look for a request and try again.
Status RunBootFlowFallback();

// Turns the operating system's request for setup into a code.
Status CheckOsIndications();

}  // namespace foyer
