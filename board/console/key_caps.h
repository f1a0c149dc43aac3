// The keys of the on-screen keyboard: where they lie, what they type and how they look.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/protocols/on_screen_keyboard.h"
#include "platform/uefi/text_input.h"

namespace foyer::board {

inline constexpr int kKeyboardWidth = 600;
inline constexpr int kKeyboardHeight = 140;

struct KeyCap {
  std::u16string legend;
  uefi::InputKey key{};  // Nothing for Shift.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool is_shift() const { return key.scan_code == uefi::ScanCode::kNone && key.character == 0; }
  bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// They fill the keyboard.
std::vector<KeyCap> LayOutKeys(KeyboardLayout layout, bool shifted);

// `picture` is of the whole keyboard.
void DrawKeyCap(const KeyCap& cap, bool lit, std::span<uefi::BltPixel> picture);

}  // namespace foyer::board
