// The help box that explains the button under the pointer.
#pragma once

#include <string_view>

namespace foyer {

// Below the pointer, or as near to it as the screen's edges allow.
void ShowHint(std::u16string_view text);
void HideHint();

}  // namespace foyer
