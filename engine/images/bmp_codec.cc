#include "engine/images/bmp_codec.h"

#include "platform/support/bmp_format.h"
#include "platform/support/byte_reader.h"
#include "platform/support/byte_writer.h"

namespace foyer {
namespace {

using uefi::BltPixel;

bool IsSupported(const BmpHeader& header, size_t file_size) {
  const uint16_t depth = header.bits_per_pixel;
  if (header.signature != BmpHeader::kSignature || header.compression != 0) return false;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32) return false;
  if (header.info_size < BmpHeader::kInfoSize || header.info_size > file_size - BmpHeader::kFileHeaderSize)
    return false;
  if (header.pixel_offset > file_size) return false;
  return header.width == 0 || header.height <= (file_size - header.pixel_offset) / header.RowSize();
}

// The blue, green and red bytes of a pixel, in the row or in the palette.
Result<ByteSpan> ColourBytes(ByteSpan row, size_t column, size_t depth, ByteSpan palette) {
  constexpr size_t kPaletteEntrySize = 4;
  const size_t bit = column * depth;
  if (depth > 8) return row.subspan(bit / 8, 3);
  const size_t index = row[bit / 8] >> (8 - depth - bit % 8) & ((1 << depth) - 1);
  return SliceAt(palette, index * kPaletteEntrySize, kPaletteEntrySize);
}

}  // namespace

Result<BltImage> DecodeBmpToBlt(ByteSpan file) {
  const Result<BmpHeader> header = ReadAt<BmpHeader>(file);
  if (!header || !IsSupported(*header, file.size())) return Status::kUnsupported;
  BltImage image = TRY(BltImage::Create({header->width, header->height}));
  if (image.size().empty()) return image;

  const ByteSpan palette = file.subspan(BmpHeader::kFileHeaderSize + header->info_size);
  ByteReader rows(file.subspan(header->pixel_offset));
  for (size_t y = image.height(); y-- > 0;) {
    const ByteSpan row = TRY(rows.Take(header->RowSize()));
    for (size_t x = 0; x < image.width(); ++x) {
      const Result<ByteSpan> colour = ColourBytes(row, x, header->bits_per_pixel, palette);
      if (!colour) return Status::kUnsupported;
      image.Row(y)[x] = {.blue = (*colour)[0], .green = (*colour)[1], .red = (*colour)[2]};
    }
  }
  return image;
}

Result<PoolBuffer> EncodeBmp(const BltImage& image) {
  const BmpHeader header = BmpHeader::For(image.width(), image.height(), 24);
  PoolBuffer file = TRY(PoolAllocZeroed(header.file_size));
  TRY(WriteAt(file, 0, header));
  for (size_t y = 0; y < image.height(); ++y) {
    size_t offset = header.pixel_offset + (image.height() - 1 - y) * header.RowSize();
    for (const BltPixel pixel : image.Row(y)) {
      for (const uint8_t channel : {pixel.blue, pixel.green, pixel.red}) file[offset++] = channel;
    }
  }
  return file;
}

}  // namespace foyer
