// Update files that the tests offer, signed as the build signs its own.
#pragma once

#include "platform/support/bytes.h"

namespace foyer::sim {

// Signed by the build's key, which the firmware trusts.
Bytes SignedByUs(ByteSpan image);

// An update for another model, signed by the build's key, that brings `flash_driver` along. Its signature
// holds, its driver starts, and only that driver's check refuses it.
Bytes AnotherBoardsUpdate(ByteSpan flash_driver);

}  // namespace foyer::sim
