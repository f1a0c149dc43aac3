// What the quiet boot's screen shows on a display of 1024 x 768, as the machine tests look for it.
#pragma once

#include "tests/machine/screen.h"
#include "toolkit/widgets/theme.h"

namespace foyer::machine {

inline constexpr uint32_t kLogoWhite = theme::kText & 0xFFFFFF;
inline constexpr Area kLogoArea{300, 140, 424, 310};
// The English hint at the foot of the screen, in the firmware's own font.
inline constexpr uint32_t kHintGrey = 0x989898;
inline constexpr Area kHintArea{300, 689, 424, 19};

// POST draws the hint once the logo is drawn, so the hint marks the end of the logo's drawing.
inline bool ShowsLogoAndHint(const Screen& screen) {
  return screen.Count(kLogoArea, kLogoWhite) > 1000 && screen.Count(kHintArea, kHintGrey) > 500;
}

}  // namespace foyer::machine
