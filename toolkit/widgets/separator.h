// A horizontal rule across the middle of the widget, in its text colour.
#pragma once

#include "toolkit/views/shape_element.h"
#include "toolkit/views/widget.h"

namespace foyer {

class CSeparator : public CWidget {
 public:
  explicit CSeparator(CView& parent) : CWidget(parent), rule_(Create<CShapeElement>(content_view()).view()) {}

  void SetProperties(const PropertyList& properties) override {
    CWidget::SetProperties(properties);
    const Colour colour = style().text_colour[Look::kNormal];
    rule_.SetForegroundColour(colour != kTransparent ? colour : kWhite);
  }
  CView* GetContentView() override { return &rule_; }

  void OnWidthChanged() override {
    CWidget::OnWidthChanged();
    rule_.SetWidth(content_view().GetWidth());
  }
  void OnHeightChanged() override {
    CWidget::OnHeightChanged();
    rule_.SetHeight(kThickness);
    rule_.SetY(content_view().GetHeight() / 2);
  }

 private:
  static constexpr int kThickness = 2;

  CView& rule_;
};

}  // namespace foyer
