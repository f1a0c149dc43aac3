// The element that shows where the pointer is.
#pragma once

#include "toolkit/views/element.h"

namespace foyer {

// An arrow, with its hot spot at the view's top left corner.
CElement& InitCursorElement(CView& parent);

}  // namespace foyer
