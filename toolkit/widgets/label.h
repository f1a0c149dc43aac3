// Shows its value as text. A click is reported as kLabelClick.
#pragma once

#include "toolkit/widgets/text_control.h"

namespace foyer {

class CLabel : public CTextControl {
 public:
  explicit CLabel(CView& parent);

  void SetProperties(const PropertyList& properties) override;
  // Without a value, or with one that has no text form, the text stays.
  void SetValue(Value value) override;
  void UpdateStateColours() override { ShowColours(CurrentLook(), label_); }

  void OnClick(const PointerEvent& event) override;

 private:
  int minimum_height_ = 0;
};

}  // namespace foyer
