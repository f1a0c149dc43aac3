#include "engine/data/exit_actions.h"

#include <algorithm>

#include "engine/boot/legacy_groups.h"
#include "engine/boot/legacy_order.h"
#include "engine/core/hook_table.h"
#include "engine/data/allowed_values.h"
#include "engine/data/default_sets.h"
#include "engine/data/legacy_order_storage.h"
#include "engine/data/order_edits.h"
#include "engine/data/pending_changes.h"
#include "engine/data/setup_database.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/driver_call.h"
#include "engine/forms/controls.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/post/passwords.h"
#include "engine/textui/default_boxes.h"
#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

using enum VariableIndex;

// An option is active when the order names it.
void SaveOptionAttributes(OptionTable& table, std::span<const uint16_t> order) {
  for (BootOptionRecord& option : table.options()) {
    if (!option.hidden()) {
      const uint32_t active = std::ranges::contains(order, option.number) ? LoadOption::kActive : 0;
      static_cast<LoadOption&>(option) =
          option.WithAttributes((option.attributes() & ~LoadOption::kActive) | active);
    }
    const std::u16string name = OptionVariableName(table.kind(), option.number);
    Result<PoolBuffer> stored = GetVariableAlloc(GlobalVariable(name.c_str()));
    if (stored && Succeeded(WriteAt(*stored, 0, option.attributes()))) {
      IgnoreStatus(WriteVariable(GlobalVariable(name.c_str()), uefi::kVariableDefaultAttributes, *stored));
    }
  }
}

// The stored order names the inactive options too.
void FillDisabledPlaces(OptionTable& table, std::span<uint16_t> order) {
  for (const BootOptionRecord& option : table.options()) {
    if (option.active() || option.hidden()) continue;
    const auto place = std::ranges::find(order, table.disabled_marker());
    if (place != order.end()) *place = option.number;
  }
}

void SaveOrder(OptionTable& table, const VariableName& variable) {
  table.CommitRemovals();
  if (LiveCache->Value(OrderVariableOf(table)).empty()) return;
  std::vector<uint16_t> order = CachedOrder(table);
  SaveOptionAttributes(table, order);
  FillDisabledPlaces(table, order);
  if (table.kind() == OptionKind::kBoot && order != table.StoredOrder())
    SignalProtocolGuid(BootOrderChangedGuid);
  IgnoreStatus(WriteVariable(variable, uefi::kVariableDefaultAttributes, ElementBytes(order)));
}

// A varstore of another driver that is reached through configuration strings: it lives in that driver.
bool IsDriverHeldVarstore(VariableIndex index) {
  const SetupVariableRecord* record = GetVariableRecord(index);
  return record && std::to_underlying(index) >= SetupDatabase().variables.size() &&
         !IsGetVariableVarstore(index, *record);
}

// Another driver may take a routed configuration as a command: HTTP boot adds a boot option for each.
bool IsUnchangedDriverVarstore(VariableIndex index) {
  return IsDriverHeldVarstore(index) && std::ranges::equal(StoredValue(index), LiveCache->Value(index));
}

void SaveVariable(VariableIndex index) {
  if (index == kBootOrder) {
    SaveOrder(BootOptions(), kBootOrderVariable);
  } else if (index == kDriverOrder) {
    SaveOrder(DriverOptions(), kDriverOrderVariable);
  } else if (index == kLegacyDevOrder) {
    SaveLegacyDevOrder((*LiveCache)[index]);
  } else if (!LiveCache->Value(index).empty() && !IsUnchangedDriverVarstore(index)) {
    IgnoreStatus(WriteVariableByIndex(index, LiveCache->Value(index)));
  }
}

bool IsSetupPassword(const SetupControlRecord& control) {
  return control.variable == kPasswords && control.var_offset < offsetof(SetupPasswordData, quiet_boot);
}

bool HasDefaults(VariableIndex index) {
  constexpr VariableIndex kWithoutDefaults[] = {
      kLanguage,      kUserDefaults,           kDriveSecurity,     kBootOptionToDelete,  kBootOptionToAdd,
      kLanguageCodes, kLegacyGroupDeviceCount, kDriverOptionToAdd, kDriverOptionToDelete};
  return GetVariableRecord(index) && !std::ranges::contains(kWithoutDefaults, index) &&
         !DescribesMachine(index);
}

