// Optional: the platform's digests.
#pragma once

#include "platform/uefi/base.h"

namespace foyer {

struct HashServiceProtocol {
  static constexpr uefi::Guid kGuid = "5F87BA17-957D-433D-9E15-C0E7C8798899"_guid;
  static constexpr uefi::Guid kSha256 = "51AA59DE-FDF2-4EA3-BC63-875FB7842EE9"_guid;

  void* unused[2];
  uefi::Status(EFIAPI* Hash)(HashServiceProtocol* self, const uefi::Guid* algorithm, const void* data,
                             size_t size, uint8_t* digest);
};
static_assert(offsetof(HashServiceProtocol, Hash) == 0x10);

}  // namespace foyer
