// The names of the files in Foyer's firmware volume. The build reads them from here.
#pragma once

#include "platform/uefi/guid.h"

namespace foyer {

inline constexpr uefi::Guid kDriverFileGuid = "5F0E7C1A-3B62-4D98-A7E4-91C0D2B8F036"_guid;

inline constexpr uefi::Guid ImagePackageGuid = "CC5840D2-D8EA-459E-BAF4-349AC710EBBE"_guid;

// The text font, for all nine languages; a fixed-pitch font and a font of figures, both for ASCII only.
inline constexpr uefi::Guid FontFileGuid1 = "10131007-9EDD-469F-A07A-6D875C1FF85F"_guid;
inline constexpr uefi::Guid FontFileGuid2 = "5C617E2E-B148-41C2-A6BA-886BC6A09420"_guid;
inline constexpr uefi::Guid FontFileGuid3 = "F1D5B606-ABF8-4DD1-93F3-165EFB07C8A1"_guid;

}  // namespace foyer
