// The keys of the on-screen keyboard: where they lie, what they type and how they look.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/protocols/on_screen_keyboard.h"
#include "platform/uefi/text_input.h"

namespace foyer::board {

inline constexpr int kKeyboardWidth = 600;
inline constexpr int kKeyboardHeight = 150;

// Shift changes the next key; Caps Lock the letters until it is pressed again.
enum class KeyToggle : uint8_t { kNone, kShift, kCapsLock };

// A picture of our own for a key that types no letter, a row of text a line: '#' is a pixel of the legend.
using KeySymbol = std::span<const std::string_view>;

struct KeyCap {
  std::u16string legend;  // Empty for a key with a symbol.
  KeySymbol symbol;
  uefi::InputKey key{};  // Nothing for a toggle.
  KeyToggle toggle = KeyToggle::kNone;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

struct KeyStates {
  bool shifted = false;
  bool caps_lock = false;
};

// They fill the keyboard, in rows as on a desk's keyboard.
std::vector<KeyCap> LayOutKeys(KeyboardLayout layout, KeyStates states = {});

// `picture` is of the whole keyboard.
void DrawKeyCap(const KeyCap& cap, bool lit, std::span<uefi::BltPixel> picture);

}  // namespace foyer::board
