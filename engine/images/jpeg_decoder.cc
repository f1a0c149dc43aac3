#include "engine/images/jpeg_decoder.h"

#include <algorithm>

#include "engine/images/jpeg_file.h"

namespace foyer {
namespace {

constexpr size_t kBlockSide = 8;
using Block = JpegBlock;

// The bits of the entropy-coded data.
class ScanBits {
 public:
  explicit ScanBits(ByteSpan scan) : reader_(scan) {}

  // A marker in place of data means that the scan ended early.
  Result<uint32_t> JpegReadBit() {
    if (bits_left_ == 0) {
      byte_ = TRY(reader_.Read<uint8_t>());
      if (byte_ == kEscape && TRY(reader_.Read<uint8_t>()) != 0) return Status::kUnsupported;
      bits_left_ = 8;
    }
    return byte_ >> --bits_left_ & 1u;
  }

  Status PassRestartMarker() {
    constexpr uint8_t kRestart = 0xD0, kRestartCounter = 0x07;
    bits_left_ = 0;
    uint8_t byte = TRY(reader_.Read<uint8_t>());
    if (byte != kEscape) return Status::kUnsupported;
    while (byte == kEscape) byte = TRY(reader_.Read<uint8_t>());
    return (byte & ~kRestartCounter) == kRestart ? Status::kSuccess : Status::kUnsupported;
  }

 private:
  static constexpr uint8_t kEscape = 0xFF;

  ByteReader reader_;
  uint8_t byte_ = 0;
  int bits_left_ = 0;
};

struct Coefficient {
  uint16_t symbol;  // The run of zeros before it in the high nibble, the bits of its value in the low one.
  int16_t value;
};

Result<int16_t> ReadValue(ScanBits& bits, int size) {
  int value = 0;
  for (int i = 0; i < size; ++i) value = value << 1 | TRY(bits.JpegReadBit());
  return JpegExtend(value, size);
}

Result<Coefficient> JpegDecodeHuffman(ScanBits& bits, std::span<const JpegHuffmanCode> table) {
  uint32_t code = 0;
  int length = 0;
  for (const JpegHuffmanCode& entry : table) {
    for (; length < entry.length; ++length) code = code << 1 | TRY(bits.JpegReadBit());
    if (code == entry.code) return Coefficient{entry.symbol, TRY(ReadValue(bits, entry.symbol & 0x0F))};
  }
  return Status::kUnsupported;
}

// Gives samples centred on 0.
Result<Block> JpegDecodeBlock(ScanBits& bits, const JpegTables& tables, int16_t& predictor) {
  constexpr uint16_t kEndOfBlock = 0;
  Block coefficients{};
  predictor = static_cast<int16_t>(predictor + TRY(JpegDecodeHuffman(bits, tables.dc)).value);
  coefficients[0] = predictor;
  for (size_t k = 1; k < coefficients.size(); ++k) {
    const Coefficient next = TRY(JpegDecodeHuffman(bits, tables.ac));
    if (next.symbol == kEndOfBlock) break;
    k += next.symbol >> 4;
    if (k >= coefficients.size()) return Status::kUnsupported;
    coefficients[k] = next.value;
  }
  return JpegInverseTransform(coefficients, tables.quantisation);
}

class ScanDecoder {
 public:
  ScanDecoder(const JpegFile& file, BltImage& image)
      : file_(file), image_(image), bits_(file.scan), scale_(file.subsampled ? 2 : 1) {}

  Status JpegDecodeScan() {
    size_t decoded = 0;
    for (size_t top = 0; top < image_.height(); top += mcu_side()) {
      for (size_t left = 0; left < image_.width(); left += mcu_side(), ++decoded) {
        if (file_.restart_interval && decoded > 0 && decoded % file_.restart_interval == 0) {
          TRY(bits_.PassRestartMarker());
          predictors_ = {};
        }
        TRY(JpegDecodeMcu(left, top));
      }
    }
    return Status::kSuccess;
  }

 private:
  struct Predictors {
    int16_t y, cb, cr;
  };

  size_t mcu_side() const { return kBlockSide * scale_; }

  Status JpegDecodeMcu(size_t left, size_t top) {
    constexpr int kLevelShift = 128;
    std::array<Block, 4> luma;
    for (size_t i = 0; i < scale_ * scale_; ++i)
      luma[i] = TRY(JpegDecodeBlock(bits_, file_.luma, predictors_.y));
    const Block cb = TRY(JpegDecodeBlock(bits_, file_.chroma, predictors_.cb));
    const Block cr = TRY(JpegDecodeBlock(bits_, file_.chroma, predictors_.cr));

    for (size_t y = 0; y < std::min(mcu_side(), image_.height() - top); ++y) {
      for (size_t x = 0; x < std::min(mcu_side(), image_.width() - left); ++x) {
        const Block& block = luma[y / kBlockSide * scale_ + x / kBlockSide];
        const auto level =
            static_cast<int16_t>(block[y % kBlockSide * kBlockSide + x % kBlockSide] + kLevelShift);
        const size_t chroma = y / scale_ * kBlockSide + x / scale_;
        image_.Row(top + y)[left + x] =
            std::bit_cast<uefi::BltPixel>(JpegYCbCrToRgb(level, cb[chroma], cr[chroma]));
      }
    }
    return Status::kSuccess;
  }

  const JpegFile& file_;
  BltImage& image_;
  ScanBits bits_;
  size_t scale_;  // Luma blocks along each side of a minimum coded unit.
  Predictors predictors_{};
};

}  // namespace

Result<BltImage> DecodeJpegToBlt(ByteSpan bytes) {
  const Result<JpegFile> file = JpegParseMarkers(bytes);
  if (!file) return Status::kUnsupported;
  // A block takes at least two bits, so a short file cannot claim a huge picture.
  constexpr size_t kMaxPixelsPerByte = 4 * std::tuple_size_v<Block>;
  if (file->size.width * file->size.height > file->scan.size() * kMaxPixelsPerByte)
    return Status::kUnsupported;

  BltImage image = TRY(BltImage::Create(file->size));
  if (Failed(ScanDecoder(*file, image).JpegDecodeScan())) return Status::kUnsupported;
  return image;
}

}  // namespace foyer