void LoadControlDefault(const SetupControlRecord& control, const VarCache& defaults) {
  if (!control.opcode || IsSetupPassword(control)) return;
  if (control.flags.interactive &&
      CallControlCallback(control, ControlEvent::kDefaultStandard) != Status::kUnsupported)
    return;
  const VariableIndex index = control.variable;
  if (control.flags.has_value_expression || !HasDefaults(index)) return;
  // Such a driver may commit its configuration only through the actions of its own forms, answering a routed
  // one with success and dropping it (the platform's network and secure-boot drivers do): a default loaded
  // here would be listed and never saved. Its defaults are its own to give, through the callback above.
  if (IsDriverHeldVarstore(index)) return;

  const size_t width = control.kind == ControlKind::kOrderedList ? control.standard_default.size()
                                                                 : IfrGetQuestionWidth(control.opcode);
  const Result<ByteSpan> value = SliceAt(defaults.Value(index), control.var_offset, width);
  if (!value || value->empty()) return;
  if (index == kBootOrder || index == kDriverOrder) {
    IgnoreStatus(LiveCache->Assign(index, defaults.Value(index)));
  } else if (index == kLegacyDevOrder) {
    IgnoreStatus(BuildLegacyOrderFromDefaults((*LiveCache)[index], defaults.Value(index)));
  } else {
    IgnoreStatus(VarCacheCopy(*value, *LiveCache, index, control.var_offset));
  }
}

}  // namespace

bool SaveChangesWithoutPrompt() {
  if (!LiveCache || CheckNoSubmitIf()) return false;
  SignalProtocolGuid(SetupSaveResetGuid);
  if (const std::optional<VariableIndex> request = FindVariableById(); request && SetupResetFlag) {
    IgnoreStatus(VarCacheWrite(*request, 0, AsBytes<uint16_t>(1)));
  }
  for (const VariableIndex index : AllVariables()) SaveVariable(index);
  RunAfterSaveHook();
  SignalProtocolGuid(SetupSavedGuid);
  return true;
}

void LoadPreviousValues(Confirm confirm) {
  if (confirm == Confirm::kYes && !Confirmed(&kLoadPreviousValuesBox)) return;
  BootOptions().UndoRemovals();
  DriverOptions().UndoRemovals();
  FreeVarCacheSnapshot();
  IgnoreStatus(BuildVariableCache());
  // A new language is stored as soon as it is chosen.
  if (!StoredLanguageCopy().empty()) IgnoreStatus(WriteVariableByIndex(kLanguage, StoredLanguageCopy()));
  RunAfterLoadPreviousHook();
  PublishLegacyGroupSize();
  SetupResetFlag &= SetupSavedFlag;
  CallAllInteractiveControls(ControlEvent::kRetrieve);
  ReplaceDisallowedValues();
  SignalProtocolGuid(LoadPreviousValuesGuid);
}

void LoadDefaults(const VarCache& defaults, const MessageBoxRecord* confirmation) {
  if (!LiveCache || !Confirmed(confirmation)) return;
  {
    // Lets the drivers use the browser's copy of their variables.
    const ScopedValue in_callback(InCallback, true);
    for (const SharedControl& control : AllControls()) LoadControlDefault(*control, defaults);
    // The factory images come from NVRAM, which holds what another firmware left.
    ReplaceDisallowedValues();
    SignalProtocolGuid(LoadDefaultsGuid);
  }
  PublishLegacyGroupSize();
  SetupResetFlag = true;
  RunAfterLoadDefaultsHook();
}

void DoLoadDefaults(VarCache* defaults, const MessageBoxRecord* confirmation) {
  if (defaults) LoadDefaults(*defaults, confirmation);
}

bool Confirmed(const MessageBoxRecord* question) {
  return !question || ShowMessageBoxRecord(*question, MessageBoxType::kYesNo) == kFirstButton;
}

bool SaveChanges(const MessageBoxRecord* confirmation, const SetupPageRecord* page) {
  if (!Confirmed(confirmation) || (page && CheckInconsistentIf(*page))) return false;
  return SaveChangesWithoutPrompt();
}

bool SaveAndReset(const SetupPageRecord* page) {
  if (!SaveChanges(&kSaveAndResetBox, page)) return false;
  SetupSavedFlag = SetupResetFlag = true;
  return true;
}

bool ExitWithoutSaving() {
  if (!Confirmed(&kExitWithoutSavingBox)) return false;
  LoadPreviousValues();
  SetupSavedFlag = false;
  return true;
}

}  // namespace foyer
