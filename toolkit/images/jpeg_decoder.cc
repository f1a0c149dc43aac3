#include "toolkit/images/jpeg_decoder.h"

#include "toolkit/graphics/codecs.h"

namespace foyer {

Result<Bitmap> CJpegDecoder::Decode(ByteSpan file) {
  const JpegSegments jpeg = TRY(JpegSegments::Parse(file));
  if (jpeg.size.empty() || std::max(jpeg.size.width, jpeg.size.height) > kMaxPictureSide)
    return Status::kUnsupported;
  Bitmap picture(jpeg.size);
  if (picture.empty()) return Status::kOutOfResources;

  CJpegDecoder decoder(jpeg);
  const int mcu_side = kBlockSide * jpeg.luma_blocks_across;
  for (int y = 0; y < picture.height(); y += mcu_side) {
    for (int x = 0; x < picture.width(); x += mcu_side) TRY(decoder.DecodeMcu(picture, {x, y}));
  }
  picture.SetOpaque(true);
  return picture;
}

Result<unsigned> CJpegDecoder::ReadBit() {
  if (bits_left_ == 0) {
    byte_ = TRY(scan_.Read<uint8_t>());
    // FF 00 stands for FF. Any other pair is a marker, which is skipped.
    if (byte_ == 0xFF && TRY(scan_.Read<uint8_t>()) != 0) byte_ = TRY(scan_.Read<uint8_t>());
    bits_left_ = 8;
  }
  return unsigned(byte_ >> --bits_left_ & 1);
}

Result<uint8_t> CJpegDecoder::ReadSymbol(std::span<const JpegHuffmanCode> codes) {
  unsigned code = 0;
  unsigned length = 0;
  for (const JpegHuffmanCode& candidate : codes) {
    for (; length < candidate.length; ++length) code = code << 1 | TRY(ReadBit());
    if (code == candidate.code) return uint8_t(candidate.symbol);
  }
  return Status::kVolumeCorrupted;
}

Result<CJpegDecoder::Coefficient> CJpegDecoder::DecodeHuffman(std::span<const JpegHuffmanCode> codes) {
  const uint8_t symbol = TRY(ReadSymbol(codes));
  const int size = symbol & 0x0F;
  int value = 0;
  for (int bit = 0; bit < size; ++bit) value = value << 1 | TRY(ReadBit());
  return Coefficient{symbol, JpegExtend(value, size)};
}

Result<CJpegDecoder::Block> CJpegDecoder::DecodeBlock(const JpegSegments::Tables& tables,
                                                      int16_t& predictor) {
  constexpr uint8_t kEndOfBlock = 0;
  Block zigzag{};
  zigzag[0] = predictor += TRY(DecodeHuffman(tables.dc)).value;
  for (size_t index = 1; index < zigzag.size(); ++index) {
    const Coefficient next = TRY(DecodeHuffman(tables.ac));
    if (next.symbol == kEndOfBlock) break;
    index += next.symbol >> 4;
    if (index >= zigzag.size()) return Status::kVolumeCorrupted;
    zigzag[index] = next.value;
  }
  return JpegInverseTransform(zigzag, tables.quantisation);
}

Status CJpegDecoder::DecodeMcu(Bitmap& picture, Point corner) {
  constexpr int kLevelShift = 128;
  const int across = jpeg_.luma_blocks_across;
  std::array<Block, 4> luma;
  for (int block = 0; block < across * across; ++block)
    luma[block] = TRY(DecodeBlock(jpeg_.luma, y_predictor_));
  const Block cb = TRY(DecodeBlock(jpeg_.chroma, cb_predictor_));
  const Block cr = TRY(DecodeBlock(jpeg_.chroma, cr_predictor_));

  const Rect shown =
      Rect::At(corner, {across * kBlockSide, across * kBlockSide}).Intersection(picture.bounds());
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const Block& block = luma[y / kBlockSide * across + x / kBlockSide];
      const int16_t brightness = block[y % kBlockSide * kBlockSide + x % kBlockSide] + kLevelShift;
      const size_t chroma = y / across * kBlockSide + x / across;
      const uint32_t rgb = JpegYCbCrToRgb(brightness, cb[chroma], cr[chroma]);
      picture.pixels()[(corner.y + y) * picture.width() + corner.x + x] =
          std::byteswap(rgb << 8 | kOpaqueAlpha);
    }
  }
  return Status::kSuccess;
}

}  // namespace foyer
