// A scrolling column of widgets.
#pragma once

#include "toolkit/containers/focus_routing.h"
#include "toolkit/containers/linear_layout.h"
#include "toolkit/containers/list_scroller.h"

namespace foyer {

class CVerticalListContainer : public CWidget {
 public:
  static constexpr ClassId kClassId{u"CVerticalListContainer"};

  explicit CVerticalListContainer(CView& parent);

  void SetProperties(const PropertyList& properties) override;
  CView* GetContentView() override { return &rows_; }

  // The rows' parent, which scrolls, and what it is seen through.
  CView& rows() const { return rows_; }
  CView& viewport() const { return content_view(); }
  const CListScroller& scroller() const { return scroller_; }
  // Moves the rows to `y` at once. 0 is the top, and scrolling down makes it negative.
  void ScrollTo(int y);

  bool OnKey(KeyKind key) override;
  void OnEvent(ViewEventCode code) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  int spacing() const { return properties().Get(Property::kListSpacing).value_or(0); }
  void Glide(const CView& target, int margin, ScrollEdge edge);
  void Step(Direction direction);
  CView* ScrollToEnd(Direction direction);
  void PageDown();
  void PageUp();
  void TurnPage(int distance);
  void RevealFocus();

  CListScroller& scroller_;
  CView& rows_;
  CLinearLayout& layout_;
};

}  // namespace foyer
