// The two profiles of the simulated memory modules. Choosing one edits the memory's speed and voltage in
// setup.
#pragma once

#include "platform/protocols/system_information.h"

namespace foyer::board {

MemoryProfileProtocol& MemoryProfiles();

}  // namespace foyer::board
