// The texts on the board's pages that change at run time.
#pragma once

#include <string>

#include "platform/support/hex_text.h"
#include "platform/uefi/hii.h"

namespace foyer::board {

// The string that holds the value of the row with this prompt.
constexpr uefi::StringId ValueSlot(uefi::StringId prompt) { return prompt + 0x1000; }

struct Reading {
  std::u16string text;
  bool alarming = false;
};

// The option text that turns a choice into the display of a reading: mode, length, colour, then the text.
inline std::u16string StatusMarker(const Reading& reading) {
  const uint8_t length = reading.text.size();
  return u"[:S " + BytesToHexText(AsBytes(length)) + (reading.alarming ? u" R" : u" B") + u"    ]" +
         reading.text;
}

}  // namespace foyer::board
