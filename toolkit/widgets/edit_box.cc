#include "toolkit/widgets/edit_box.h"

#include <algorithm>
#include <utility>

#include "engine/boot/setup_interface.h"
#include "platform/support/scoped_value.h"
#include "platform/support/wipe.h"
#include "strings/text_boxes.h"
#include "toolkit/runtime/front_end_calls.h"

namespace foyer {
namespace {

// Typing goes on at the end of the text, so a line too wide for its box slides left while it has the focus.
void SlideLine(CTextLabel& label, bool show_end) {
  label.right_inset -= std::exchange(label.left_offset, 0);
  if (show_end && !label.format.multi_line) {
    const int text_width = MeasureTextWidth(label.layout().display_text(), label.font());
    label.left_offset = std::min(0, label.TextRect().width() - text_width);
    label.right_inset += label.left_offset;  // The right edge stays where it is.
  }
  label.view().SetNeedsRepaint();
}

}  // namespace

CEditBox::CEditBox(CView& parent) : CTextControl(parent) {
  label_.format.multi_line = label_.format.word_wrap = false;
  view().SetFillShown(true);
  view().SetBorderShown(true);
  view().SetShadowShown(true);
  CWidget::UpdateStateColours();
}

CEditBox::~CEditBox() {
  Wipe(buffer_);
  Wipe(shown_text_);
}

void CEditBox::SetProperties(const PropertyList& properties) {
  CTextControl::SetProperties(properties);
  if (const auto wrap = properties.Get<bool>(Property::kTextAlignX))
    label_.format.multi_line = label_.format.word_wrap = *wrap;
  if (const auto x = properties.Get(Property::kTextX)) {
    label_.view().SetX(*x);
    label_.right_inset = 2 * *x + label_.left_offset;
  }
  properties.Read(Property::kCommitOnChange, commit_on_change_);
  properties.Read(Property::kTypesStepKeys, types_step_keys_);
  GiveFont(label_);
  TakeForeground(label_.view(), style().text_colour[Look::kNormal]);
}

void CEditBox::SetValueType(ValueType type) {
  CTextControl::SetValueType(type);
  rules_ = EntryRules(type, bound_data());
  // A buffer that never moves leaves no copy of a password behind.
  if (is_password()) buffer_.reserve(rules_.maximum_length());
}

void CEditBox::SetValue(Value value) {
  CTextControl::SetValue(std::move(value));
  if (std::optional<std::u16string> text = rules_.ToText(value_)) {
    Wipe(shown_text_);
    shown_text_ = *text;
    Wipe(*text);
  }
  RestoreBuffer();
  label_.SetText(rules_.Display(is_password() ? buffer_ : shown_text_));
  SlideLine(label_, focused());
}

void CEditBox::RestoreBuffer() {
  Wipe(buffer_);
  buffer_.assign(shown_text_, 0, rules_.maximum_length());
}

void CEditBox::ShowBuffer() {
  if (rules_.maximum_length() > 0) label_.SetText(rules_.Display(buffer_));
  SlideLine(label_, focused());
}

bool CEditBox::OnKey(KeyKind key) {
  switch (key) {
    case KeyKind::kLeft:
    case KeyKind::kRight:
    case KeyKind::kUp:
    case KeyKind::kDown:
    case KeyKind::kTab:
    case KeyKind::kShiftTab:
      return CTextControl::OnKey(key);
    case KeyKind::kSpace:
      return TypeSpace();
    case KeyKind::kBackspace:
      return DeleteCharacter();
    case KeyKind::kPlus:
    case KeyKind::kMinus:
      return OnStepKey(key);
    case KeyKind::kEnter:
      return Enter();
    case KeyKind::kEscape:
      return AbandonEdit();
    default:
      return TypeCharacter(key);
  }
}

// Esc puts back the text that the field had before this edit, and keeps the page. A second Esc, or one with
// nothing typed, goes on as any other key. A password's dialog takes it at once.
bool CEditBox::AbandonEdit() {
  if (!edited_ || is_password()) return CTextControl::OnKey(KeyKind::kEscape);
  edited_ = false;
  RestoreBuffer();
  ShowBuffer();
  TheToolkitHost().OskHide();
  return true;
}

bool CEditBox::TypeSpace() {
  if (value_type() != ValueType::kText || is_full()) return false;
  buffer_ += u' ';
  edited_ = true;
  ShowBuffer();
  return true;
}

bool CEditBox::TypeCharacter(KeyKind key) {
  const bool replaces = commit_on_change_ && !edited_ && rules_.maximum_length() > 0;
  if (GetLastKeyScanCode() != uefi::ScanCode::kNone || (is_full() && !replaces))
    return CTextControl::OnKey(key);
  char16_t character = GetLastKeyChar();
  if (character == 0) return false;

  if (!NotifyOwner(OwnerEventCode::kEditing)) return true;
  if (replaces) buffer_.clear();
  edited_ = true;
  if (is_password() && !NotifyOwner(OwnerEventOf(key), &character)) return true;
  const bool refused = is_password() && (character == 0 || character == kRefusedCharacter);
  const std::optional<char16_t> stored = refused ? std::nullopt : rules_.Accept(character);
  if (stored && !is_full()) buffer_ += *stored;
  ShowBuffer();
  return true;
}

bool CEditBox::DeleteCharacter() {
  if (buffer_.empty()) return false;
  if (!edited_ && !NotifyOwner(OwnerEventCode::kEditing)) return true;
  if (!buffer_.empty()) buffer_.pop_back();  // The owner may have set a new value.
  edited_ = true;
  ShowBuffer();
  char16_t character = GetLastKeyChar();
  if (is_password()) NotifyOwner(OwnerEventOf(KeyKind::kBackspace), &character);
  return true;
}

// Only a password, or a text that types step keys, takes the key. Otherwise the page sees it too.
bool CEditBox::OnStepKey(KeyKind key) {
  const bool up = key == KeyKind::kPlus;
  if (is_password()) return !is_full() && TypeCharacter(key);
  if (types_step_keys_ && value_type() == ValueType::kText) return TypeCharacter(key);
  if (IsNumeric(value_type())) {
    StepNumber(up);
  } else if (commit_on_change_) {
    const ScopedValue bit(StepKeyBits, StepKeyBits | (up ? kStepKeyPlus : kStepKeyMinus));
    Enter();
  } else {
    TypeCharacter(key);
  }
  return false;
}

void CEditBox::StepNumber(bool up) {
  if (shown_text_.empty() || !NotifyOwner(OwnerEventCode::kEditing)) return;
  const std::optional<uint64_t> number = rules_.Parse(shown_text_);
  if (!number) return;
  TakeNumber(rules_.StepValue(*number, up));
  edited_ = true;
  ShowBuffer();
  if (commit_on_change_) Enter();
}

void CEditBox::TakeNumber(uint64_t number) {
  const std::u16string text = rules_.ToText(number).value_or(u"");
  if (text.size() <= rules_.maximum_length()) buffer_ = shown_text_ = text;
}

bool CEditBox::Enter() {
  if (rules_.maximum_length() == 0) return false;
  // Cleared first: whatever is called from here may take the focus away, which must not commit again.
  edited_ = false;
  bool handled = true;
  if (is_password()) {
    handled = EnterPassword();
  } else {
    IsNumeric(value_type()) ? EnterNumber() : EnterText();
  }
  TheToolkitHost().OskHide();
  return handled;
}

// Goes on to the next field.
bool CEditBox::EnterPassword() {
  bool moved = false;
  for (CView* above = view().GetParent(); above && !moved && !view().IsRemoved(); above = above->GetParent())
    moved = above->OnKey(KeyKind::kDown);
  if (reports_password_) NotifyOwner(OwnerEventCode::kActivate, Value(buffer_));
  return moved;
}

void CEditBox::EnterText() {
  if (buffer_.size() >= rules_.minimum_length()) {
    NotifyOwner(OwnerEventCode::kActivate, Value(buffer_));
    return;
  }
  RestoreBuffer();
  ShowBuffer();
}

void CEditBox::EnterNumber() {
  const std::optional<uint64_t> number = rules_.Parse(buffer_);
  if (buffer_.size() < rules_.minimum_length() || !number || !rules_.InRange(*number)) {
    RestoreBuffer();
    ShowBuffer();
    return TheToolkitHost().ShowNotice(str::kErrorTitle, str::kInvalidInputRange, *this);
  }
  const uint64_t aligned = rules_.AlignToStep(*number);
  if (aligned != *number || buffer_.empty()) TakeNumber(aligned);
  ShowBuffer();
  if (!HasOwnerCallback() || !view().GetFocusable()) return;
  shown_text_ = buffer_;
  NotifyOwner(OwnerEventCode::kActivate, Value(aligned));
}

void CEditBox::OnClick(const PointerEvent&) {
  if (!enabled()) return;
  const bool hexadecimal = rules_.format() == ValueDisplayFormat::kHexadecimal;
  const bool text = value_type() == ValueType::kText || is_password();
  TheToolkitHost().OskShow(text ? OskMode::kText : hexadecimal ? OskMode::kHexadecimal : OskMode::kDecimal);
  UpdateStateColours();
}

void CEditBox::OnPointerUpElsewhere(const PointerEvent&) {
  if (!enabled()) return;
  if (!TheToolkitHost().OskHoldsPress()) TheToolkitHost().OskHide();
  if (commit_on_change_ && edited_) Enter();
  edited_ = false;
  UpdateStateColours();
}

void CEditBox::OnFocusOut() {
  CTextControl::OnFocusOut();
  if (buffer_.empty()) {
    RestoreBuffer();
    ShowBuffer();
  }
  if (commit_on_change_ && edited_) Enter();
  TheToolkitHost().OskHide();
}

// Unlike other widgets, it also takes frame colours that are not set.
void CEditBox::UpdateStateColours() {
  const Look look = CurrentLook();
  TakeBackground(view(), style().background[look]);
  TakeForeground(label_.view(), style().text_colour[look]);
  SlideLine(label_, focused());
  if (frame().border == style().border[look] && frame().fill == style().fill[look]) return;
  frame().border = style().border[look];
  frame().fill = style().fill[look];
  view().SetNeedsRepaint();
}

}  // namespace foyer
