#include "engine/textui/setup/numeric_control.h"

#include "engine/data/control_edits.h"
#include "engine/forms/controls.h"
#include "engine/textui/default_boxes.h"
#include "engine/textui/number_text.h"
#include "engine/textui/setup/date_time_control.h"
#include "engine/textui/text_layout.h"
#include "platform/support/hex_text.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer {
namespace {

using uefi::IfrNumeric;

size_t MaxLength(Opcode question) {
  constexpr size_t kCharactersPerByte = 3;
  constexpr size_t kShortest = 4;  // A byte and its sign.
  return std::max(IfrGetQuestionWidth(question) * kCharactersPerByte, kShortest);
}

NumberBase BaseOf(uint8_t display) {
  if (display == IfrNumeric::kDisplayHex) return NumberBase::kHexadecimal;
  return display == IfrNumeric::kDisplaySigned ? NumberBase::kSignedDecimal : NumberBase::kDecimal;
}

std::u16string UnsignedText(uint64_t number) {
  const char16_t last = u'0' + number % 10;
  return (number >= 10 ? IntToText(number / 10, 10) : u"") + last;
}

}  // namespace

Status TextEditControl::Append(char16_t character) {
  if (!entry_) entry_.emplace();
  if (entry_->size() >= max_length_) return Status::kUnsupported;
  *entry_ += character;
  return Status::kSuccess;
}

Status TextEditControl::RemoveLast() {
  if (!entry_) entry_ = StoredText();
  if (entry_->empty()) return Status::kUnsupported;
  entry_->pop_back();
  return Status::kSuccess;
}

void TextEditControl::DrawValue(const TextRect& area, TextAttribute colours) {
  const int box_width = std::min<int>(max_length_, area.width - 2);
  if (focused_)
    colours = palette_.edit_background | (entry_ ? palette_.edit_foreground : palette_.selected_foreground);
  DrawRepeated(area.column, area.row, box_width, u' ', colours);
  DrawStringAt(area.column, area.row, CutToWidth(entry_ ? *entry_ : StoredText(), box_width), colours);
}

NumericControl::NumericControl(SetupApplication& application, ShownControl shown)
    : NumericControl(application, MaxLength(shown.control->opcode), std::move(shown)) {}

NumericControl::NumericControl(SetupApplication& application, size_t max_length, ShownControl&& shown)
    : TextEditControl(application, std::move(shown), max_length),
      width_(std::clamp<size_t>(IfrGetQuestionWidth(control().opcode), 1, sizeof(uint64_t))),
      display_(control().opcode.As<IfrNumeric>().flags & IfrNumeric::kDisplayMask) {
  range_.is_signed = display_ == IfrNumeric::kDisplaySigned;
  range_.minimum = Extend(IfrGetMinimum(control().opcode));
  range_.maximum = Extend(IfrGetMaximum(control().opcode));
  range_.step = IfrGetStep(control().opcode);
}

uint64_t NumericControl::Extend(uint64_t stored) const { return range_.Widen(stored, width_); }

uint64_t NumericControl::Value() const {
  uint64_t value = ReadControlNumber(control()).value_or(0);
  if (!range_.Contains(Extend(value))) {
    IgnoreStatus(
        ReadControlValue(control(), AsWritableBytes(value).first(width_), ValueSource::kStandardDefaults));
  }
  return range_.Clamp(Extend(value));
}

std::u16string NumericControl::StoredText() const {
  if (display_ == IfrNumeric::kDisplayHex) return IntToText(Value(), 16);
  return range_.is_signed ? IntToText(Value(), 10) : UnsignedText(Value());
}

std::optional<uint64_t> NumericControl::Parse(std::u16string_view text) const {
  // Neither an empty entry nor one with a second minus sign is a number: they give the least.
  const bool second_minus = range_.is_signed && text.starts_with(u'-') && text.substr(1).contains(u'-');
  if (text.empty() || second_minus) return range_.minimum;
  return ParseNumberText(text, BaseOf(display_));
}

void NumericControl::Commit() {
  const std::optional<uint64_t> number = entry_ ? Parse(*entry_) : Value();
  entry_.reset();
  if (number && range_.Contains(*number)) {
    IgnoreStatus(EditNumber(control(), *number));
  } else {
    ShowMessageBoxRecord(kInvalidInputRangeBox, MessageBoxType::kOk);
  }
}

Status NumericControl::Step(bool up) {
  if (range_.step == 0) return Status::kUnsupported;
  const uint64_t value = Value();
  if (const uint64_t next = range_.Step(value, up); next != value) IgnoreStatus(EditNumber(control(), next));
  return Status::kSuccess;
}

Status NumericControl::Draw() {
  return DateTimeHandlersInstalled() ? Status::kUnsupported : TextEditControl::Draw();
}

Status NumericControl::OnKey(KeyKind key, const ActionRecord& action) {
  if (locked() || DateTimeHandlersInstalled() || (action.pointer() && entry_)) return Status::kUnsupported;
  const char16_t character = action.key() ? action.key()->character : 0;
  switch (key) {
    case KeyKind::kEnter:
      Commit();
      return Status::kSuccess;
    case KeyKind::kEscape:
      return std::exchange(entry_, {}) ? Status::kSuccess : Status::kUnsupported;
    case KeyKind::kPlus:
    case KeyKind::kMinus:
      if (!entry_) return Step(key == KeyKind::kPlus);
      // In a signed number both are typed as they are.
      return range_.is_signed ? Append(character) : Status::kUnsupported;
    case KeyKind::kBackspace:
      return RemoveLast();
    case KeyKind::kDigit:
    case KeyKind::kLetter:
      if (!IsDigit(character) && !(display_ == IfrNumeric::kDisplayHex && HexDigitValue(character))) {
        return Status::kUnsupported;
      }
      return Append(character);
    default:
      if (entry_) Commit();
      return Status::kUnsupported;
  }
}

Status NumericControl::OnRefreshDue() { return entry_ ? Status::kUnsupported : PageControl::OnRefreshDue(); }

}  // namespace foyer
