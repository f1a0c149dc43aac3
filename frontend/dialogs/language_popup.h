// The list of languages under the header's button.
#pragma once

#include "toolkit/graphics/geometry.h"

namespace foyer {

// `button` is on the screen. A choice takes effect, and is stored, at once.
void ShowLanguagePopup(const Rect& button);

}  // namespace foyer
