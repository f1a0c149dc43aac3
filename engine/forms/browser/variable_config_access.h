// A Config Access for varstores that are plain UEFI variables of the same name and GUID. The engine does not
// install it.
#pragma once

#include "platform/uefi/hii_config.h"

namespace foyer {

// NOLINTNEXTLINE(bugprone-dynamic-static-initializers): a declaration, initialized in the source file.
extern uefi::HiiConfigAccessProtocol VarStoreConfigAccess;

}  // namespace foyer
