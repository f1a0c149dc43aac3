// Entry of up to nine lines, with a caret. The value takes the text when the focus leaves; nothing is
// reported.
#pragma once

#include "toolkit/widgets/entry_rules.h"
#include "toolkit/widgets/text_control.h"

namespace foyer {

class CTextArea : public CTextControl {
 public:
  explicit CTextArea(CView& parent);
  ~CTextArea() override;

  void SetProperties(const PropertyList& properties) override;
  // Reads the limits, so it comes after SetBoundData.
  void SetValueType(ValueType type) override;
  void SetValue(Value value) override;
  void UpdateStateColours() override;

  bool OnKey(KeyKind key) override;
  void OnClick(const PointerEvent& event) override;
  void OnPointerUpElsewhere(const PointerEvent& event) override;
  void OnFocusIn() override;
  void OnFocusOut() override;

 private:
  void Insert(char16_t character);
  void MoveCaretLine(CaretMove move);
  int LineCount() const;
  void ShowBuffer();
  void ShowCaret(bool shown);

  EntryRules rules_;
  std::u16string buffer_;
  size_t caret_ = 0;
};

}  // namespace foyer
