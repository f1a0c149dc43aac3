#include "frontend/features/change_log.h"

#include <algorithm>
#include <map>

#include "engine/data/control_instances.h"
#include "engine/data/pending_changes.h"
#include "engine/forms/controls.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/forms/hii_strings.h"
#include "frontend/features/panel_settings.h"
#include "frontend/features/setting_texts.h"
#include "platform/support/byte_reader.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "strings/dialogs.h"
#include "strings/security.h"

namespace foyer {
namespace {

// The log holds texts that this system writes: prompts and option texts without their colour escapes,
// numbers and time stamps. Terminated storable texts; nothing for a log that holds anything else, as one that
// an interrupted write or another program left.
std::optional<std::vector<std::u16string>> ParseChangeLog(ByteSpan log) {
  std::vector<std::u16string> records;
  for (ByteReader reader(log); !reader.AtEnd();) {
    Result<std::u16string> record = reader.ReadText<char16_t>();
    if (!record || record->empty() || !IsStorableText(*record)) return std::nullopt;
    records.push_back(*std::move(record));
  }
  return records;
}

// Nothing for a damaged log; an absent one has no records.
std::optional<std::vector<std::u16string>> StoredChangeLog() {
  const Result<PoolBuffer> log = GetVariableAlloc(kBiosEventLogVariable);
  return log ? ParseChangeLog(*log) : std::vector<std::u16string>();
}

// The kinds whose value the user sets. The others show, link or act.
bool HoldsSetting(const SetupControlRecord& control) {
  using enum ControlKind;
  return std::ranges::contains(std::array{kOneOf, kCheckbox, kFormTypeCheckbox, kNumeric, kString, kPassword},
                               control.kind);
}

bool IsInSight(const SetupControlRecord& control) {
  const ConditionResult condition = EvaluateControlConditions(control);
  return condition == ConditionResult::kNone || condition == ConditionResult::kGrayedOut;
}

// Blank for a question that no page shows, as one that only keeps a setting for loading defaults.
std::u16string PromptOf(const ShownControl& shown) {
  return SettingPrompt(StorablePartOf(shown.PromptText()));
}

// Of the questions on the same bytes, one in sight names them best, and then one with a prompt.
int Rank(const ShownControl& shown) { return 2 * IsInSight(*shown.control) + !PromptOf(shown).empty(); }

// The controls of the pages that hold the bytes of a pending change. A template stands for its instances: the
// places of an order, for one.
std::vector<ShownControl> ControlsOf(const std::map<VariableIndex, const PendingChange*>& changes) {
  std::vector<ShownControl> found;
  for (const SetupPageRecord& page : Tables().pages) {
    if (!page.hii_handle) continue;
    for (const SharedControl& control : page.controls) {
      if (!HoldsSetting(*control) || !changes.contains(control->variable)) continue;
      if (IsTemplateControl(*control)) {
        found.append_range(ExpandControlInstances(control));
      } else {
        found.push_back({control});
      }
    }
  }
  return found;
}

// Zeros past the end, as the cache reads.
Bytes FieldOf(ByteSpan value, size_t offset, size_t width) {
  Bytes field(width);
  if (offset < value.size()) {
    const ByteSpan present = value.subspan(offset, std::min(width, value.size() - offset));
    std::ranges::copy(present, field.begin());
  }
  return field;
}

// A password is named, never shown.
std::pair<std::u16string, std::u16string> PasswordTexts(ByteSpan old_value, ByteSpan new_value) {
  const auto is_set = [](ByteSpan value) {
    return std::ranges::any_of(value, [](uint8_t byte) { return byte; });
  };
  const auto text = [&](ByteSpan value) {
    return EngineText(is_set(value) ? str::kPasswordInstalled : str::kPasswordNotInstalled);
  };
  if (is_set(old_value) && is_set(new_value)) return {text(old_value), EngineText(str::kPasswordChanged)};
  return {text(old_value), text(new_value)};
}

struct ChangeTexts {
  std::u16string name;
  std::u16string old_text;
  std::u16string new_text;
};

// Every line starts with a name. A question without a prompt takes the texts of the panel that shows its
// setting in place of a page; with none, its place names it.
ChangeTexts TextsOf(const ShownControl& shown, ByteSpan old_value, ByteSpan new_value) {
  const SetupControlRecord& control = *shown.control;
  std::u16string prompt = PromptOf(shown);
  if (prompt.empty()) {
    if (const PanelSetting* panel = FindPanelSetting(control.variable, control.var_offset))
      return {EngineText(panel->name), panel->ValueText(old_value), panel->ValueText(new_value)};
    const SetupVariableRecord* variable = GetVariableRecord(control.variable);
    prompt = WideFormat(EngineText(str::kUnnamedSetting), variable ? variable->name : u"",
                        int{control.var_offset});
  }
  if (control.kind == ControlKind::kPassword) {
    auto [old_text, new_text] = PasswordTexts(old_value, new_value);
    return {std::move(prompt), std::move(old_text), std::move(new_text)};
  }
  return {std::move(prompt), SettingValueText(control, old_value), SettingValueText(control, new_value)};
}

std::optional<LoggedChange> ChangeOf(const ShownControl& shown, const PendingChange& change) {
  const SetupControlRecord& control = *shown.control;
  const size_t width = IfrGetQuestionWidth(control.opcode);
  const Bytes old_value = FieldOf(change.stored, control.var_offset, width);
  Bytes new_value = FieldOf(change.saved, control.var_offset, width);
  if (width == 0 || old_value == new_value) return std::nullopt;

  const ChangeTexts texts = TextsOf(shown, old_value, new_value);
  if (texts.old_text == texts.new_text) return std::nullopt;
  // A stored text may hold what nobody typed, and a driver's prompt a line break: the line keeps only what
  // the log is read back by.
  std::u16string line =
      StorablePartOf(WideFormat(u"%s [%s]->[%s]", texts.name, texts.old_text, texts.new_text));
  return LoggedChange{control.variable, control.var_offset, std::move(new_value), std::move(line)};
}

}  // namespace

std::vector<LoggedChange> CollectChanges() {
  const std::vector<PendingChange> pending = PendingChanges();
  std::map<VariableIndex, const PendingChange*> changes;
  for (const PendingChange& change : pending) changes.emplace(change.index, &change);

  // One control for each place, in the order of the pages. Where several hold the same bytes, the first of
  // the best rank names them.
  std::vector<std::pair<VariableIndex, size_t>> places;
  std::vector<ShownControl> chosen;
  for (ShownControl& shown : ControlsOf(changes)) {
    const std::pair place{shown.control->variable, size_t{shown.control->var_offset}};
    const auto known = std::ranges::find(places, place);
    if (known == places.end()) {
      places.push_back(place);
      chosen.push_back(std::move(shown));
    } else if (ShownControl& first = chosen[known - places.begin()]; Rank(shown) > Rank(first)) {
      first = std::move(shown);
    }
  }

  std::vector<LoggedChange> logged;
  for (const ShownControl& shown : chosen) {
    std::optional<LoggedChange> change = ChangeOf(shown, *changes.at(shown.control->variable));
    if (change && !std::ranges::contains(logged, change->line, &LoggedChange::line))
      logged.push_back(*std::move(change));
  }
  return logged;
}

std::vector<std::u16string> CollectChangeLog() {
  std::vector<std::u16string> lines;
  for (LoggedChange& change : CollectChanges()) lines.push_back(std::move(change.line));
  return lines;
}

std::vector<std::u16string> KeptChanges(const std::vector<LoggedChange>& changes) {
  std::map<VariableIndex, Bytes> stored;
  std::vector<std::u16string> lines;
  for (const LoggedChange& change : changes) {
    if (!stored.contains(change.variable)) stored.emplace(change.variable, StoredValue(change.variable));
    if (FieldOf(stored.at(change.variable), change.offset, change.saved.size()) == change.saved)
      lines.push_back(change.line);
  }
  return lines;
}

void StoreChangeLog(const std::vector<std::u16string>& lines) {
  if (lines.empty()) {
    // A damaged log reads as none, and the save leaves none, so that it cannot outlast every save.
    if (!StoredChangeLog()) IgnoreStatus(DeleteVariable(kBiosEventLogVariable));
    return;
  }
  std::u16string log = TimeStampText() + u'\0';
  for (const std::u16string& line : lines) log += line + u'\0';
  // Refused only by a full store: the settings are saved all the same, without their log.
  IgnoreStatus(ReplaceVariable(kBiosEventLogVariable, uefi::kVariableDefaultAttributes, ElementBytes(log)));
}

std::vector<std::u16string> ReadStoredChangeLog() {
  std::vector<std::u16string> records = StoredChangeLog().value_or(std::vector<std::u16string>());
  // Earlier versions wrote a line without a name for a setting that no page shows, and its values alone say
  // nothing. Neither a time stamp nor a line with a name starts with a blank.
  std::erase_if(records, [](std::u16string_view record) { return record.starts_with(u' '); });
  return records;
}

}  // namespace foyer
