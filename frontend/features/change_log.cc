#include "frontend/features/change_log.h"

#include <algorithm>

#include "engine/data/variable_cache.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/features/setting_texts.h"
#include "platform/setup/board_variables.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer {
namespace {

constexpr Guid kLoggedFormsets[] = {SecureBootSetupGuid, "B04535E3-3004-4946-9EB7-149428983053"_guid};
// The one form that is logged although it belongs to another driver.
constexpr uefi::FormId kLoggedDriverForm = 0x7000;

std::optional<VarCache> values_at_entry;

bool IsLogged(const SetupPageRecord& page) {
  return IsSettingsForm(page) && (!page.flags.driver_page || page.form_id == kLoggedDriverForm) &&
         std::ranges::contains(kLoggedFormsets, FormsetGuidOf(page));
}

std::optional<std::u16string> ChangeLine(const SetupControlRecord& control) {
  if (std::to_underlying(control.variable) >= values_at_entry->size()) return std::nullopt;
  const Bytes new_value = LiveSettingValue(control);
  Bytes old_value(new_value.size());
  if (Failed(VarCacheCopy(*values_at_entry, control.variable, control.var_offset, old_value)) ||
      old_value == new_value)
    return std::nullopt;

  const std::u16string old_text = SettingValueText(control, old_value);
  const std::u16string new_text = SettingValueText(control, new_value);
  if (old_text == new_text) return std::nullopt;
  return WideFormat(u"%s [%s]->[%s]", SettingPrompt(control), old_text, new_text);
}

}  // namespace

void TakeChangeLogSnapshot() {
  if (values_at_entry || !LiveCache) return;
  values_at_entry.emplace();
  for (const VariableIndex variable : AllVariables())
    IgnoreStatus(values_at_entry->Assign(variable, LiveCache->Value(variable)));
}

std::vector<std::u16string> CollectChangeLog() {
  std::vector<std::u16string> lines;
  if (!values_at_entry) return lines;
  for (const SetupPageRecord& page : Tables().pages) {
    if (!IsLogged(page)) continue;
    for (const SharedControl& control : ListedSettings(page)) {
      std::optional<std::u16string> line = ChangeLine(*control);
      if (line && !std::ranges::contains(lines, *line)) lines.push_back(*std::move(line));
    }
  }
  return lines;
}

void StoreChangeLog(const std::vector<std::u16string>& lines) {
  if (lines.empty()) return;
  std::u16string log = TimeStampText() + u'\0';
  for (const std::u16string& line : lines) log += line + u'\0';
  IgnoreStatus(WriteVariable(kBiosEventLogVariable, uefi::kVariableDefaultAttributes, ElementBytes(log)));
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
