// The small box that explains what the pointer rests on.
#pragma once

#include "toolkit/text/text_label.h"

namespace foyer {

// Starts hidden.
class CTextBox : public CElement {
 public:
  explicit CTextBox(CView& parent);

  // The text wraps within the box's width, and the box takes the height that it needs.
  void SetText(std::u16string_view text);
  const CTextLabel& label() const { return label_; }

  void OnXChanged() override;
  void OnYChanged() override;
  void OnWidthChanged() override;

 private:
  CTextLabel& label_;
};

}  // namespace foyer
