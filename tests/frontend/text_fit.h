// Checks the texts of the page that has the keyboard.
#pragma once

#include <string>

#include "toolkit/runtime/focus_manager.h"

namespace foyer::sim {

inline const CView* CurrentFocus() { return GetFocusManager().Find(FocusKind::kCurrent); }

// A line for each text that lacks a glyph, is larger than its place or runs into another; empty when all is
// well.
std::string FindTextFaults();

}  // namespace foyer::sim
