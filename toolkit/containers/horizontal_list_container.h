// Children side by side in a row that scrolls. Left and Right move the focus among them.
#pragma once

#include "toolkit/containers/focus_routing.h"
#include "toolkit/containers/linear_layout.h"
#include "toolkit/containers/list_scroller.h"

namespace foyer {

class CHorizontalListContainer : public CWidget {
 public:
  static constexpr ClassId kClassId{u"CHorizontalListContainer"};

  explicit CHorizontalListContainer(CView& parent);

  void SetProperties(const PropertyList& properties) override;
  CView* GetContentView() override { return &row_; }

  bool OnKey(KeyKind key) override;
  void OnEvent(ViewEventCode code) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  bool Step(Direction direction);
  void Reveal(const CView& child);

  CListScroller& scroller_;
  CView& row_;
  CLinearLayout& layout_;
};

}  // namespace foyer
