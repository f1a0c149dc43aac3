// The ANSI colour sequences that texts may hold: ESC [ intensity ; foreground ; background m.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/textui/text_attribute.h"

namespace foyer {

struct AnsiEscape {
  size_t length;  // In characters, from the ESC to the "m".
  std::optional<int> intensity;
  std::optional<int> foreground;
  std::optional<int> background;  // Always the number before the "m", however many there are.

  // What is absent keeps its part of `colours`.
  TextAttribute ApplyTo(TextAttribute colours) const;
};

// The sequence at the start of `text`, if there is one.
std::optional<AnsiEscape> ParseAnsiEscape(std::u16string_view text);

// The last sequence in `text`; empty when it has none.
std::u16string_view LastAnsiEscape(std::u16string_view text);

// The length of the "ESC [" that `text` starts with, in either spelling; 0 when it starts otherwise.
size_t EscapeLeadLength(std::u16string_view text);

// Removes sequences of any length, also those whose ESC is spelled out as backslash, "x1b". One that never
// ends takes the rest of the text with it.
std::u16string StripEscapeSequences(std::u16string_view text);

}  // namespace foyer
