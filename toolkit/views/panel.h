// A framed box with a padded content view, which the pointer may move, resize or fling.
#pragma once

#include "toolkit/views/element.h"
#include "toolkit/views/fling_scroller.h"
#include "toolkit/views/trackers.h"

namespace foyer {

// Which of its parts are drawn is up to the view: CView::SetFillShown and its like.
struct PanelFrame {
  Colour fill = 0x80FFFFFF;
  Colour border = 0xFF404040;
  Colour shadow = kBlack;
  int border_width = 1;
  int corner_radius = 5;
  int shadow_size = 10;  // The frame is inset by this much.
};

// What a press on a panel starts.
enum class PanelDrag : uint8_t { kNone, kMove, kResize, kFling };

class CPanel : public CElement {
 public:
  // Tells the parent's layout about the new view.
  explicit CPanel(CView& parent);

  CPanel* AsPanel() final { return this; }

  // Clips its children.
  CView& content_view() const { return content_view_; }
  Point padding() const { return padding_; }
  // Moves the content view there. Its size follows at the next change of the panel's.
  void SetPadding(Point padding);
  // A change shows at the next repaint.
  PanelFrame& frame() { return frame_; }

  void SetDrag(PanelDrag drag) { drag_ = drag; }
  CDragTracker& drag_tracker() { return drag_tracker_; }
  CResizeTracker& resize_tracker() { return resize_tracker_; }
  CFlingScroller& fling_scroller() { return fling_scroller_; }

  void OnDraw(Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  CView& content_view_;
  Point padding_;
  PanelFrame frame_;
  PanelDrag drag_ = PanelDrag::kNone;
  CDragTracker drag_tracker_;
  CResizeTracker resize_tracker_;
  CFlingScroller fling_scroller_;
};

}  // namespace foyer
