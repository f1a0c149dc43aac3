// The progress bar under the quiet-boot logo.
#pragma once

#include "platform/support/result.h"

namespace foyer {

// The bar stays invisible until ShowProgressBar.
Status InitProgressBar(size_t x, size_t y, size_t width, size_t height, size_t steps);

// kUnsupported when there is no bar.
Status AdvanceProgressBar();

// For when the logo is up. True when there is a bar.
bool ShowProgressBar();

}  // namespace foyer
