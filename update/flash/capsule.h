// Updates that the operating system hands over across a reset.
#pragma once

#include "platform/support/variables.h"

namespace foyer {

// The GUID of the capsule that may wrap an update file, when it is not the usual one.
inline constexpr Guid FwUpdCapVariableGuid = "7E2C5B90-41D6-4A38-B5F3-0D8A96C1E247"_guid;
inline constexpr VariableName kUpdateCapsuleGuidVariable{u"FwUpdCapGuid", FwUpdCapVariableGuid};
inline constexpr Guid kUsualWrapperGuid = "D3A9C8AD-177E-51B3-973D-DEC685E37E00"_guid;

// The update file in the first capsule that holds one.
Result<ByteSpan> FindUpdateCapsule();

// In the boot mode for a flash update: flashes that file and resets, or says that it could not.
void FlashOnCapsuleBoot();

}  // namespace foyer
