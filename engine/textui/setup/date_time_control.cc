#include "engine/textui/setup/date_time_control.h"

#include <tuple>

#include "engine/core/calendar.h"
#include "engine/data/control_edits.h"
#include "engine/forms/browser/varstore_access.h"
#include "engine/forms/hii_strings.h"
#include "engine/textui/text_layout.h"
#include "platform/support/wide_format.h"
#include "strings/text_setup.h"

namespace foyer {
namespace {

constexpr unsigned kLastYear = 9999;
constexpr uint8_t kDaysInEveryMonth = 28;

bool handlers_installed = false;

// One step, around the ends. A value beyond an end counts as that end.
unsigned Around(unsigned value, bool up, unsigned first, unsigned last) {
  if (up) return value >= last ? first : value + 1;
  return value <= first ? last : std::min(value - 1, last);
}

}  // namespace

void InstallDateTimeHandlers() { handlers_installed = true; }

bool DateTimeHandlersInstalled() { return handlers_installed; }

Status DateTimeControl::SetFocus(bool focused) {
  const bool was_focused = focused_;
  TRY(PageControl::SetFocus(focused));
  if (focused != was_focused) {
    field_ = 0;
    entry_.reset();
  }
  return Status::kSuccess;
}

uefi::Time DateTimeControl::Read() const { return GetDateTimeValue(control()).value_or({}); }

std::u16string DateTimeControl::FieldText(const uefi::Time& time, int field) const {
  return WideFormat(u"%0*d", Digits(field), Field(time, field));
}

void DateTimeControl::DrawValue(const TextRect& area, TextAttribute) {
  const uefi::Time time = Read();
  int column = area.column;
  const auto put = [&](std::u16string_view text, bool highlighted) {
    DrawStringAt(column, area.row, text, ValueColours(highlighted));
    column += TextCells(text);
  };
  put(Opening(time), false);
  for (int field = 0; field < kFieldCount; ++field) {
    put(field == field_ && entry_ ? *entry_ : FieldText(time, field), field == field_ && focused_);
    put(std::u16string(1, field + 1 < kFieldCount ? Separator() : u']'), false);
  }
}

Status DateTimeControl::OnKey(KeyKind key, const ActionRecord& action) {
  if (locked()) return Status::kUnsupported;
  switch (key) {
    case KeyKind::kEnter:
    case KeyKind::kTab:
    case KeyKind::kShiftTab:
      Commit();
      field_ = Around(field_, key != KeyKind::kShiftTab, 0, kFieldCount - 1);
      return Status::kSuccess;
    case KeyKind::kPlus:
    case KeyKind::kMinus:
      Commit();
      entry_ = FieldText(Step(Read(), key == KeyKind::kPlus), field_);
      return Status::kSuccess;
    case KeyKind::kEscape:
      return std::exchange(entry_, {}) ? Status::kSuccess : Status::kUnsupported;
    case KeyKind::kDigit:
      ShiftIn(action.key()->character);
      return Status::kSuccess;
    default:
      if (!handlers_installed) Commit();
      return Status::kUnsupported;
  }
}

void DateTimeControl::ShiftIn(char16_t digit) {
  const std::u16string digits = entry_.value_or(FieldText(Read(), field_)) + digit;
  entry_ = digits.substr(digits.size() - Digits(field_));
}

void DateTimeControl::Commit() {
  const std::optional<std::u16string> entry = std::exchange(entry_, {});
  if (!entry || !StoresEntries()) return;
  std::u16string_view digits = *entry;
  uefi::Time time = Read();
  SetField(time, WideTextToInt(digits));
  IgnoreStatus(EditDateOrTime(control(), time));
}

Status DateTimeControl::OnRefreshDue() { return entry_ ? Status::kUnsupported : PageControl::OnRefreshDue(); }

bool DateTimeControl::IsUnderPointer(const PointerEventRecord& pointer) const {
  return handlers_installed ? int(pointer.row) == area_.row : PageControl::IsUnderPointer(pointer);
}

Status DateControl::Draw() { return handlers_installed ? Status::kUnsupported : DateTimeControl::Draw(); }

std::u16string DateControl::Opening(const uefi::Time& time) const {
  return u'[' + EngineText(str::kSunday + DayOfWeek(time)) + u' ';
}

unsigned DateControl::Field(const uefi::Time& time, int field) const {
  if (field == kYear) return time.year;
  return field == kMonth ? time.month : time.day;
}

void DateControl::SetField(uefi::Time& time, unsigned value) const {
  if (field_ == kYear) {
    time.year = value;
  } else {
    (field_ == kMonth ? time.month : time.day) = value;
  }
}

// The clock refuses a day that the month lacks, and years outside its range. When it refuses every try, the
// stored date stays as it was.
uefi::Time DateControl::Step(uefi::Time before, bool up) const {
  constexpr unsigned kFirst[] = {1, 1, 0};
  constexpr unsigned kLast[] = {12, 31, kLastYear};
  uefi::Time time = before;
  SetField(time, Around(Field(time, field_), up, kFirst[field_], kLast[field_]));
  while (Failed(SetDateTimeValue(control(), time))) {
    if (time.day <= (up ? 1 : kDaysInEveryMonth)) {
      // Nothing is lost when this fails too: the clock has kept the date that it had.
      IgnoreStatus(SetDateTimeValue(control(), before));
      break;
    }
    time.day = up ? 1 : time.day - 1;
  }
  return time;
}

unsigned TimeControl::Field(const uefi::Time& time, int field) const {
  if (field == kHour) return time.hour;
  return field == kMinute ? time.minute : time.second;
}

void TimeControl::SetField(uefi::Time& time, unsigned value) const {
  if (field_ == kHour) {
    time.hour = value;
  } else {
    (field_ == kMinute ? time.minute : time.second) = value;
  }
}

uefi::Time TimeControl::Step(uefi::Time time, bool up) const {
  SetField(time, Around(Field(time, field_), up, 0, field_ == kHour ? 23 : 59));
  // A clock that refuses it keeps its time.
  IgnoreStatus(SetDateTimeValue(control(), time));
  return time;
}

}  // namespace foyer
