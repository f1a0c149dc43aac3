// The names of the files in Foyer's firmware volume. The build reads them from here.
#pragma once

#include "platform/uefi/guid.h"

namespace foyer {

inline constexpr uefi::Guid kDriverFileGuid = "5F0E7C1A-3B62-4D98-A7E4-91C0D2B8F036"_guid;

}  // namespace foyer
