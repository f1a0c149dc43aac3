// Decodes baseline JFIF pictures in 4:4:4 or 4:2:0, in integers.
#pragma once

#include <array>

#include "toolkit/graphics/bitmap.h"
#include "toolkit/images/jpeg_markers.h"

namespace foyer {

class CJpegDecoder {
 public:
  // Gives an opaque bitmap. Corrupt or short data fails.
  static Result<Bitmap> Decode(ByteSpan file);

 private:
  static constexpr int kBlockSide = 8;
  using Block = JpegBlock;

  struct Coefficient {
    uint8_t symbol;
    int16_t value;
  };

  explicit CJpegDecoder(const JpegSegments& jpeg) : jpeg_(jpeg), scan_(jpeg.scan) {}

  Result<unsigned> ReadBit();
  Result<uint8_t> ReadSymbol(std::span<const JpegHuffmanCode> codes);
  Result<Coefficient> DecodeHuffman(std::span<const JpegHuffmanCode> codes);
  Result<Block> DecodeBlock(const JpegSegments::Tables& tables, int16_t& predictor);
  Status DecodeMcu(Bitmap& picture, Point corner);

  const JpegSegments& jpeg_;
  ByteReader scan_;
  uint8_t byte_ = 0;
  int bits_left_ = 0;
  int16_t y_predictor_ = 0;
  int16_t cb_predictor_ = 0;
  int16_t cr_predictor_ = 0;
};

}  // namespace foyer
