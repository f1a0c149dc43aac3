// The colours of a cell of the text screen.
#pragma once

#include <cstdint>

namespace foyer {

// A UEFI text attribute: a foreground colour ORed with a background colour.
using TextAttribute = uint8_t;

namespace attribute {

inline constexpr TextAttribute kBlack = 0x00;
inline constexpr TextAttribute kBlue = 0x01;
inline constexpr TextAttribute kCyan = 0x03;
inline constexpr TextAttribute kLightGrey = 0x07;
inline constexpr TextAttribute kDarkGrey = 0x08;
inline constexpr TextAttribute kWhite = 0x0F;

inline constexpr TextAttribute kOnBlue = 0x10;
inline constexpr TextAttribute kOnGreen = 0x20;
inline constexpr TextAttribute kOnRed = 0x40;
inline constexpr TextAttribute kOnLightGrey = 0x70;

inline constexpr TextAttribute kBright = 0x08;
inline constexpr TextAttribute kForegroundMask = 0x0F;
inline constexpr TextAttribute kBackgroundMask = 0xF0;

// Given to a routine that draws text: the cells keep the colours that they have.
inline constexpr TextAttribute kKeep = 0;

}  // namespace attribute
}  // namespace foyer
