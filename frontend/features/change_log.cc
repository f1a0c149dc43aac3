#include "frontend/features/change_log.h"

#include <algorithm>

#include "engine/data/variable_cache.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/parser/form_handles.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/features/setting_texts.h"
#include "platform/setup/board_variables.h"
#include "platform/support/byte_reader.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer {
namespace {

constexpr Guid kLoggedFormsets[] = {SecureBootSetupGuid, "B04535E3-3004-4946-9EB7-149428983053"_guid};
// The one form that is logged although it belongs to another driver.
constexpr uefi::FormId kLoggedDriverForm = 0x7000;

std::optional<VarCache> values_at_entry;

// Those on the list of drivers, whose forms the setup database does not describe.
bool IsOtherDriversPage(const SetupPageRecord& page) {
  const HiiHandleRecord* driver = FindHandleRecord(page.hii_handle);
  return driver && driver->listed;
}

bool IsLogged(const SetupPageRecord& page) {
  if (!IsSettingsForm(page)) return false;
  if (IsOtherDriversPage(page)) return true;
  return (!page.flags.driver_page || page.form_id == kLoggedDriverForm) &&
         std::ranges::contains(kLoggedFormsets, FormsetGuidOf(page));
}

// The value at setup's entry. A varstore that a driver's forms brought in since then has none, and the value
// that its driver keeps takes its place.
std::optional<Bytes> OldValue(const SetupControlRecord& control, size_t width) {
  Bytes value(width);
  if (std::to_underlying(control.variable) < values_at_entry->size() &&
      Succeeded(VarCacheCopy(*values_at_entry, control.variable, control.var_offset, value)))
    return value;
  const SetupPageRecord* page = GetPageRecord(control.page);
  if (!page || !IsOtherDriversPage(*page)) return std::nullopt;
  const Result<PoolBuffer> stored = ReadVariableByIndex(control.variable);
  if (!stored) return std::nullopt;
  const Result<ByteSpan> field = SliceAt(*stored, control.var_offset, width);
  if (!field) return std::nullopt;
  return Bytes(std::from_range, *field);
}

std::optional<std::u16string> ChangeLine(const SetupControlRecord& control) {
  const Bytes new_value = LiveSettingValue(control);
  const std::optional<Bytes> old_value = OldValue(control, new_value.size());
  if (!old_value || old_value == new_value) return std::nullopt;

  const std::u16string old_text = SettingValueText(control, *old_value);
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

void FollowReportedValue(const VariableName& variable) {
  if (!values_at_entry || !LiveCache) return;
  for (const VariableIndex index : AllVariables()) {
    const SetupVariableRecord& record = *GetVariableRecord(index);
    if (record.name == variable.name && record.guid == variable.vendor)
      IgnoreStatus(values_at_entry->Assign(index, LiveCache->Value(index)));
  }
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
