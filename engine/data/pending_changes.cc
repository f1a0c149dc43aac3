#include "engine/data/pending_changes.h"

#include <algorithm>

#include "engine/boot/boot_options.h"
#include "engine/data/order_edits.h"
#include "engine/data/setup_tables.h"
#include "engine/data/variable_storage.h"

namespace foyer {
namespace {

bool IsSavedSetting(VariableIndex index) {
  const SetupVariableRecord* record = GetVariableRecord(index);
  return record && index != VariableIndex::kLanguage && !IsQuietVariable(index) &&
         !record->flags.never_written && !record->flags.cache_only;
}

OptionTable* OptionTableOf(VariableIndex index) {
  if (index == VariableIndex::kBootOrder) return &BootOptions();
  if (index == VariableIndex::kDriverOrder) return &DriverOptions();
  return nullptr;
}

// An order is saved with one place for each option of its table.
Bytes SavedValue(VariableIndex index) {
  if (const OptionTable* table = OptionTableOf(index); table && !LiveCache->Value(index).empty())
    return Bytes(std::from_range, ElementBytes(CachedOrder(*table)));
  return Bytes(std::from_range, LiveCache->Value(index));
}

}  // namespace

Bytes StoredValue(VariableIndex index) {
  VarCache stored;
  stored[index] = ReadVariableByIndex(index).value_or({});
  if (stored.Value(index).empty() && StandardDefaults)
    IgnoreStatus(stored.Assign(index, StandardDefaults->Value(index)));
  MarkDisabledPlaces(stored);
  return Bytes(std::from_range, stored.Value(index));
}

std::vector<PendingChange> PendingChanges() {
  std::vector<PendingChange> changes;
  if (!LiveCache) return changes;
  for (const VariableIndex index : AllVariables()) {
    if (!IsSavedSetting(index) || LiveCache->Value(index).empty()) continue;
    PendingChange change{index, StoredValue(index), SavedValue(index)};
    if (change.stored != change.saved) changes.push_back(std::move(change));
  }
  return changes;
}

}  // namespace foyer
