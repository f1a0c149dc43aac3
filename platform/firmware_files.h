// The names of the files in Foyer's firmware volume. The build reads them from here.
#pragma once

#include "platform/uefi/guid.h"

namespace foyer {

inline constexpr uefi::Guid kDriverFileGuid = "5F0E7C1A-3B62-4D98-A7E4-91C0D2B8F036"_guid;

// A raw section with the model, the version and the date; see FirmwareIdentity.
inline constexpr uefi::Guid kIdentityFileGuid = "B3D1A6F4-52C8-4E07-9A1B-6C40E8F27D95"_guid;

// Its PE32 section installs FlashUpdateProtocol.
inline constexpr uefi::Guid FlashDriverFileGuid = "97AF1D95-203C-42DE-8D6B-D13EB7E5A55A"_guid;

inline constexpr uefi::Guid ImagePackageGuid = "CC5840D2-D8EA-459E-BAF4-349AC710EBBE"_guid;

// The text font, for all nine languages; a fixed-pitch font for Latin and Cyrillic; a font of figures.
inline constexpr uefi::Guid FontFileGuid1 = "10131007-9EDD-469F-A07A-6D875C1FF85F"_guid;
inline constexpr uefi::Guid FontFileGuid2 = "5C617E2E-B148-41C2-A6BA-886BC6A09420"_guid;
inline constexpr uefi::Guid FontFileGuid3 = "F1D5B606-ABF8-4DD1-93F3-165EFB07C8A1"_guid;

// Raw sections holding a BMP or a JPEG: the quiet-boot logo, the hint to press DEL or F2 for 4K screens, and
// the logo of the text screen.
inline constexpr uefi::Guid PostLogoFileGuid = "7BB28B99-61BB-11D5-9A5D-0090273FC14D"_guid;
inline constexpr uefi::Guid SetupHintFileGuid = "88EAB212-C64F-4DE0-B83C-0DBE614EEACC"_guid;
inline constexpr uefi::Guid TextLogoFileGuid = "63819805-67BB-46EF-AA8D-1524A19A01E4"_guid;

// Optional: booted when nothing else is.
inline constexpr uefi::Guid BuiltInShellFileGuid = "C57AD6B7-0515-40A8-9D21-551652854E37"_guid;

}  // namespace foyer
