#include "toolkit/runtime/pointer_dispatcher.h"

#include <cstdlib>

#include "platform/support/scoped_value.h"
#include "toolkit/runtime/focus_manager.h"
#include "toolkit/views/trackers.h"

namespace foyer {
namespace {

// A release at most this far from its press is a click.
constexpr int kClickDistance = 20;

// A view that an earlier handler removed gets nothing.
void Deliver(const WeakRef<CView>& to, void (CView::*handler)(const PointerEvent&), Point at,
             const WeakRef<CView>& hit) {
  CView* view = LiveView(to);
  if (!view) return;
  const Ref<CView> keep_hit(LiveView(hit));
  (view->*handler)(
      {.x = at.x - view->GetAbsoluteX(), .y = at.y - view->GetAbsoluteY(), .hit = keep_hit.get()});
}

bool IsNear(Point a, Point b) {
  return std::abs(a.x - b.x) <= kClickDistance && std::abs(a.y - b.y) <= kClickDistance;
}

}  // namespace

CPointerDispatcher& GetPointerDispatcher() {
  static CPointerDispatcher dispatcher;
  return dispatcher;
}

void CPointerDispatcher::SetRoot(CView* root) {
  root_ = root;
  pressed_ = hovered_ = nullptr;
  press_point_.reset();
}

WeakRef<CView> CPointerDispatcher::HitTest(Point at) const {
  return root_ ? root_->HitTest(at, HitMode::kAcceptingPointer) : nullptr;
}

void CPointerDispatcher::OnMove(Point at) {
  last_move_ = at;
  const WeakRef<CView> hit = HitTest(at);
  if (hovered_ != hit.get()) Deliver(std::exchange(hovered_, nullptr), &CView::OnHoverLeave, at, hit);
  if (LiveView(pressed_)) {
    Deliver(pressed_, &CView::OnDragMove, at, hit);
  } else {
    hovered_ = hit;
    Deliver(hit, &CView::OnHover, at, hit);
  }
  press_point_.reset();
  trackers_.ForEach([&](PointerTracker& tracker) { tracker.Move(at); });
}

void CPointerDispatcher::RefreshHover() {
  if (!last_move_ || LiveView(pressed_)) return;
  const WeakRef<CView> hit = HitTest(*last_move_);
  if (hovered_ == hit.get()) return;
  Deliver(std::exchange(hovered_, hit), &CView::OnHoverLeave, *last_move_, hit);
  Deliver(hit, &CView::OnHover, *last_move_, hit);
}

void CPointerDispatcher::OnLeftDown(Point at) {
  const WeakRef<CView> hit = HitTest(at);
  if (!hit) return;
  pressed_ = hit;
  Deliver(hit, &CView::OnPointerDown, at, hit);
  press_point_ = at;
}

void CPointerDispatcher::OnLeftUp(Point at) {
  const WeakRef<CView> pressed = std::exchange(pressed_, nullptr);
  if (LiveView(pressed)) {
    const WeakRef<CView> hit = HitTest(at);
    const WeakRef<CView> focused = GetFocusManager().Find(FocusKind::kCurrent);
    const bool focus_elsewhere = focused && focused != pressed.get();
    if (focus_elsewhere) Deliver(focused, &CView::OnPointerUpElsewhere, at, hit);
    Deliver(pressed, &CView::OnPointerUp, at, hit);
    if (press_point_ && IsNear(at, *press_point_)) {
      if (focus_elsewhere && pressed) SetKeyFocus(*pressed);
      Deliver(pressed, &CView::OnClick, at, hit);
    }
  }
  press_point_.reset();
  // The release does not reach a tracker's owner when the pressed view inside it was removed meanwhile.
  trackers_.ForEach([](PointerTracker& tracker) { tracker.End(); });
}

void CPointerDispatcher::OnRightDown(Point at) {
  if (const WeakRef<CView> hit = HitTest(at)) pressed_ = hit;
}

void CPointerDispatcher::OnRightUp() { pressed_ = nullptr; }

void CPointerDispatcher::OnButton3(Point at) {
  const WeakRef<CView> hit = HitTest(at);
  Deliver(hit, &CView::OnPointerButton3, at, hit);
}

void CPointerDispatcher::Reset() {
  const ScopedValue no_click(press_point_, std::nullopt);
  OnLeftUp({});
}

}  // namespace foyer
