// Optional: copies tables into the segments from 0xE0000 to 0xFFFFF, where old operating systems look for
// them.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

// Also the vendor of "Exitflag", which exists when the tables need no copying.
inline constexpr uefi::Guid ExitFlagGuid = "01FA319E-C36C-4F19-9D9D-D0290DBEE928"_guid;

struct LegacyTableLocation {
  uefi::PhysicalAddress address;
  size_t size;
};

struct LegacyTablesProtocol {
  static constexpr uefi::Guid kGuid = ExitFlagGuid;

  void* unused;
  // `location` may be null.
  uefi::Status(EFIAPI* Place)(const void* table, size_t alignment, size_t length,
                              LegacyTableLocation* location);
};

}  // namespace foyer
