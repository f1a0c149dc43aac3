#include "toolkit/runtime/screen_manager.h"

#include <algorithm>

#include "platform/support/scoped_value.h"
#include "toolkit/runtime/screen_blitter.h"
#include "toolkit/views/compositor.h"

namespace foyer {
namespace {

// With more, the whole screen is dirty.
constexpr size_t kMaxDirtyRects = 40;

}  // namespace

CScreenManager& GetScreenManager() {
  static CScreenManager manager;
  return manager;
}

void CScreenManager::SetRoot(CView* root) {
  root_ = root;
  bounds_ = root ? root->GetBounds() : Rect{};
  canvas_.reset();
  bitmap_ = Bitmap(bounds_.size());
  if (root) canvas_ = std::make_unique<Canvas>(bitmap_);
  // Which views are on the screen depends on its size.
  if (root) root->MarkSubtreeForPaint();
  dirty_.clear();
  dirty_.reserve(kMaxDirtyRects);
  blurred_ = false;
  RequestLayout();
}

void CScreenManager::InvalidateRect(Rect area) {
  area = area.Intersection(bounds_);
  if (area.empty()) return;
  const auto grown =
      std::find_if(dirty_.begin(), dirty_.end(), [&](const Rect& rect) { return rect.Intersects(area); });
  if (grown == dirty_.end()) {
    if (dirty_.size() == kMaxDirtyRects) return dirty_.assign(1, bounds_);
    return dirty_.push_back(area);
  }
  // One sweep is enough, since the compositor copes with what overlaps remain.
  *grown = grown->Union(area);
  for (Rect& later : std::span(grown + 1, dirty_.end())) {
    if (later.Intersects(*grown)) *grown = grown->Union(std::exchange(later, {}));
  }
}

void CScreenManager::Update() {
  // A notify function that shows progress may come in the middle of a frame.
  if (updating_ || !root_) return;
  const ScopedValue updating(updating_, true);
  if (layout_requested_) {
    root_->Paint();
    layout_requested_ = false;
  }
  if (dirty_.empty()) return;

  // A blur touches every pixel, both when it comes and when it goes.
  if (blurred_) dirty_.assign(1, bounds_);
  blurred_ = Compositor(bitmap_, *canvas_).Composite(*root_, dirty_);
  if (blurred_) dirty_.assign(1, bounds_);
  GetScreenBlitter().BlitRects(dirty_, bitmap_);
  dirty_.clear();
}

}  // namespace foyer
