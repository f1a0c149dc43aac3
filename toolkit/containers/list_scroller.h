// A viewport whose content the pointer can drag and fling.
#pragma once

#include "toolkit/views/element.h"
#include "toolkit/views/fling_scroller.h"

namespace foyer {

class CListScroller : public CElement {
 public:
  // Only a scroller for Axes::kY has a scroll bar. It lies in the last 10 columns, over the content, so that
  // no row's ground hides it.
  CListScroller(CView& parent, Axes axes);

  // `content` is a child of the scroller's view.
  void Attach(CView& content);
  void StopGlide() { fling_.StopGlide(); }
  // In the scroller's coordinates. Empty when all of the content is in sight.
  Rect Thumb() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnWidthChanged() override { UpdateRange(); }
  void OnHeightChanged() override { UpdateRange(); }
  // Passes on the codes of navigation, focus and arrangement.
  void OnEvent(ViewEventCode code) override;

 private:
  void UpdateRange();
  void OnContentResized();
  void PlaceThumb();

  Axes axes_;
  CFlingScroller fling_;
  WeakRef<CView> content_;
  WeakRef<CView> thumb_;  // Made with the content, and kept after it.
  Size content_size_;
};

}  // namespace foyer
