// Foyer's look: a calm dark ground, one accent, flat panels. Every colour, type size and distance of the
// pages and of the artwork comes from here. Distances are for a screen of 1024 x 768.
#pragma once

#include <array>

#include "toolkit/graphics/colour.h"

namespace foyer::theme {

// Surfaces, from the back to the front.
inline constexpr Colour kGround = 0xFF0D1218;
inline constexpr Colour kPanel = 0xFF141B24;  // Bars, cards and dialogs.
inline constexpr Colour kField = 0xFF1C2531;  // What can be pressed or typed into.
inline constexpr Colour kHover = 0xFF243040;  // The same, under the pointer.
inline constexpr Colour kScrim = 0xC805080C;  // Lies over the page behind a dialog.

// Lines.
inline constexpr Colour kRule = 0xFF253040;     // Between areas.
inline constexpr Colour kOutline = 0xFF3A495D;  // Around controls.
inline constexpr Colour kHoverOutline = 0xFF64778F;

// Text. Each has a contrast of 4.5:1 or more on the ground, a panel, a field, kHover and kAccentTint; the
// first two everywhere.
inline constexpr Colour kText = 0xFFE9EEF5;
inline constexpr Colour kMutedText = 0xFFA9B6C6;
inline constexpr Colour kDisabledText = 0xFF8B98A8;

// The accent marks the focus and what is chosen, and nothing else.
inline constexpr Colour kAccent = 0xFF4FD1E8;
inline constexpr Colour kBrightAccent = 0xFF9AE9F7;
inline constexpr Colour kDeepAccent = 0xFF17606F;  // A chosen part, under kText.
inline constexpr Colour kAccentTint = 0xFF16323E;  // The ground of what has the focus.
inline constexpr Colour kOnAccent = 0xFF06171C;    // Text on kAccent.

// Colours that carry a meaning.
inline constexpr Colour kGood = 0xFF6BD9A0;
inline constexpr Colour kCaution = 0xFFF5C060;
inline constexpr Colour kDanger = 0xFFFF8585;
inline constexpr Colour kProgress = 0xFFF08040;

// The colours that a sequence inside a text chooses, by its code from 30 on. The red, green, magenta and blue
// ones are lifted towards white, keeping their hue, to reach 4.5:1 on every ground above, kHover and
// kAccentTint included. Black stays black: a text that asks for it gets it.
inline constexpr std::array<Colour, 16> kSequenceColours = {
    0xFF000000, 0xFFFF5E81, 0xFF56A957, 0xFFFFF100, 0xFF5BEBE5, 0xFFF753D7, 0xFF08E0E0, 0xFF9E9E9E,
    0xFF101010, 0xFF8A8AFF, 0xFF10FF10, 0xFF10FFFF, 0xFFFF6262, 0xFFFF3BF3, 0xFFFFFF10, 0xFFFFFFFF,
};
// What an option's status marker shows in red.
inline constexpr Colour kMarkerRed = kSequenceColours[1];

// Type sizes. A line takes 4 pixels more, and a label that sizes itself another 4.
inline constexpr int kSmallSize = 12;
inline constexpr int kCaptionSize = 13;
inline constexpr int kBodySize = 15;
inline constexpr int kHeadingSize = 17;
inline constexpr int kTitleSize = 21;
inline constexpr int kDisplaySize = 30;

// Spacing.
inline constexpr int kTightGap = 4;
inline constexpr int kGap = 8;
inline constexpr int kWideGap = 16;
inline constexpr int kPageMargin = 24;
inline constexpr int kControlRadius = 5;
inline constexpr int kPanelRadius = 9;

// Controls.
inline constexpr int kControlHeight = 28;
inline constexpr int kFieldWidth = 250;
inline constexpr int kSwitchWidth = 120;
inline constexpr int kButtonWidth = 130;
inline constexpr int kButtonHeight = 35;
inline constexpr int kIconSize = 18;
inline constexpr int kRowPadding = 6;  // Above and below a row's controls.

}  // namespace foyer::theme
