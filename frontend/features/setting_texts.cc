/*
 * Reads settings from the parsed pages and writes each as a prompt and a value. Pages are filtered
 * by form and formset, and their controls by kind and visibility. Live bytes are fetched at the
 * width that the control's opcode gives, then formatted as a string, a number or the name of the
 * matching option. The export joins these steps over the pages in table order.
 */
#include "frontend/features/setting_texts.h"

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

using enum BoardForm;

// The numbers without a name are of forms that this board does not have.
constexpr uefi::FormId kFormsWithoutSettings[] = {0,
                                                  FormNumber(kNeverShown),
                                                  FormNumber(kDrive),
                                                  FormNumber(kHealth),
                                                  FormNumber(kHealthControllers),
                                                  10025,
                                                  10039,
                                                  10074,
                                                  FormNumber(kModuleDetails),
                                                  10251,
                                                  10267};
// These pass IsSettingsForm, so their settings can still be listed; only the export leaves them
// out.
constexpr uefi::FormId kUnexportedForms[] = {10026, FormNumber(kLegacyGroup), 10477};

// Stored in little-endian order as FF FE, which marks the text as UTF-16.
constexpr char16_t kByteOrderMark = 0xFEFF;

bool IsListed(const SetupControlRecord& control) {
  using enum ControlKind;
  if (!std::ranges::contains(std::array{kOneOf, kCheckbox, kNumeric, kString}, control.kind)) return false;
  if (FindConditionQuestion(control)) return false;
  const ConditionResult condition = EvaluateControlConditions(control);
  // A grayed-out control is still in sight and is listed; a result other than these two leaves the
  // control out.
  return condition == ConditionResult::kNone || condition == ConditionResult::kGrayedOut;
}

bool IsExported(const SetupPageRecord& page) {
  return IsSettingsForm(page) && !page.flags.driver_page && FormsetGuidOf(page) == SecureBootSetupGuid &&
         !std::ranges::contains(kUnexportedForms, page.form_id);
}

}  // namespace

bool IsSettingsForm(const SetupPageRecord& page) {
  return page.hii_handle && !std::ranges::contains(kFormsWithoutSettings, page.form_id);
}

std::vector<SharedControl> ListedSettings(const SetupPageRecord& page) {
  // A copy of the list, so that erasing from it leaves the page's own untouched.
  std::vector<SharedControl> settings = page.controls;
  std::erase_if(settings, [](const SharedControl& control) { return !IsListed(*control); });
  return settings;
}

std::u16string SettingPrompt(std::u16string prompt) {
  // Escapes go first, since one in front of a blank would stop the trimming.
  prompt = StripEscapeSequences(prompt);
  // For a prompt of blanks alone the search gives npos, which erases everything; below, npos + 1
  // is 0, which is valid on the empty text.
  prompt.erase(0, prompt.find_first_not_of(u' '));
  return prompt.erase(prompt.find_last_not_of(u' ') + 1);
}

std::u16string SettingPrompt(const SetupControlRecord& control) {
  return SettingPrompt(ControlPromptText(control));
}

std::u16string SettingValueText(const SetupControlRecord& control, ByteSpan value) {
  if (control.kind == ControlKind::kString) return StripEscapeSequences(TextIn(value));
  // Numbers are written at their whole width: two that differ only in their upper bytes must not read alike.
  const uint64_t number = *Value::OfNumberBytes(value).number();
  if (control.kind == ControlKind::kNumeric) {
    const ValueDisplayFormat format = ControlDisplayFormat(control);
    // The bits are written as they are, whatever the control's value type.
    if (format == ValueDisplayFormat::kHexadecimal) return WideFormat(u"%lx", number);
    // As the field shows it, so that a negative offset does not read as a huge one.
    return *ValueToText(number, ControlValueType(control), format);
  }

  // Of the listed kinds, one-ofs and checkboxes get here.
  const OptionList list = GetControlOptionList(control);
  const std::optional<size_t> option = FindOptionIndex(list, number);
  // As stored, so that putting an option in its place reads as the change that it is.
  if (!option) return *ValueToText(number, ValueType::kUint64, ValueDisplayFormat::kUnsignedDecimal);
  const std::u16string text = HiiText(list.package, list.options[*option].text);
  const std::optional<ColourMarkup> markup = ParseColourMarkup(text);
  // Markup that carries no text of its own gives an empty value rather than the raw markup.
  return StripEscapeSequences(markup ? markup->text.value_or(u"") : text);
}

Bytes LiveSettingValue(const SetupControlRecord& control) {
  Bytes value(IfrGetQuestionWidth(control.opcode));
  return Succeeded(ReadControlValue(control, value)) ? value : Bytes();
}

std::u16string TimeStampText() {
  uefi::Time now{};
  IgnoreStatus(Runtime().GetTime(&now, nullptr));
  // The width of 2 is a minimum, so the year keeps its four digits. If the clock leaves `now`
  // untouched, the stamp reads as zeros.
  return WideFormat(u"[%02d/%02d/%02d %02d:%02d:%02d]", now.year, now.month, now.day, now.hour, now.minute,
                    now.second);
}

std::u16string BuildSettingsText() {
  std::u16string lines;
  for (const SetupPageRecord& page : Tables().pages) {
    if (!IsExported(page)) continue;
    for (const SharedControl& control : ListedSettings(page))
      lines += WideFormat(u"%s [%s]\r\n", SettingPrompt(*control),
                          SettingValueText(*control, LiveSettingValue(*control)));
  }
  return lines.empty() ? lines : kByteOrderMark + TimeStampText() + u"\r\n" + lines;
}

}  // namespace foyer
