// The contents of the Secure Boot key variables.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

// The vendor of "db", "dbx", "dbt" and "dbr".
inline constexpr Guid kImageSecurityDatabaseGuid = "D719B2CB-3D3A-4596-A3BC-DAD00E67656F"_guid;

inline constexpr Guid kCertSha256Guid = "C1C41626-504C-4092-ACA9-41F936934328"_guid;
inline constexpr Guid kCertX509Guid = "A5C059A1-94E4-4AA7-87B5-AB155C2BF072"_guid;
inline constexpr Guid kCertRsa2048Guid = "3C5766E8-269C-4E34-AA14-ED776E85B3B6"_guid;

// Followed by a header of its type and the signatures, each of which begins with its owner's GUID.
struct SignatureListHeader {
  Guid type;
  uint32_t list_size;
  uint32_t header_size;
  uint32_t signature_size;
};
static_assert(sizeof(SignatureListHeader) == 28);

}  // namespace uefi
