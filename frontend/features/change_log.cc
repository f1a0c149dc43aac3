#include "frontend/features/change_log.h"

#include <algorithm>

#include "engine/forms/controls.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/special_controls.h"
#include "engine/textui/colour_escapes.h"
#include "frontend/bridge/control_values.h"
#include "frontend/bridge/engine_pages.h"
#include "platform/setup/board_variables.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "toolkit/widgets/option_markup.h"

namespace foyer {
namespace {

constexpr Guid kLoggedFormsets[] = {SecureBootSetupGuid, "B04535E3-3004-4946-9EB7-149428983053"_guid};
// Forms that only show information or act at once.
constexpr uefi::FormId kUnloggedForms[] = {0,     10005, 10022, 10023, 10024, 10025,
                                           10039, 10074, 10075, 10251, 10267};
// The one form that is logged although it belongs to another driver.
constexpr uefi::FormId kLoggedDriverForm = 0x7000;

std::optional<VarCache> values_at_entry;

bool IsLogged(const SetupPageRecord& page) {
  return page.hii_handle && (!page.flags.driver_page || page.form_id == kLoggedDriverForm) &&
         std::ranges::contains(kLoggedFormsets, FormsetGuidOf(page)) &&
         !std::ranges::contains(kUnloggedForms, page.form_id);
}

bool IsLogged(const SetupControlRecord& control) {
  using enum ControlKind;
  if (!std::ranges::contains(std::array{kOneOf, kCheckbox, kNumeric, kString}, control.kind)) return false;
  if (std::to_underlying(control.variable) >= values_at_entry->size() || FindConditionQuestion(control))
    return false;
  const ConditionResult condition = EvaluateControlConditions(control);
  return condition == ConditionResult::kNone || condition == ConditionResult::kGrayedOut;
}

std::u16string ValueText(const SetupControlRecord& control, ByteSpan value) {
  if (control.kind == ControlKind::kString) return StripEscapeSequences(TextIn(value));
  const uint64_t number = *Value::OfNumberBytes(value).number();
  if (control.kind == ControlKind::kNumeric)
    return WideFormat(ControlDisplayFormat(control) == ValueDisplayFormat::kHexadecimal ? u"%x" : u"%d",
                      number);

  const OptionList list = GetControlOptionList(control);
  if (list.options.empty()) return {};
  const std::u16string text =
      HiiText(list.package, list.options[FindOptionIndex(list, number).value_or(0)].text);
  const std::optional<ColourMarkup> markup = ParseColourMarkup(text);
  return StripEscapeSequences(markup ? markup->text.value_or(u"") : text);
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  while (text.ends_with(u' ')) text.remove_suffix(1);
  return text;
}

std::optional<std::u16string> ChangeLine(const SetupControlRecord& control) {
  Bytes old_value(IfrGetQuestionWidth(control.opcode));
  Bytes new_value(old_value.size());
  if (Failed(VarCacheCopy(*values_at_entry, control.variable, control.var_offset, old_value)) ||
      Failed(ReadControlValue(control, new_value)) || old_value == new_value)
    return std::nullopt;

  const std::u16string old_text = ValueText(control, old_value);
  const std::u16string new_text = ValueText(control, new_value);
  if (old_text == new_text) return std::nullopt;
  return WideFormat(u"%s [%s]->[%s]", TrimBlanks(ControlPromptText(control)), old_text, new_text);
}

}  // namespace

void TakeChangeLogSnapshot() {
  if (values_at_entry || !LiveCache) return;
  values_at_entry.emplace();
  for (const VariableIndex variable : AllVariables())
    values_at_entry->Assign(variable, LiveCache->Value(variable));
}

std::vector<std::u16string> CollectChangeLog() {
  std::vector<std::u16string> lines;
  if (!values_at_entry) return lines;
  for (const SetupPageRecord& page : Tables().pages) {
    if (!IsLogged(page)) continue;
    for (const SharedControl& control : page.controls) {
      std::optional<std::u16string> line = IsLogged(*control) ? ChangeLine(*control) : std::nullopt;
      if (line && !std::ranges::contains(lines, *line)) lines.push_back(*std::move(line));
    }
  }
  return lines;
}

void StoreChangeLog(const std::vector<std::u16string>& lines) {
  if (lines.empty()) return;
  uefi::Time now{};
  Runtime().GetTime(&now, nullptr);
  std::u16string log = WideFormat(u"[%02d/%02d/%02d %02d:%02d:%02d]", now.year, now.month, now.day, now.hour,
                                  now.minute, now.second);
  log += u'\0';
  for (const std::u16string& line : lines) log += line + u'\0';
  WriteVariable(kBiosEventLogVariable, uefi::kVariableDefaultAttributes, ElementBytes(log));
}

// The operating system can write the variable, so its last text need not be terminated.
std::vector<std::u16string> ReadStoredChangeLog() {
  const Result<PoolBuffer> log = GetVariableAlloc(kBiosEventLogVariable);
  std::vector<std::u16string> lines;
  for (ByteSpan rest = log ? ByteSpan(*log) : ByteSpan(); rest.size() >= sizeof(char16_t);) {
    lines.push_back(TextIn(rest));
    rest = rest.subspan(std::min(rest.size(), (lines.back().size() + 1) * sizeof(char16_t)));
  }
  return lines;
}

}  // namespace foyer
