// Bends the platform's display modes to what Foyer expects.
#pragma once

namespace foyer::board {

// Makes 1024 x 768 the first mode of its width, selects the text mode of 100 x 31, and keeps a console reset
// from leaving the text mode.
void AdjustDisplayModes();

}  // namespace foyer::board
