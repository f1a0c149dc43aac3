// The two markups that a driver may put at the start of an option's text. A text that is too short for a
// markup's fixed positions is plain text. The results refer to the text they were read from.
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/graphics/colour.h"
#include "toolkit/views/typed_value.h"

namespace foyer {

// "[:C,05,FF00FF00,FF000000,Hello": a count, the two colours and that many characters.
struct ColourMarkup {
  std::optional<std::u16string_view> text;  // None for a count of 0, with which the markup changes nothing.
  Colour text_colour;
  Colour background;
};

std::optional<ColourMarkup> ParseColourMarkup(std::u16string_view option);

// "[:S,05,R,...]Error" as the third of exactly three options. It is no choice, but tells whether the combo
// box is to show a status in place of the chosen option.
struct StatusMarker {
  bool in_force;
  Colour colour;
  std::u16string_view text;
};

std::optional<StatusMarker> FindStatusMarker(const BoundOptions& options);

}  // namespace foyer
