/*
 * Builds both default sets in layers, then the live cache. Each layer writes over the one before,
 * so the order of the steps decides which value wins. ReloadSetupData runs the whole chain from
 * parsing the forms on, while ApplyPageDefaultsToSets extends finished sets when a page arrives
 * later.
 */
#include "engine/data/default_sets.h"

#include <map>
#include <utility>

#include "engine/core/hook_table.h"
#include "engine/data/legacy_order_storage.h"
#include "engine/data/nvar_store.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/controls.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/post/passwords.h"
#include "platform/setup/default_variables.h"

namespace foyer {
namespace {

using enum VariableIndex;

// Counts all that lies before quiet_boot as passwords, so a new setting in that structure belongs
// after them.
constexpr size_t kPasswordBytes = offsetof(SetupPasswordData, quiet_boot);

PoolBuffer stored_language;

bool ContributesDefaults(const SetupControlRecord& control) {
  const VariableIndex index = control.variable;
  // The language and these orders take no defaults from controls; LoadDefaultOrders fills the
  // orders.
  if (index == kLanguage || index == kBootOrder || index == kLegacyDevOrder) return false;
  // A control with only a manufacturing default adds to neither set.
  return control.opcode && !control.standard_default.empty() && GetVariableRecord(index);
}

void AddControlDefaults(const SetupControlRecord& control) {
  // A default that cannot be copied is passed over, so that one bad control does not cost the
  // others theirs.
  IgnoreStatus(VarCacheCopy(control.manufacturing_default, *ManufacturingDefaults, control.variable,
                            control.var_offset));
  IgnoreStatus(
      VarCacheCopy(control.standard_default, *StandardDefaults, control.variable, control.var_offset));
}

void MergeDefaultsImage(const VariableName& image_variable, VarCache& set) {
  const Result<PoolBuffer> image = GetVariableAlloc(image_variable);
  if (!image) return;
  for (const VariableIndex index : AllVariables()) {
    const ByteSpan value = GetNvarVariable(*image, GetVariableRecord(index)->id()).value_or({});
    if (value.empty()) continue;
    // Defaults never change the passwords.
    const size_t kept = index == kPasswords && set.Value(index).size() > kPasswordBytes ? kPasswordBytes : 0;
    // When the password bytes are kept, the copy starts behind them at the same offset in image
    // and set. An image value that ends within them adds nothing.
    if (value.size() > kept) IgnoreStatus(VarCacheCopy(value.subspan(kept), set, index, kept));
  }
}

Status BuildDefaultSets() {
  // Both sets start empty, so nothing from an earlier load survives.
  StandardDefaults.emplace();
  ManufacturingDefaults.emplace();
  for (const VariableIndex index : AllVariables()) {
    const Result<PoolBuffer> stored = ReadVariableByIndex(index);
    if (!stored) continue;
    TRY(StandardDefaults->Assign(index, *stored));
    TRY(ManufacturingDefaults->Assign(index, *stored));
  }
  for (const SharedControl& control : AllControls()) {
    if (ContributesDefaults(*control)) AddControlDefaults(*control);
  }
  // The images come last in order to win: with 1 stored, 2 as the control's default and 3 in the
  // image, the set holds 3.
  MergeDefaultsImage(kStdDefaultsVariable, *StandardDefaults);
  MergeDefaultsImage(kMfgDefaultsVariable, *ManufacturingDefaults);
  return Status::kSuccess;
}

void LoadDefaultOrders() {
  // The stored orders were copied in with the other variables. They are cleared first, so that an
  // order without a kept default ends up empty and not as the user's own.
  for (const VariableIndex order : {kBootOrder, kLegacyDevOrder, kDriverOrder}) {
    (*StandardDefaults)[order] = {};
    (*ManufacturingDefaults)[order] = {};
  }
  (*StandardDefaults)[kBootOrder] = GetVariableAlloc(kDefaultBootOrderVariable).value_or({});
  (*StandardDefaults)[kDriverOrder] = GetVariableAlloc(kDefaultDriverOrderVariable).value_or({});
  if (const Result<PoolBuffer> legacy = GetVariableAlloc(kDefaultLegacyDevOrderVariable)) {
    // The kept legacy order is matched before use and not taken as it is; where matching fails,
    // the set gets an empty order.
    IgnoreStatus(StandardDefaults->Assign(kLegacyDevOrder, MatchDefaultLegacyOrder(*legacy).value_or({})));
  }
}

Status RebuildSetsAndCache() {
  // Drivers hear of the opening before the sets are built, and are asked for their values only
  // once the live cache exists. A failure in between skips the second call.
  CallAllInteractiveControls(ControlEvent::kFormOpen);
  TRY(LoadDefaultSets());
  TRY(BuildVariableCache(&*StandardDefaults));
  CallAllInteractiveControls(ControlEvent::kRetrieve);
  return Status::kSuccess;
}

void GivePasswordVariableItsFullSize() {
  if (ReadVariableByIndex(kPasswords).value_or({}).size() >= SetupPasswordData::kStoredSize) return;
  PoolBuffer value = VarCacheGetCopy(kPasswords).value_or({});
  if (Failed(value.Resize(SetupPasswordData::kStoredSize))) return;
  IgnoreStatus(WriteVariableByIndex(kPasswords, value));
  // The value is read back so that both sets hold what storage really has, even if the write
  // failed.
  const PoolBuffer stored = ReadVariableByIndex(kPasswords).value_or({});
  IgnoreStatus(StandardDefaults->Assign(kPasswords, stored));
  IgnoreStatus(ManufacturingDefaults->Assign(kPasswords, stored));
}

}  // namespace

Status LoadDefaultSets() {
  const Status status = BuildDefaultSets();
  stored_language = ReadVariableByIndex(kLanguage).value_or({});
  // This must follow BuildDefaultSets, which creates the sets. It runs even when that failed, as
  // the sets exist by then. The hook comes last and sees the orders too.
  LoadDefaultOrders();
  RunAfterDefaultSetsLoadedHook();
  return status;
}

bool DescribesMachine(VariableIndex index) {
  if (index == kBootOptionCount || index == kBootListCount || index == kDriverOptionCount) return true;
  const SetupVariableRecord* record = GetVariableRecord(index);
  // A variable that is never written because it lives only in the cache does not count as a state
  // of the machine.
  return record && record->flags.never_written && !record->flags.cache_only;
}

// The span points into a buffer that the next LoadDefaultSets replaces, so it must not be kept
// across that call.
ByteSpan StoredLanguageCopy() { return stored_language; }

void ApplyPageDefaultsToSets(const SetupPageRecord& page, size_t old_count) {
  if (!StandardDefaults || !ManufacturingDefaults) return;
  // Storage is asked, once: the live entry may hold only what an earlier control's default put there.
  std::map<VariableIndex, bool> is_stored;
  for (const SharedControl& control : page.controls) {
    if (!ContributesDefaults(*control)) continue;
    AddControlDefaults(*control);
    const VariableIndex index = control->variable;
    // With an old_count of 40, variable 39 gets its defaults in the sets only, while variable 40
    // may get them in the live cache too.
    if (!LiveCache || std::to_underlying(index) < old_count) continue;
    if (!is_stored.contains(index)) is_stored[index] = !ReadVariableByIndex(index).value_or({}).empty();
    if (!is_stored[index])
      IgnoreStatus(VarCacheCopy(control->standard_default, *LiveCache, index, control->var_offset));
  }
}

Status ReloadSetupData() {
  Status status = ParseAllForms();
  if (Succeeded(status)) status = RebuildSetsAndCache();
  // This needs the live cache and both sets, so it runs only after they have been rebuilt.
  if (Succeeded(status)) GivePasswordVariableItsFullSize();
  // The snapshot is dropped even after a failure, since the cache it was taken from may have been
  // replaced.
  FreeVarCacheSnapshot();
  return status;
}

}  // namespace foyer
