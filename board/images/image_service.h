// The board's image service: a package is the raw section of the firmware file of the same GUID.
#pragma once

#include "platform/support/result.h"

namespace foyer::board {

// Installs ImageResourceProtocol. It holds one package open at a time.
Status InstallImageService();

}  // namespace foyer::board
