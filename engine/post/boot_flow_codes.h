// What each BootFlowCode does. The code is that of "BootFlow", or of "TPMBootFlow" when that is set; running
// it takes it from both, so that it acts once.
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

// For when nothing booted, with the code that RunBootFlow took. kNotStarted asks to look for a request and
// try again.
Status RunBootFlowFallback();

// Ends the code: "BootFlow" holds none, and the fallback acts on none.
Status ClearBootFlowCode();

// Turns the operating system's request for setup into a code.
Status CheckOsIndications();

}  // namespace foyer
