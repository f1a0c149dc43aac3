// Where the frames of the text-mode setup lie, in its two layouts.
#pragma once

#include "engine/textui/text_drawing.h"

namespace foyer {

struct FrameLayoutRecord {
  TextRect area;
  TextAttribute foreground;
  TextAttribute background;

  constexpr TextAttribute colours() const { return foreground | background; }
};

struct ScreenLayout {
  int columns;
  int rows;
  int prompt_width;  // From a control's column to that of its value.
  FrameLayoutRecord title;
  FrameLayoutRecord menu_bar;
  FrameLayoutRecord controls;
  FrameLayoutRecord help;
  FrameLayoutRecord key_help;
  FrameLayoutRecord status_line;
  TextRect controls_click_area;
  TextRect key_help_click_area;
};

// Controls keep this far from both sides of their frame.
inline constexpr int kControlInset = 2;

// That for 100 columns on such a screen, else that for 80.
const ScreenLayout& CurrentLayout();

// Puts the console into the text screen's mode, as after a program that changed it.
void AdjustTextLayout();

}  // namespace foyer
