// The stored form of an image package: a header, an entry for each image by rising id, then the pictures.
#pragma once

#include <cstdint>

namespace foyer {

struct ImagePackageHeader {
  static constexpr uint32_t kSignature = 0x474D4946;  // "FIMG"

  uint32_t signature;
  uint32_t image_count;
};
static_assert(sizeof(ImagePackageHeader) == 8);

struct ImagePackageEntry {
  uint32_t id;
  uint32_t offset;  // From the start of the package.
  uint32_t size;
};
static_assert(sizeof(ImagePackageEntry) == 12);

}  // namespace foyer
