// Lets the platform's on-screen keyboard draw into a widget and read the pointer while that lies over it.
// Without such a driver none of this does anything.
#pragma once

#include "platform/support/result.h"
#include "toolkit/graphics/geometry.h"
#include "toolkit/runtime/front_end_calls.h"

namespace foyer {

// For a field that was clicked, and that is left.
Status OskShow(OskMode mode);
void OskHide();

// Puts the keyboard away, or pins it: then fields no longer hide it.
Status OskToggle();
// Whether it was pinned or shown by a field.
void OskPutAway();
// For Esc, which closes the keyboard that a field brought up before anything under it. False when there was
// none; a pinned one stays.
bool OskPutAwayFromField();
// After a page was shown. A pinned keyboard makes way for a dialog, and comes back after it.
void OskFollowPage(bool is_dialog);

bool OskHoldsPress();

// For each reading of the pointer: whether its buttons belong to the keyboard. Also shows what the driver has
// drawn.
bool OskHitTest(Point pointer);

}  // namespace foyer
