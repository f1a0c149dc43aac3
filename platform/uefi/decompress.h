// The two ways in which the platform unpacks sections of firmware files.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

// The standard's own compression.
struct DecompressProtocol {
  static constexpr Guid kGuid = "D8117CFE-94A6-11D4-9A3A-0090273FC14D"_guid;
  using Self = DecompressProtocol;

  Status(EFIAPI* GetInfo)(Self*, const void* source, uint32_t source_size, uint32_t* size,
                          uint32_t* scratch_size);
  Status(EFIAPI* Decompress)(Self*, const void* source, uint32_t source_size, void* destination,
                             uint32_t size, void* scratch, uint32_t scratch_size);
};

// Installed under the GUID of the sections that it can open. The output is pool memory.
struct GuidedSectionExtractionProtocol {
  Status(EFIAPI* ExtractSection)(GuidedSectionExtractionProtocol* self, const void* section, void** output,
                                 size_t* size, uint32_t* authentication);
};

// What follows the header of a compression section.
struct [[gnu::packed]] CompressionHeader {
  static constexpr uint8_t kNone = 0;
  static constexpr uint8_t kStandard = 1;
  static constexpr uint8_t kLzma = 2;  // Not the standard's. Any other type is read as this one.

  uint32_t unpacked_size;
  uint8_t type;
};
static_assert(sizeof(CompressionHeader) == 5);

}  // namespace uefi
