// The steps that the logo's JPEG decoder and the toolkit's have in common.
#pragma once

#include <array>

#include "platform/support/byte_reader.h"

namespace foyer {

struct JpegHuffmanCode {
  uint16_t length;
  uint16_t code;
  uint16_t symbol;
};

// Consumes one table of a DHT segment: its class-and-id byte, the 16 counts and the symbols. Gives the codes
// by rising length. Fails when the table does not fit or has more than 256 codes.
Result<std::vector<JpegHuffmanCode>> JpegBuildHuffmanCodes(ByteReader& table);

// For each position of a block, row by row, the index of its coefficient in the file.
inline constexpr uint8_t kJpegZigZag[64] = {0,  1,  5,  6,  14, 15, 27, 28, 2,  4,  7,  13, 16, 26, 29, 42,
                                            3,  8,  12, 17, 25, 30, 41, 43, 9,  11, 18, 24, 31, 40, 44, 53,
                                            10, 19, 23, 32, 39, 45, 52, 54, 20, 22, 33, 38, 46, 51, 55, 60,
                                            21, 34, 37, 47, 50, 56, 59, 61, 35, 36, 48, 49, 57, 58, 62, 63};

// Eight by eight coefficients or samples, row by row.
using JpegBlock = std::array<int16_t, 64>;

// The value of a coefficient that the scan gives as `size` bits. With the top bit clear, it is negative.
int16_t JpegExtend(int bits, int size);

// Dequantises the coefficients, which are in the file's zig-zag order, and gives the samples, centred on 0.
// `quantisation` holds 64 entries, also in zig-zag order.
JpegBlock JpegInverseTransform(const JpegBlock& zigzag, ByteSpan quantisation);

// Gives 0x00RRGGBB. `y` is level-shifted; `cb` and `cr` are centred on 0.
uint32_t JpegYCbCrToRgb(int16_t y, int16_t cb, int16_t cr);

}  // namespace foyer
