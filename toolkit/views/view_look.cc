// What a view looks like, and the screen area that a change of it makes dirty.
#include "toolkit/images/image_cache.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/views/compositor.h"
#include "toolkit/views/view.h"

namespace foyer {

bool CView::IsShown() const { return visible_ && (!parent_ || parent_->IsShown()); }
bool CView::IsOnScreen() const { return GetBounds().Intersects(GetScreenManager().bounds()); }

uint8_t CView::GetEffectiveAlpha(const CView* top) const {
  uint8_t alpha = alpha_;
  for (const CView* ancestor = parent_; ancestor && ancestor != top; ancestor = ancestor->parent_)
    alpha = MultiplyAlpha(alpha, ancestor->alpha_);
  return alpha;
}

void CView::ContentChanged() {
  NotifyListeners(kContentChanged);
  needs_repaint_ = true;
  MarkForPaint();
}

void CView::SetNeedsRepaint() {
  ContentChanged();
  GetScreenManager().RequestLayout();
}

void CView::Invalidate() { InvalidateArea(GetBounds().Grown(outer_margin_)); }

void CView::InvalidateSubtree() {
  InvalidateArea(GetBounds().Grown(outer_margin_).Union(CoveredArea(*this)));
}

void CView::InvalidateArea(Rect area) {
  const CView* outermost_rotated = nullptr;
  const CView* top = this;
  for (CView* view = this; view; view = view->parent_) {
    if (view != this) view->subtree_cache_valid_ = false;
    if (!view->visible_) return;
    if (view->rotation_ != 0) outermost_rotated = view;
    top = view;
  }
  if (top != GetScreenManager().root()) return;
  // A rotated subtree is drawn as one picture.
  if (outermost_rotated) area = area.Union(CoveredArea(*outermost_rotated));
  GetScreenManager().InvalidateRect(area);
}

template <class T>
void CView::SetCompositing(T& field, T value) {
  if (field == value) return;
  InvalidateSubtree();
  field = value;
  InvalidateSubtree();
}

void CView::SetAlpha(uint8_t alpha) { SetCompositing(alpha_, alpha); }
void CView::SetRotation(int degrees) { SetCompositing(rotation_, degrees); }
void CView::SetPivotX(int x) { SetCompositing(pivot_.x, x); }
void CView::SetPivotY(int y) { SetCompositing(pivot_.y, y); }
void CView::SetOuterMargin(int margin) { SetCompositing(outer_margin_, margin); }

void CView::SetClipsChildren(bool on) {
  SetCompositing(clips_children_, on);
  SetNeedsRepaint();
}

void CView::SetUseSubtreeCache(bool on) {
  SetCompositing(use_subtree_cache_, on);
  subtree_cache_ = {};
  subtree_cache_valid_ = false;
}

void CView::SetBlurBehind(bool on) {
  if (std::exchange(blur_behind_, on) != on) InvalidateArea(GetScreenManager().bounds());
}

void CView::SetContentFlag(bool& flag, bool on) {
  flag = on;
  has_content_ |= on;
  SetNeedsRepaint();
}

void CView::SetBackgroundColour(Colour colour) {
  background_ = colour;
  has_content_ = true;
  SetNeedsRepaint();
}

void CView::SetForegroundColour(Colour colour) {
  foreground_ = colour;
  has_content_ = true;
  SetNeedsRepaint();
}

void CView::SetScale(float scale) {
  scale_ = scale;
  SetNeedsRepaint();
}

void CView::SetColorMatrix(const ColourMatrix& matrix) {
  colour_matrix_ = std::make_unique<ColourMatrix>(matrix);
  SetNeedsRepaint();
}

void CView::SetUseColorMatrix(bool on) {
  use_colour_matrix_ = on;
  SetNeedsRepaint();
}

void CView::SetImage(Image image) {
  image_ = std::move(image);
  SetNeedsRepaint();
}

void CView::SetImageById(const uefi::Guid& package, uint16_t id) { SetImage(GetImageById(package, id)); }
void CView::SetImageByPath(std::string_view path) { SetImage(GetImageByPath(path)); }

void CView::SetImageFromPixels(ByteSpan pixels, const uefi::Guid& key) {
  SetImage(GetImageFromPixels(pixels, size_, key));
}

}  // namespace foyer
