// Collects what has changed on the screen, and draws it once in each pass.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "toolkit/graphics/canvas.h"
#include "toolkit/views/view.h"

namespace foyer {

class CScreenManager {
 public:
  // Makes a screen bitmap of the root's size. Null gives it back.
  void SetRoot(CView* root);
  CView* root() const { return root_.get(); }
  Rect bounds() const { return bounds_; }
  // What was last composited.
  const Bitmap& bitmap() const { return bitmap_; }

  // Asks for a pass that renders stale views.
  void RequestLayout() { layout_requested_ = true; }
  // Views call this; see CView::Invalidate.
  void InvalidateRect(Rect area);
  void InvalidateAll() { InvalidateRect(bounds_); }
  std::span<const Rect> dirty_rects() const { return dirty_; }

  // Renders stale views, composites the dirty rectangles and shows them. Costs nothing when there are none.
  void Update();
  bool update_pending() const { return layout_requested_ || !dirty_.empty(); }

  // Gets the keys while nothing has the focus: the shown page's view.
  WeakRef<CView> key_fallback_view;
  WeakRef<CView> cursor_view;
  // A box that has just come into sight. The loop's pass that draws it drops the keys that wait: they were
  // pressed before it was on the screen, and must not answer it.
  WeakRef<CView> opened_box;

 private:
  WeakRef<CView> root_;
  Rect bounds_;
  Bitmap bitmap_;
  std::unique_ptr<Canvas> canvas_;
  std::vector<Rect> dirty_;
  bool layout_requested_ = false;
  bool updating_ = false;
  bool blurred_ = false;  // In the last frame.
};

CScreenManager& GetScreenManager();

}  // namespace foyer
