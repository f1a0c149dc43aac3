// Copies the debug texts that drivers report as status codes to the serial console.
#pragma once

namespace foyer::board {

void InstallDebugLog();

}  // namespace foyer::board
