// The interface through which a view has its children positioned.
#pragma once

namespace foyer {

class CView;

// A view owns its layout: `view.SetEventSink<CLinearLayout>(...)`.
class CLayout {
 public:
  virtual ~CLayout() = default;

  // Positions the children. Only the view calls this, and never re-enters it: what is asked for meanwhile is
  // noted and run afterwards. Everybody else, the layout included, calls CView::Arrange.
  virtual void Arrange(CView& view) = 0;

  // The view arranges after each of these. A removed child is already unlinked, but still exists.
  virtual void OnChildAdded(CView& /*view*/, CView& /*child*/) {}
  virtual void OnChildRemoved(CView& /*view*/, CView& /*child*/) {}
  // `replacement`, added last, takes the place of `child`, which is removed next.
  virtual void OnChildReplaced(CView& /*view*/, CView& /*child*/, CView& /*replacement*/) {}
  // Puts the children back into the layout's own order, with CView::MoveChildToEnd. Called by CView::Relink.
  virtual void Relink(CView& /*view*/) {}
};

}  // namespace foyer
