// The board's settings in NVRAM: their first values, and their reading and writing through config routing.
#pragma once

#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer::board {

// Gives every variable of the board its default value, or keeps what it has and fits it to its present size.
// Also keeps the factory defaults in step with the firmware.
void StoreMissingSettings(ByteSpan defaults_image);

// The two halves of HII Config Access, for the settings that are declared as routed.
Status ExtractStoredSettings(const char16_t* request, const char16_t** progress, char16_t** results);
Status RouteStoredSettings(const char16_t* configuration, const char16_t** progress);

}  // namespace foyer::board
