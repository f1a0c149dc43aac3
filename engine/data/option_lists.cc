#include "engine/data/option_lists.h"

#include <map>

#include "engine/boot/legacy_groups.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/languages.h"
#include "strings/common.h"
#include "strings/settings.h"

namespace foyer {
namespace {

ControlOption OptionFor(const OptionTable& table, const BootOptionRecord& option) {
  const bool is_boot = table.kind() == OptionKind::kBoot;
  return {NameToken(is_boot ? GetBootOptionDisplayName(option) : option.name), option.number};
}

void FillOrderOptions(SetupControlRecord& control, OptionTable& table) {
  OptionList list{kEnginePackage};
  for (const BootOptionRecord& option : table.options()) {
    if (!option.hidden()) list.options.push_back(OptionFor(table, option));
  }
  list.options.push_back({str::kDisabled, table.disabled_marker()});
  control.filled_options = std::move(list);
}

}  // namespace

StringId NameToken(const std::u16string& name) {
  static std::map<std::u16string, StringId> tokens;
  StringId& token = tokens.try_emplace(name, kNoString).first->second;
  if (token == kNoString) token = HiiNewStringAllLanguages(kEnginePackage, name);
  return token;
}

void FillBootOrderOptions(SetupControlRecord& control) { FillOrderOptions(control, BootOptions()); }
void FillDriverOrderOptions(SetupControlRecord& control) { FillOrderOptions(control, DriverOptions()); }

void FillLegacyGroupOptions(SetupControlRecord& control) {
  const BootOptionRecord* group = CurrentLegacyGroup();
  if (!group) return;
  OptionList list{kEnginePackage};
  for (const BbsDeviceName& device : group->devices)
    list.options.push_back({NameToken(device.name), device.bbs_index});
  list.options.push_back({str::kDisabled, BootOptions().disabled_marker()});
  control.filled_options = std::move(list);
  if (control.kind == ControlKind::kOneOf)
    control.var_offset += group->group_offset + sizeof(LegacyGroup::Header);
}

void FillLanguageOptions(SetupControlRecord& control) {
  if (LanguageList().empty()) return;
  OptionList list{kEnginePackage};
  for (const LanguageEntry& language : LanguageList())
    list.options.push_back({language.name_id, list.options.size()});
  control.filled_options = std::move(list);
}

void FillDeletionOptions(SetupControlRecord& control) {
  OptionTable& table =
      control.variable == VariableIndex::kBootOptionToDelete ? BootOptions() : DriverOptions();
  OptionList list{kEnginePackage, {{str::kDeleteNothing, table.disabled_marker()}}};
  for (const BootOptionRecord& option : table.options()) {
    if (!option.hidden() && !option.legacy()) list.options.push_back(OptionFor(table, option));
  }
  control.filled_options = std::move(list);
}

void FillTemplateOptions(SetupControlRecord& instance, SpecialActionKind kind) {
  const VariableIndex variable = instance.variable;
  if (variable == VariableIndex::kBootOptionToDelete || variable == VariableIndex::kDriverOptionToDelete) {
    FillDeletionOptions(instance);
  } else if (kind == SpecialActionKind::kBootList && variable == VariableIndex::kBootOrder) {
    FillBootOrderOptions(instance);
  } else if (kind == SpecialActionKind::kDriverOrder && variable == VariableIndex::kDriverOrder) {
    FillDriverOrderOptions(instance);
  } else if (kind == SpecialActionKind::kLegacyGroups) {
    FillLegacyGroupOptions(instance);
  } else if (kind == SpecialActionKind::kLanguages) {
    FillLanguageOptions(instance);
  }
}

}  // namespace foyer
