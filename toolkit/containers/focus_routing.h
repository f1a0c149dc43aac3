// What containers have in common in following and moving the focus.
#pragma once

#include <optional>

#include "toolkit/views/view.h"

namespace foyer {

enum class Direction : uint8_t { kBackward, kForward };

// Left and Up go backward, Right and Down forward. Anything else gives none.
std::optional<Direction> DirectionOf(KeyKind key);
std::optional<Direction> DirectionOf(ViewEventCode code);

// A container's answer to kFocusGained: remembers which child leads to the focus, and passes the event up in
// its own name.
void AdoptFocus(CView& container);

// The nearest view that can take the focus, in the siblings before or after the container's focus target.
// With `wrap` the search goes on at the container's other end. Finds nothing without a focus target.
CView* FindBesideFocus(const CView& container, Direction direction, bool wrap = false);

// Gives the focus to `view` unless it is null, and says whether it was not.
bool FocusIfFound(CView* view);

// A container's answer to kArrangementChanged: has the parent's layout restore its order, and passes the
// event up. Does nothing when the parent has no layout.
void RelinkParent(CView& container);

}  // namespace foyer
