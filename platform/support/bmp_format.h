// The headers of a BMP file.
#pragma once

#include "platform/support/bytes.h"

namespace foyer {

struct [[gnu::packed]] BmpHeader {
  static constexpr uint16_t kSignature = 'B' | 'M' << 8;
  static constexpr uint32_t kFileHeaderSize = 14;
  static constexpr uint32_t kInfoSize = 40;

  // For an uncompressed picture without a palette.
  static constexpr BmpHeader For(uint32_t width, uint32_t height, uint16_t bits_per_pixel) {
    BmpHeader header{.width = width, .height = height, .bits_per_pixel = bits_per_pixel};
    header.image_size = header.RowSize() * height;
    header.file_size = header.pixel_offset + header.image_size;
    return header;
  }

  // Rows are padded to four bytes and stored from the bottom up.
  constexpr size_t RowSize() const { return AlignUp(size_t{width} * bits_per_pixel, 32) / 8; }

  uint16_t signature = kSignature;
  uint32_t file_size = 0;
  uint32_t reserved = 0;
  uint32_t pixel_offset = kFileHeaderSize + kInfoSize;

  uint32_t info_size = kInfoSize;  // From this field on. The palette follows.
  uint32_t width = 0;
  uint32_t height = 0;
  uint16_t planes = 1;
  uint16_t bits_per_pixel = 0;
  uint32_t compression = 0;
  uint32_t image_size = 0;
  uint32_t pixels_per_metre[2] = {};
  uint32_t colours_used = 0;
  uint32_t important_colours = 0;
};
static_assert(sizeof(BmpHeader) == 54);

}  // namespace foyer
