// Optional: adds pictures to the quiet-boot logo.
#pragma once

#include "platform/protocols/post_manager.h"

namespace foyer {

struct LogoImage {
  const uint8_t* file;  // A BMP or JPEG that stays the provider's.
  size_t size;
  Placement placement;
  intptr_t x;
  intptr_t y;
};

struct LogoImageProviderProtocol {
  static constexpr uefi::Guid kGuid = "170E13C0-BF1B-4218-871D-2ABDC6F887BC"_guid;

  // `*cursor` starts at 0 and is the provider's to advance. Fails after the last picture.
  uefi::Status(EFIAPI* NextImage)(LogoImageProviderProtocol* self, uint32_t* cursor, LogoImage* image);
};

}  // namespace foyer
