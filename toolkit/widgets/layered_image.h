// The base of the widgets that are one picture with a second that may lie over it.
#pragma once

#include "toolkit/widgets/control.h"

namespace foyer {

// Both layers are children of the content view and are kept at its size. Which pictures they show
// is up to the derived class, whose UpdateStateColours runs at the end of SetProperties, so it
// must cope with being called before any value is set.
class CLayeredImage : public CControl {
 public:
  const CView& base() const { return base_; }
  const CView& overlay() const { return overlay_; }

  void SetProperties(const PropertyList& properties) override {
    CControl::SetProperties(properties);
    // The layers carry the pictures, so the widget's own view must not draw one behind them.
    HideImage(view());
    TakeBackground(base_, style().background[Look::kNormal]);
    UpdateStateColours();
  }
  CView* GetContentView() override { return &base_; }

  void OnWidthChanged() override {
    CControl::OnWidthChanged();
    for (CView* layer : {&base_, &overlay_}) layer->SetWidth(content_view().GetWidth());
  }
  void OnHeightChanged() override {
    CControl::OnHeightChanged();
    for (CView* layer : {&base_, &overlay_}) layer->SetHeight(content_view().GetHeight());
  }

 protected:
  explicit CLayeredImage(CView& parent)
      : CControl(parent), base_(CView::Create(content_view())), overlay_(CView::Create(content_view())) {}

  CView& base_;
  CView& overlay_;
};

}  // namespace foyer
