// An update file: an optional capsule header, the image, and the image's signature.
//
// The image is a run of firmware volumes on 4 KiB boundaries. One of them holds the flash driver that knows
// what to do with the rest. Ours are the driver's volume, then the volume that goes into the flash chip.
#pragma once

#include "platform/libraries/signature.h"
#include "platform/uefi/guid.h"

namespace foyer {

inline constexpr uefi::Guid UpdateCapsuleGuid = "4A3CA68B-7723-48FB-803D-578CC1FEC44D"_guid;

struct [[gnu::packed]] CapsuleHeader {
  uefi::Guid guid;
  uint32_t header_size;
  uint32_t flags;
  uint32_t file_size;  // A header counts only when this is right.
  uint16_t image_offset;
};
static_assert(sizeof(CapsuleHeader) == 30);

// Ends the file. The signature covers the image and the mark, and with that the image's length.
struct UpdateTrailer {
  static constexpr std::array<char, 16> kMark = {"FOYER P256 SIG1"};

  std::array<char, 16> mark;
  Signature signature;
};
static_assert(sizeof(UpdateTrailer) == 80);

}  // namespace foyer
