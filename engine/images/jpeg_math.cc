#include "engine/images/jpeg_math.h"

#include <algorithm>

namespace foyer {
namespace {

constexpr int kFractionBits = 14;

// Hostile coefficients overflow; the product then wraps.
constexpr int32_t Scale(int32_t value, int32_t factor) {
  return static_cast<int32_t>(int64_t{value} * factor) >> kFractionBits;
}

constexpr uint32_t ToChannel(int64_t fixed_point) {
  return std::clamp<int16_t>(static_cast<int16_t>(fixed_point >> kFractionBits), 0, 255);
}

// The inverse DCT of eight values that lie `stride` apart, in place. Run it on each row, then each column.
void JpegIdctPass(std::span<int16_t> values, size_t stride) {
  constexpr int32_t kCos4 = 11585;  // cos(4 pi / 16)
  // 1 / (2 cos(n pi / 16))
  constexpr int32_t kSec1 = 8352, kSec2 = 8867, kSec3 = 9852, kSec5 = 14745, kSec6 = 21407, kSec7 = 41990;

  int32_t x[8];
  for (size_t i = 0; i < 8; ++i) x[i] = values[i * stride];

  const int32_t sum04 = Scale(x[0], kCos4) + Scale(x[4], kCos4);
  const int32_t difference04 = Scale(x[0], kCos4) - Scale(x[4], kCos4);
  const int32_t sum26 = Scale(x[2] + x[6], kCos4);
  const int32_t even_outer = Scale(x[2] + sum26, kSec2);
  const int32_t even_inner = Scale(x[2] - sum26, kSec6);
  const int32_t even[] = {sum04 + even_outer, difference04 + even_inner, difference04 - even_inner,
                          sum04 - even_outer};

  const int32_t sum35 = Scale(x[3] + x[5], kCos4);
  const int32_t sum1357 = Scale(x[1] + x[3] + x[5] + x[7], kCos4);
  const int32_t odd_outer = Scale(x[1] + x[3] + sum1357, kSec2);
  const int32_t odd_inner = Scale(x[1] + x[3] - sum1357, kSec6);
  const int32_t odd[] = {Scale(x[1] + sum35 + odd_outer, kSec1), Scale(x[1] - sum35 + odd_inner, kSec3),
                         Scale(x[1] - sum35 - odd_inner, kSec5), Scale(x[1] + sum35 - odd_outer, kSec7)};

  for (size_t i = 0; i < 4; ++i) {
    values[i * stride] = static_cast<int16_t>((even[i] + odd[i]) >> 1);
    values[(7 - i) * stride] = static_cast<int16_t>((even[i] - odd[i]) >> 1);
  }
}

}  // namespace

Result<std::vector<JpegHuffmanCode>> JpegBuildHuffmanCodes(ByteReader& table) {
  constexpr size_t kMaxCodeLength = 16;
  constexpr size_t kMaxCodes = 256;
  TRY(table.Skip(1));
  const ByteSpan counts = TRY(table.Take(kMaxCodeLength));
  std::vector<JpegHuffmanCode> codes;
  uint16_t code = 0;
  for (uint16_t length = 1; length <= kMaxCodeLength; ++length) {
    const ByteSpan symbols = TRY(table.Take(counts[length - 1]));
    if (codes.size() + symbols.size() > kMaxCodes) return Status::kUnsupported;
    for (const uint8_t symbol : symbols) codes.push_back({length, code++, symbol});
    code *= 2;
  }
  return codes;
}

int16_t JpegExtend(int bits, int size) {
  const bool negative = size > 0 && bits >> (size - 1) == 0;
  return static_cast<int16_t>(negative ? bits - ((1 << size) - 1) : bits);
}

JpegBlock JpegInverseTransform(const JpegBlock& zigzag, ByteSpan quantisation) {
  constexpr size_t kSide = 8;
  JpegBlock block;
  for (size_t i = 0; i < block.size(); ++i) {
    block[i] = static_cast<int16_t>(zigzag[kJpegZigZag[i]] * quantisation[kJpegZigZag[i]]);
  }
  for (size_t row = 0; row < kSide; ++row) JpegIdctPass(std::span(block).subspan(row * kSide), 1);
  for (size_t column = 0; column < kSide; ++column) JpegIdctPass(std::span(block).subspan(column), kSide);
  return block;
}

uint32_t JpegYCbCrToRgb(int16_t y, int16_t cb, int16_t cr) {
  constexpr int64_t kRedFromCr = 23400, kGreenFromCb = 5638, kGreenFromCr = 11700, kBlueFromCb = 28190;
  const int64_t luma = int64_t{y} << kFractionBits;
  return ToChannel(luma + kRedFromCr * cr) << 16 |
         ToChannel(luma - kGreenFromCb * cb - kGreenFromCr * cr) << 8 |
         ToChannel(luma + kBlueFromCb * cb + (kGreenFromCb * cb >> 3));
}

}  // namespace foyer
