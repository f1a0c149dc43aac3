// A scrolling strip of widgets, which the user can reorder by dragging. Property::kAxis can stand it upright.
#pragma once

#include "toolkit/containers/focus_routing.h"
#include "toolkit/containers/list_scroller.h"
#include "toolkit/containers/scroller_layout.h"

namespace foyer {

// Its value is an IdList with one id for each child. After a drag its owner hears kActivate, with the ids in
// their new order.
class CHorizontalScroller : public CWidget {
 public:
  explicit CHorizontalScroller(CView& parent);

  void SetProperties(const PropertyList& properties) override;
  void SetValue(Value value) override;
  CView* GetContentView() override { return &strip_; }
  void ResetScroll();

  void OnPointerUp(const PointerEvent& event) override;
  bool OnKey(KeyKind key) override;
  void OnEvent(ViewEventCode code) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void SetChildIds(const IdList& ids);
  void Step(Direction direction);
  void Reveal(const CView* target, ScrollEdge edge, int margin);
  int spacing() const { return properties().Get(Property::kListSpacing).value_or(0); }

  CListScroller& scroller_;
  CView& strip_;
  CScrollerLayout& layout_;
  std::optional<ScrollAxis> axis_;  // Without one, the strip is neither sized nor scrolled.
};

}  // namespace foyer
