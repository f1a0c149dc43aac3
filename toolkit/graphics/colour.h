// Colours as the toolkit passes them around.
#pragma once

#include <array>
#include <cstdint>

namespace foyer {

// 0xAARRGGBB, not premultiplied. Where a colour is optional, kTransparent stands for none.
using Colour = uint32_t;

inline constexpr Colour kTransparent = 0x00000000;
inline constexpr Colour kBlack = 0xFF000000;
inline constexpr Colour kWhite = 0xFFFFFFFF;

inline constexpr uint8_t kOpaqueAlpha = 0xFF;

constexpr uint8_t AlphaOf(Colour colour) { return colour >> 24; }
constexpr Colour WithAlpha(Colour colour, uint8_t alpha) {
  return (colour & 0x00FFFFFF) | Colour{alpha} << 24;
}

// Four rows, for red, green, blue and alpha. Each holds the factors of those four and an offset in 0..255.
using ColourMatrix = std::array<float, 20>;

}  // namespace foyer
