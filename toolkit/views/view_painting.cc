// Renders stale views into their pictures.
#include "toolkit/graphics/canvas.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/views/element.h"
#include "toolkit/views/view.h"

namespace foyer {

void CView::Paint() {
  // A view off the screen keeps its mark, so that it is looked at again.
  if (!paint_visit_ || IsOffscreen()) return;
  paint_visit_ = false;
  may_hold_pixels_ = true;
  if (needs_repaint_ && has_content_) {
    const Rect before = PictureArea();
    Render();
    needs_repaint_ = false;
    subtree_cache_valid_ = false;
    const Rect changed = before.Union(PictureArea());
    if (!changed.empty()) InvalidateArea(changed.Moved(absolute_).Grown(outer_margin_));
  }
  for (CView& child : children()) child.Paint();
}

// Marked views stay on every path from the root to them: an ancestor may have been painted after them.
void CView::MarkForPaint() {
  for (CView* view = this; view; view = view->parent_) view->paint_visit_ = true;
}

void CView::MarkSubtreeForPaint() {
  paint_visit_ = true;
  for (CView& child : children()) child.MarkSubtreeForPaint();
}

Rect CView::PictureArea() const {
  if (picture_.background != kTransparent || picture_.image) return Rect::Of(size_);
  return picture_.surface ? picture_.surface->area() : Rect{};
}

void CView::Render() {
  picture_.background = background_;
  picture_.image = nullptr;
  const bool shows_image = image_shown_ && image_;
  const bool needs_all_pixels = keep_surface_ || use_colour_matrix_;
  Rect area = needs_all_pixels ? Rect::Of(size_) : MeasureDrawing();

  if (shows_image && area.empty() && image_->size() == size_ && scale_ == 1.0f &&
      (background_ == kTransparent || image_->opaque())) {
    picture_ = {.image = image_};
    return;
  }
  if (shows_image) area = Rect::Of(size_);
  if (area.empty()) return picture_.surface.reset();

  const bool is_new = EnsureSurface(area);
  Bitmap& bitmap = picture_.surface->bitmap;
  bitmap.SetOpaque(false);
  Canvas canvas(bitmap);
  if (keep_surface_) {
    canvas.Fill(background_);
  } else if (!is_new || background_ != kTransparent) {
    canvas.Clear(background_);
  }
  canvas.Translate(-area.origin());
  if (scale_ != 1.0f) canvas.Scale(scale_);
  if (shows_image) canvas.DrawBitmapStretched(*image_, Rect::Of(size_));
  if (delegate_) delegate_->OnDraw(canvas);
  bitmap.SetOpaque(opaque_ || AlphaOf(background_) == kOpaqueAlpha ||
                   (shows_image && image_->opaque() && scale_ >= 1.0f));
}

// The part of the view that its element draws on.
Rect CView::MeasureDrawing() {
  if (!delegate_ || size_.empty()) return {};
  Canvas canvas = Canvas::Measuring(size_);
  if (scale_ != 1.0f) canvas.Scale(scale_);
  delegate_->OnDraw(canvas);
  return canvas.ink();
}

bool CView::EnsureSurface(Rect area) {
  auto& surface = picture_.surface;
  if (surface && surface->bitmap.size() == area.size()) {
    surface->origin = area.origin();
    return false;
  }
  surface.reset();
  surface = std::make_unique<CSurface>(area);
  return true;
}

std::span<uint32_t> CView::GetPixels() {
  has_content_ = true;
  EnsureSurface(Rect::Of(size_));
  picture_.image = nullptr;
  picture_.surface->bitmap.SetOpaque(opaque_);
  for (CView* view = this; view; view = view->parent_) view->may_hold_pixels_ = true;
  return picture_.surface->bitmap.pixels();
}

void CView::DropPicture() {
  picture_ = {};
  subtree_cache_.reset();
  subtree_cache_valid_ = false;
  needs_repaint_ = true;
  MarkForPaint();
}

void CView::DropSurfaces() {
  if (!std::exchange(may_hold_pixels_, false)) return;
  DropPicture();
  for (CView& child : children()) child.DropSurfaces();
}

bool CView::IsOffscreen() {
  const Rect screen = GetScreenManager().bounds();
  const Rect own = GetBounds();
  // Touching an edge counts as being on the screen.
  const bool outside = !screen.empty() && (std::max(own.left, own.right) < 0 || own.left > screen.right ||
                                           std::max(own.top, own.bottom) < 0 || own.top > screen.bottom);
  if (visible_ && !outside) return false;
  DropSurfaces();
  return true;
}

}  // namespace foyer
