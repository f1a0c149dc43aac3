// Pages are designed for 1024 x 768. The front end sets these factors for any other screen.
#pragma once

namespace foyer {

inline float ScreenScaleX = 1.0f;
inline float ScreenScaleY = 1.0f;

// A length of the design in pixels of this screen, truncated.
inline int ScaleX(int length) { return static_cast<int>(length * ScreenScaleX); }
inline int ScaleY(int length) { return static_cast<int>(length * ScreenScaleY); }

}  // namespace foyer
