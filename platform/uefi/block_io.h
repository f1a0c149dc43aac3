// Block-wise access to a disk.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

struct BlockIoMedia {
  uint32_t media_id;
  bool removable;
  bool present;
  bool logical_partition;
  bool read_only;
  bool write_caching;
  uint32_t block_size;
  uint32_t io_align;
  uint64_t last_block;
};
static_assert(offsetof(BlockIoMedia, last_block) == 24);

struct BlockIoProtocol {
  static constexpr Guid kGuid = "964E5B21-6459-11D2-8E39-00A0C969723B"_guid;
  using Self = BlockIoProtocol;

  uint64_t revision;
  BlockIoMedia* media;
  Status(EFIAPI* Reset)(Self*, bool extended_verification);
  Status(EFIAPI* ReadBlocks)(Self*, uint32_t media_id, uint64_t block, size_t size, void* buffer);
  Status(EFIAPI* WriteBlocks)(Self*, uint32_t media_id, uint64_t block, size_t size, const void* buffer);
  Status(EFIAPI* FlushBlocks)(Self*);
};

}  // namespace uefi
