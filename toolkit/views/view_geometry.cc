// A view's position and size, and the layout that a change sets off.
#include <algorithm>

#include "platform/support/scoped_value.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/views/element.h"
#include "toolkit/views/view.h"

namespace foyer {
namespace {

// Sizes that feed each other for ever are left as they are after this many rounds.
constexpr int kMaxSettleRounds = 32;

// Counts real changes of any view's geometry. An arrangement during which it stood still needs no second run.
uint64_t geometry_changes = 0;

int AlignedPosition(Alignment alignment, int room, int margin) {
  if (alignment == Alignment::kStart) return margin;
  return alignment == Alignment::kCentre ? room / 2 : room - margin;
}

// How far [start, end) must move to lie within [low, high); the start wins.
int ShiftInto(int start, int end, int low, int high) {
  return start < low ? low - start : std::min(high - end, 0);
}

}  // namespace

void CView::SetX(int x) { Move({x, position_.y}, kXChanged, &CElement::OnXChanged); }
void CView::SetY(int y) { Move({position_.x, y}, kYChanged, &CElement::OnYChanged); }
void CView::SetWidth(int width) { Resize({width, size_.height}, kWidthChanged, &CElement::OnWidthChanged); }
void CView::SetHeight(int height) {
  Resize({size_.width, height}, kHeightChanged, &CElement::OnHeightChanged);
}

void CView::SetPosition(Point position) {
  SetX(position.x);
  SetY(position.y);
}

void CView::SetSize(Size size) {
  SetWidth(size.width);
  SetHeight(size.height);
}

Point CView::AbsolutePositionOf(Point position) const {
  const CView* provider = GetScrollProvider();
  return provider ? provider->absolute_ + position : position;
}

// Each view may have come onto the screen or left it.
void CView::UpdateAbsolutePositions() {
  absolute_ = AbsolutePositionOf(position_);
  paint_visit_ = true;
  for (CView& child : children()) child.UpdateAbsolutePositions();
}

void CView::Move(Point position, ViewChanges change, void (CElement::*tell)()) {
  const Ref<CView> keep(this);
  const bool changed = std::exchange(position_, position) != position;
  geometry_changes += changed;
  if (AbsolutePositionOf(position) != absolute_) {
    InvalidateSubtree();
    UpdateAbsolutePositions();
    MarkForPaint();
    InvalidateSubtree();
    // What came onto the screen must be painted, and what left it gives its surfaces back.
    GetScreenManager().RequestLayout();
  }
  NotifyListeners(change);
  if (delegate_) (*delegate_.*tell)();
  if (changed && parent_) parent_->OnChildChanged(!excluded_from_layout_);
}

void CView::Resize(Size size, ViewChanges change, void (CElement::*tell)()) {
  const Ref<CView> keep(this);
  const bool changed = size != size_;
  if (changed) {
    ++geometry_changes;
    // A view without a pixel on the screen shows none of its children, wherever they lie.
    const bool stays_on_screen =
        IsOnScreen() && Rect::At(absolute_, size).Intersects(GetScreenManager().bounds());
    const auto invalidate = [&] { stays_on_screen ? Invalidate() : InvalidateSubtree(); };
    invalidate();
    size_ = size;
    DropPicture();
    invalidate();
  }
  Arrange();
  if (parent_) parent_->OnLayoutChanged();
  ApplyAlignment();
  SetNeedsRepaint();
  NotifyListeners(change);
  if (delegate_) (*delegate_.*tell)();
  if (changed && parent_) parent_->OnChildChanged(!excluded_from_layout_);
  if (keep_inside_) KeepInsideClipAncestor();
}

CView* CView::GetScrollProvider() const { return scroll_provider_ ? scroll_provider_.get() : parent_; }

void CView::SetScrollProvider(CView* provider) {
  scroll_provider_ = provider;
  SetNeedsRepaint();
  SetPosition(position_);
}

void CView::SetHAlign(Alignment alignment) {
  horizontal_alignment_ = alignment;
  ApplyAlignment();
  SetNeedsRepaint();
}

void CView::SetVAlign(Alignment alignment) {
  vertical_alignment_ = alignment;
  ApplyAlignment();
  SetNeedsRepaint();
}

void CView::ApplyAlignment() {
  if (parent_ && horizontal_alignment_ != Alignment::kNone)
    SetX(AlignedPosition(horizontal_alignment_, parent_->size_.width - size_.width, margin_.x));
  if (parent_ && vertical_alignment_ != Alignment::kNone)
    SetY(AlignedPosition(vertical_alignment_, parent_->size_.height - size_.height, margin_.y));
  for (CView& child : children()) child.ApplyAlignment();
}

CView* CView::GetClipAncestor() const {
  for (CView* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    if (ancestor->clips_children_) return ancestor;
  }
  return GetScreenManager().root();
}

void CView::KeepInsideClipAncestor() {
  const CView* ancestor = GetClipAncestor();
  if (!ancestor) return;
  const Rect room = ancestor->GetBounds();
  const Rect own = GetBounds();
  if (!own.empty() && room.Contains(own)) return;
  SetPosition(position_ + Point{ShiftInto(own.left, own.right, room.left, room.right),
                                ShiftInto(own.top, own.bottom, room.top, room.bottom)});
}

void CView::SetVisible(bool visible) {
  if (visible != visible_) {
    ++geometry_changes;
    InvalidateSubtree();
    visible_ = visible;
    InvalidateSubtree();
  }
  SetNeedsRepaint();
  Arrange();
  if (parent_) parent_->OnLayoutChanged();
}

void CView::NotifyEventSink(CView& child) {
  if (layout_) layout_->OnChildAdded(*this, child);
  Arrange();
}

void CView::Relink() {
  if (layout_) layout_->Relink(*this);
  Arrange();
}

void CView::OnChildChanged(bool affects_layout) {
  AutoSize();
  if (affects_layout) OnLayoutChanged();
}

void CView::OnLayoutChanged() {
  Arrange();
  NotifyListeners(kLayoutChanged);
}

void CView::Arrange() {
  if (!layout_) return;
  wants_arranging_ = true;
  Settle();
}

void CView::AutoSize() {
  if (!auto_size_ && !auto_width_ && !auto_height_) return;
  wants_fitting_ = true;
  Settle();
}

// Each child that a layout moves asks for the layout again. Noting those requests instead of nesting them
// keeps the stack flat and the cost linear.
void CView::Settle() {
  if (layout_holds_ > 0) return;
  const Ref<CView> keep(this);
  for (int round = 0; round < kMaxSettleRounds; ++round) {
    if (wants_fitting_ && !fitting_) {
      wants_fitting_ = false;
      const ScopedValue fitting(fitting_, true);
      FitToChildren();
    } else if (wants_arranging_) {
      const uint64_t changes_before = geometry_changes;
      const ScopedValue hold(layout_holds_, 1);
      wants_arranging_ = false;
      layout_->Arrange(*this);
      if (geometry_changes == changes_before) wants_arranging_ = false;
    } else {
      return;
    }
  }
}

void CView::FitToChildren() {
  Size needed;
  for (const CView& child : children()) {
    if (!child.visible_) continue;
    needed = {std::max(needed.width, child.position_.x + child.size_.width),
              std::max(needed.height, child.position_.y + child.size_.height)};
  }
  if ((auto_size_ || auto_width_) && needed.width != size_.width) SetWidth(needed.width);
  if ((auto_size_ || auto_height_) && needed.height != size_.height) SetHeight(needed.height);
}

LayoutHold::LayoutHold(CView* view) : view_(view) {
  if (view_) ++view_->layout_holds_;
}

LayoutHold::~LayoutHold() {
  if (!view_) return;
  --view_->layout_holds_;
  view_->Settle();
}

}  // namespace foyer
