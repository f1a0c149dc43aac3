// Shows its value as text. A click is reported as kLabelClick.
#pragma once

#include "toolkit/widgets/control.h"

namespace foyer {

class CLabel : public CControl {
 public:
  explicit CLabel(CView& parent);

  CTextLabel& text_label() const { return label_; }

  void SetProperties(const PropertyList& properties) override;
  // Without a value, or with one that has no text form, the text stays.
  void SetValue(Value value) override;
  void UpdateStateColours() override { ShowColours(CurrentLook(), label_); }
  CView* GetContentView() override { return &label_.view(); }

  void OnClick(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  CTextLabel& label_;
  int minimum_height_ = 0;
};

}  // namespace foyer
