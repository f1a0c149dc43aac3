/*
 * Translates keys and events into directions and keeps each container's focus target up to date.
 * The target is the child that leads to the focus, and the search for a neighbour starts from it,
 * so AdoptFocus must have run first.
 */
#include "toolkit/containers/focus_routing.h"

#include "toolkit/runtime/focus_manager.h"

namespace foyer {

std::optional<Direction> DirectionOf(KeyKind key) {
  if (key == KeyKind::kLeft || key == KeyKind::kUp) return Direction::kBackward;
  if (key == KeyKind::kRight || key == KeyKind::kDown) return Direction::kForward;
  return std::nullopt;
}

std::optional<Direction> DirectionOf(ViewEventCode code) {
  return DirectionOf(NavigationKeyOf(code).value_or(KeyKind::kNone));
}

void AdoptFocus(CView& container) {
  // Must come before the next line, or the container would become its own target.
  container.SetFocusTarget(CurrentFocusedView.get());
  CurrentFocusedView = &container;
  container.PostEventUp(ViewEventCode::kFocusGained);
}

CView* FindBesideFocus(const CView& container, Direction direction, bool wrap) {
  const CView* target = container.GetFocusTarget();
  if (!target) return nullptr;
  const bool forward = direction == Direction::kForward;
  const auto search = forward ? CView::FindNextFocusable : CView::FindPrevFocusable;
  CView* found = search(forward ? target->GetNextSibling() : target->GetPrevSibling());
  // Wrapping starts from the far end and can come back to the target itself when no other child
  // takes the focus.
  return found || !wrap ? found : search(forward ? container.GetFirstChild() : container.GetLastChild());
}

bool FocusIfFound(CView* view) {
  if (view) SetKeyFocus(*view);
  return view != nullptr;
}

void RelinkParent(CView& container) {
  CView* parent = container.GetParent();
  if (!parent || !parent->GetEventSink()) return;
  // The order is restored before the event goes up, so handlers further up find it in place.
  parent->Relink();
  container.PostEventUp(ViewEventCode::kArrangementChanged);
}

}  // namespace foyer
