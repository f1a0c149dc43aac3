// The base of the controls that are one text label.
#pragma once

#include "toolkit/widgets/control.h"

namespace foyer {

// The label fills the content view in each direction in which it does not size itself.
class CTextControl : public CControl {
 public:
  CTextLabel& text_label() const { return label_; }
  CView* GetContentView() override { return &label_.view(); }

  void OnWidthChanged() override {
    CControl::OnWidthChanged();
    StretchWidth(label_);
  }
  void OnHeightChanged() override {
    CControl::OnHeightChanged();
    StretchHeight(label_);
  }

 protected:
  explicit CTextControl(CView& parent) : CControl(parent), label_(CreateTextLabel()) {}

  CTextLabel& label_;
};

}  // namespace foyer
