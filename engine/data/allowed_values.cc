#include "engine/data/allowed_values.h"

#include <algorithm>
#include <map>

#include "engine/data/control_edits.h"
#include "engine/forms/controls.h"
#include "engine/forms/parser/form_handles.h"
#include "engine/forms/special_controls.h"
#include "platform/setup/number_range.h"
#include "platform/setup/stored_tables.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

using enum VariableIndex;

// Their values are boot options, languages or drives, which the engine itself keeps in step.
constexpr VariableIndex kKeptByEngine[] = {
    kLanguage,           kDriveSecurity, kBootOrder,           kLegacyDevOrder,
    kBootOptionToDelete, kDriverOrder,   kDriverOptionToDelete};

// The place of a value. Questions that share it, each under a condition of its own, share one value.
struct Field {
  VariableIndex variable;
  uint16_t offset;
  size_t width;
  bool is_text;

  auto operator<=>(const Field&) const = default;
};

// A driver whose forms the database does not describe keeps its values by rules of its own: an unconfigured
// network attempt holds zeros that its questions do not take.
bool IsOtherDriversQuestion(const SetupControlRecord& control) {
  const HiiHandleRecord* driver = FindHandleRecord(control.hii_handle);
  return driver && driver->listed;
}

bool IsChecked(const SetupControlRecord& control) {
  using enum ControlKind;
  if (!std::ranges::contains(std::array{kOneOf, kCheckbox, kNumeric, kString}, control.kind)) return false;
  if (!control.opcode || control.instance || control.filled_options || FindConditionQuestion(control) ||
      IsOtherDriversQuestion(control))
    return false;
  const SetupVariableRecord* variable = GetVariableRecord(control.variable);
  return variable && !variable->flags.never_written && !variable->flags.cache_only &&
         !std::ranges::contains(kKeptByEngine, control.variable);
}

size_t WidthOf(const SetupControlRecord& control) {
  return std::min(IfrGetQuestionWidth(control.opcode), sizeof(uint64_t));
}

// Its whole field for a text, else the number's bytes.
Field FieldOf(const SetupControlRecord& control) {
  const bool is_text = control.kind == ControlKind::kString;
  return {control.variable, control.var_offset,
          is_text ? IfrGetQuestionWidth(control.opcode) : WidthOf(control), is_text};
}

NumberRange RangeOf(const SetupControlRecord& control) {
  const uint8_t display = control.opcode.As<uefi::IfrNumeric>().flags & uefi::IfrNumeric::kDisplayMask;
  NumberRange range{.step = IfrGetStep(control.opcode),
                    .is_signed = display == uefi::IfrNumeric::kDisplaySigned};
  range.minimum = range.Widen(IfrGetMinimum(control.opcode), WidthOf(control));
  range.maximum = range.Widen(IfrGetMaximum(control.opcode), WidthOf(control));
  return range;
}

uint64_t Replacement(const SetupControlRecord& control) {
  uint64_t standard = 0;
  IgnoreStatus(ReadControlValue(control, AsWritableBytes(standard).first(WidthOf(control)),
                                ValueSource::kStandardDefaults));
  if (AllowsNumber(control, standard)) return standard;
  if (control.kind != ControlKind::kNumeric)
    return std::ranges::min(GetControlOptionList(control).options, {}, &ControlOption::value).value;
  const NumberRange range = RangeOf(control);
  return range.Nearest(range.Widen(standard, WidthOf(control)));
}

void ReplaceDisallowedNumber(const std::vector<SharedControl>& questions) {
  const Result<uint64_t> stored = ReadControlNumber(*questions.front());
  if (!stored) return;
  const auto allows = [&](const SharedControl& question) { return AllowsNumber(*question, *stored); };
  if (std::ranges::none_of(questions, allows))
    IgnoreStatus(WriteControlNumber(*questions.front(), Replacement(*questions.front())));
}

// The question's default where it takes that, else the empty text.
void ReplaceDisallowedText(const std::vector<SharedControl>& questions) {
  const SetupControlRecord& first = *questions.front();
  const Result<std::u16string> stored = ReadControlText(first);
  if (!stored) return;
  const auto allows = [&](const SharedControl& question) { return AllowsText(*question, *stored); };
  if (std::ranges::any_of(questions, allows)) return;
  const size_t width = IfrGetQuestionWidth(first.opcode);
  Bytes standard(width);
  IgnoreStatus(ReadControlValue(first, standard, ValueSource::kStandardDefaults));
  std::u16string replacement = TextIn(standard);
  if (!AllowsText(first, replacement)) replacement.clear();
  IgnoreStatus(WriteControlValue(first, StoredText(replacement, width)));
}

}  // namespace

bool AllowsNumber(const SetupControlRecord& control, uint64_t number) {
  switch (control.kind) {
    case ControlKind::kOneOf:
    case ControlKind::kCheckbox: {
      const OptionList list = GetControlOptionList(control);
      return list.options.empty() || std::ranges::contains(list.options, number, &ControlOption::value);
    }
    case ControlKind::kNumeric: {
      const NumberRange range = RangeOf(control);
      return range.Takes(range.Widen(number, WidthOf(control)));
    }
    default:
      return true;
  }
}

bool AllowsText(const SetupControlRecord& control, std::u16string_view text) {
  return IsLengthInRange(control, text) && IsStorableText(text);
}

void ReplaceUnsoundTables() {
  if (!LiveCache || !StandardDefaults) return;
  for (const VariableIndex index : AllVariables()) {
    const StoredTable* table = FindStoredTable(GetVariableRecord(index)->id());
    if (!table || table->sound(LiveCache->Value(index))) continue;
    const ByteSpan standard = StandardDefaults->Value(index);
    if (table->sound(standard)) IgnoreStatus(LiveCache->Assign(index, standard));
  }
}

void ReplaceDisallowedValues() {
  std::map<Field, std::vector<SharedControl>> fields;
  for (const SharedControl& control : AllControls()) {
    if (IsChecked(*control)) fields[FieldOf(*control)].push_back(control);
  }
  for (const auto& [field, questions] : fields)
    field.is_text ? ReplaceDisallowedText(questions) : ReplaceDisallowedNumber(questions);
  ReplaceUnsoundTables();
}

}  // namespace foyer
