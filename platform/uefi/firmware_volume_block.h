// Where a firmware volume lies in memory.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct FirmwareVolumeBlockProtocol {
  static constexpr Guid kGuid = "8F644FA9-E850-4DB1-9CE2-0B44698E8DA4"_guid;
  using Self = FirmwareVolumeBlockProtocol;

  void* GetAttributes;
  void* SetAttributes;
  Status(EFIAPI* GetPhysicalAddress)(Self*, PhysicalAddress* address);
  // The size of `block`, and how many blocks of that size there are from it on.
  Status(EFIAPI* GetBlockSize)(Self*, uint64_t block, size_t* block_size, size_t* block_count);
  void* Read;
  void* Write;
  void* EraseBlocks;
  Handle parent;
};
static_assert(sizeof(FirmwareVolumeBlockProtocol) == 64);

}  // namespace uefi
