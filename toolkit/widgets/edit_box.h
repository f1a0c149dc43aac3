// One line of entry for a number, a text or a password.
#pragma once

#include "toolkit/widgets/entry_rules.h"
#include "toolkit/widgets/text_control.h"

namespace foyer {

// Reports kEditing before a change, and kActivate with the new value on Enter. A password reports each key
// instead, under the key's own code and with its character, which the owner may replace or refuse.
class CEditBox : public CTextControl {
 public:
  // What an owner puts in place of a password's character to refuse it. 0 does the same.
  static constexpr char16_t kRefusedCharacter = 0x2000;

  explicit CEditBox(CView& parent);
  ~CEditBox() override;

  // What the field holds now, committed or not.
  std::u16string_view typed_text() const { return buffer_; }
  // Has a password field also report its whole text on Enter.
  void SetReportsPassword(bool on) { reports_password_ = on; }

  void SetProperties(const PropertyList& properties) override;
  // Reads the limits, so it comes after SetBoundData.
  void SetValueType(ValueType type) override;
  void SetValue(Value value) override;
  void UpdateStateColours() override;

  bool OnKey(KeyKind key) override;
  void OnClick(const PointerEvent& event) override;
  void OnPointerUpElsewhere(const PointerEvent& event) override;
  void OnFocusOut() override;

 private:
  bool is_password() const { return value_type() == ValueType::kPassword; }
  bool is_full() const { return buffer_.size() >= rules_.maximum_length(); }

  bool TypeSpace();
  bool TypeCharacter(KeyKind key);
  bool DeleteCharacter();
  bool AbandonEdit();
  bool OnStepKey(KeyKind key);
  void StepNumber(bool up);
  bool Enter();
  bool EnterPassword();
  void EnterText();
  void EnterNumber();
  void TakeNumber(uint64_t number);
  void RestoreBuffer();
  void ShowBuffer();

  EntryRules rules_;
  std::u16string shown_text_;  // The value's text, to which a refused entry falls back.
  std::u16string buffer_;
  bool commit_on_change_ = false;
  bool types_step_keys_ = false;
  bool edited_ = false;
  bool reports_password_ = false;
};

}  // namespace foyer
