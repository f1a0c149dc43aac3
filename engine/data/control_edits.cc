/*
 * Reads and changes the value behind one control. Number, string and option edits are turned into
 * bytes and end in EditBytes, which takes the old value, writes the new one, asks the driver and
 * only then notes a needed reset. Dates and times take their own path, since their fields are
 * merged into the current time first. Finding the current option is not a pure read: a value that
 * matches none may be replaced in the cache on the way.
 */
#include "engine/data/control_edits.h"

#include <tuple>

#include "engine/boot/boot_options.h"
#include "engine/data/exit_actions.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/varstore_access.h"
#include "engine/forms/controls.h"
#include "engine/forms/hii_strings.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

// Puts the value of an option in place of one that matches none.
size_t AdoptFallbackOption(const SetupControlRecord& control, const OptionList& list) {
  // A default may be narrower than eight bytes, so it is widened before it is read as a number:
  // the bytes 02 00 give 2.
  if (!control.standard_default.empty()) {
    Bytes padded = control.standard_default;
    padded.resize(sizeof(uint64_t));
    const uint64_t standard = *ReadAt<uint64_t>(padded);
    const std::optional<size_t> index = FindOptionIndex(list, standard);
    // The default counts only if it is among the options and can be written. With options 3, 1, 2
    // and a default of 7, the smallest value, 1, is written and its position, 1, returned. The
    // list must not be empty, which CurrentOptionIndex checks first.
    if (index && Succeeded(WriteControlNumber(control, standard))) return *index;
  }
  const auto smallest = std::ranges::min_element(list.options, {}, &ControlOption::value);
  IgnoreStatus(WriteControlNumber(control, smallest->value));
  return smallest - list.options.begin();
}

}  // namespace

std::u16string ControlText(const SetupControlRecord& control, StringId id) {
  if (id == 0 || id == kNoString || !control.hii_handle) return {};
  return HiiText(control.uses_engine_strings ? kEnginePackage : control.hii_handle, id);
}

std::u16string ControlPromptText(const SetupControlRecord& control) {
  // A prompt set on the record, as for a driver entry, goes before the one in its opcode.
  return ControlText(control,
                     control.prompt ? control.prompt : control.opcode.As<uefi::IfrStatement>().prompt);
}

std::u16string ControlHelpText(const SetupControlRecord& control) {
  return ControlText(control, control.help);
}

std::optional<size_t> FindOptionIndex(const OptionList& list, uint64_t value) {
  const auto found = std::ranges::find(list.options, value, &ControlOption::value);
  return found == list.options.end() ? std::nullopt : std::optional<size_t>(found - list.options.begin());
}

std::optional<size_t> CurrentOptionIndex(const SetupControlRecord& control, const OptionList& list) {
  const Result<uint64_t> value = ReadControlNumber(control);
  if (list.options.empty() || !value) return std::nullopt;
  // Such a list rests on its first option whatever the variable holds, and nothing is written.
  if (IsDeletionList(control)) return 0;
  if (const std::optional<size_t> index = FindOptionIndex(list, *value)) return index;
  // An unmatched place in an order shows the first option but keeps its value, which the fallback
  // would overwrite.
  if (control.variable == VariableIndex::kBootOrder || control.variable == VariableIndex::kDriverOrder)
    return 0;
  return AdoptFallbackOption(control, list);
}

bool IsDeletionList(const SetupControlRecord& control) {
  return control.variable == VariableIndex::kBootOptionToDelete ||
         control.variable == VariableIndex::kDriverOptionToDelete;
}

Result<std::u16string> ReadControlText(const SetupControlRecord& control) {
  Bytes field(IfrGetQuestionWidth(control.opcode));
  TRY(ReadControlValue(control, field));
  return TextIn(field);
}

bool IsLengthInRange(const SetupControlRecord& control, std::u16string_view text) {
  // Lengths count 16-bit units, so a surrogate pair counts as two.
  return text.size() >= IfrGetMinimum(control.opcode) && text.size() <= IfrGetMaximum(control.opcode);
}

Status AskDriver(const SetupControlRecord& control) {
  return control.flags.interactive ? CallControlCallback(control, ControlEvent::kChanging) : Status::kSuccess;
}

Status EditBytes(const SetupControlRecord& control, ByteSpan value) {
  const bool needs_reset = control.flags.reset_required;  // The driver's request may destroy the record.
  // The snapshot must come before the write, or the old value would already be gone.
  SnapshotOldValue(&control);
  TRY(WriteControlValue(control, value));
  TRY(AskDriver(control));
  // A refusal has returned by now, so it asks for no reset. The flag is only ever added to, which
  // keeps the request of an earlier edit.
  SetupResetFlag |= needs_reset;
  return Status::kSuccess;
}

Status EditNumber(const SetupControlRecord& control, uint64_t number) {
  // Only the low bytes that fit the question are written: 0x0102 in a two-byte question becomes 02
  // 01.
  return EditBytes(control,
                   AsBytes(number).first(std::min(IfrGetQuestionWidth(control.opcode), sizeof number)));
}

Status EditString(const SetupControlRecord& control, std::u16string_view text) {
  return EditBytes(control, StoredText(text, IfrGetQuestionWidth(control.opcode)));
}

Status EditOption(const SetupControlRecord& control, size_t index) {
  const OptionList list = GetControlOptionList(control);
  // The list is built anew here, so a position taken from an earlier list may be past its end.
  if (index >= list.options.size()) return Status::kInvalidParameter;
  const uint64_t value = list.options[index].value;
  TRY(EditNumber(control, value));
  if (IsDeletionList(control) && index != 0) {
    (control.variable == VariableIndex::kBootOptionToDelete ? DeleteBootOption : DeleteDriverOption)(value);
  }
  return Status::kSuccess;
}

Status EditDateOrTime(const SetupControlRecord& control, const uefi::Time& edited) {
  // The control covers half of the value, so the other half comes from the current time: setting
  // 10:30:00 leaves the date as it was.
  uefi::Time time = TRY(GetDateTimeValue(control));
  if (control.kind == ControlKind::kDate) {
    std::tie(time.year, time.month, time.day) = std::tie(edited.year, edited.month, edited.day);
  } else {
    std::tie(time.hour, time.minute, time.second) = std::tie(edited.hour, edited.minute, edited.second);
  }
  SnapshotOldValue(&control);
  TRY(SetDateTimeValue(control, time));
  return IsKeptInClock(control.opcode) ? Status::kSuccess : AskDriver(control);
}

void RunActionControl(const SetupControlRecord& control) {
  // The configuration string goes out before the driver is told, and a failure there does not keep
  // the driver from being told.
  IgnoreStatus(RouteActionConfig(control));
  SnapshotOldValue(nullptr);
  IgnoreStatus(AskDriver(control));
}

}  // namespace foyer
