// Widgets in rows, which the user can rearrange by dragging.
#pragma once

#include "toolkit/containers/flow_layout.h"

namespace foyer {

// After a drag the focus chain runs through the children from left to right.
class CFlowContainer : public CWidget {
 public:
  explicit CFlowContainer(CView& parent);

  void SetProperties(const PropertyList& properties) override;
  CView* GetContentView() override { return &flow_view_; }

  void OnPointerUp(const PointerEvent& event) override;
  bool OnKey(KeyKind key) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  CView& flow_view_;
  CFlowLayout& layout_;
};

}  // namespace foyer
