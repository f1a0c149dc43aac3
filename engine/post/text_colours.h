// The colours of the text-mode boxes and controls. Drawing code asks RunGetControlColoursHook for them.
#pragma once

#include <cstdint>

namespace foyer {

// Text attributes: a background in bits 4-6 or a foreground in bits 0-3.
struct TextColours {
  uint8_t background;
  uint8_t foreground;
  uint8_t secondary_background;
  uint8_t secondary_foreground;
  uint8_t selected_background;
  uint8_t selected_foreground;
  uint8_t unselected_background;
  uint8_t unselected_foreground;
  uint8_t label_background;
  uint8_t selected_label_foreground;
  uint8_t unselected_label_foreground;
  uint8_t edit_background;
  uint8_t edit_foreground;
  uint8_t popup_foreground;
  uint8_t popup_background;
};

inline void GetTextColours(TextColours& colours) {
  colours = {
      .background = 0x70,
      .foreground = 0x08,
      .secondary_background = 0x70,
      .secondary_foreground = 0x01,
      .selected_background = 0x70,
      .selected_foreground = 0x0F,
      .unselected_background = 0x70,
      .unselected_foreground = 0x01,
      .label_background = 0x70,
      .selected_label_foreground = 0x0F,
      .unselected_label_foreground = 0x01,
      .edit_background = 0x10,
      .edit_foreground = 0x0F,
      .popup_foreground = 0x0F,
      .popup_background = 0x10,
  };
}

}  // namespace foyer
