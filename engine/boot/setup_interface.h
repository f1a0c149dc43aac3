// Offers SetupInterfaceProtocol to other drivers.
#pragma once

#include "platform/protocols/setup_interface.h"

namespace foyer {

// Set by a value widget while a key steps its value.
inline constexpr size_t kStepKeyPlus = 1;
inline constexpr size_t kStepKeyMinus = 2;
inline size_t StepKeyBits = 0;

// Installs the protocol, unless it is there, and signals SetupInterfaceReadyGuid.
void InstallSetupInterface();

// The live cache's own buffer. Look it up at each use: it goes away with the cache.
Result<MutableByteSpan> SetupIfFindVariable(const VariableName& variable);

}  // namespace foyer
