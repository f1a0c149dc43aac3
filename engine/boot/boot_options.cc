#include "engine/boot/boot_options.h"

#include <algorithm>

#include "engine/boot/boot_hot_keys.h"
#include "engine/boot/boot_list.h"
#include "engine/boot/legacy_order.h"
#include "engine/data/variable_cache.h"
#include "engine/data/variable_storage.h"
#include "platform/setup/boot_flow.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/disks.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

std::u16string_view NamePrefix(OptionKind kind) { return kind == OptionKind::kBoot ? u"Boot" : u"Driver"; }

const VariableName& OrderVariable(OptionKind kind) {
  return kind == OptionKind::kBoot ? kBootOrderVariable : kDriverOrderVariable;
}

void LoadOptionVariable(OptionTable& table, const NumberedVariable& variable) {
  const Result<PoolBuffer> value = GetVariableAlloc(GlobalVariable(variable.name.c_str()));
  if (!value) return;
  Result<LoadOption> option = LoadOption::Parse(*value);
  if (!option) return;
  BootOptionRecord record{*std::move(option), variable.number};
  if (table.kind() == OptionKind::kBoot) {
    if (const auto size = GetDeviceSizeText(record.path())) {
      record.name = std::u16string(WithoutTrailingBlanks(record.name)) + *size;
    }
  }
  table.Add(std::move(record));
}

void LoadTable(OptionTable& table) {
  for (const NumberedVariable& variable : FindNumberedVariables(NamePrefix(table.kind()))) {
    LoadOptionVariable(table, variable);
  }
}

void LoadFirstBootOption() {
  const Result<uint16_t> first = ReadAt<uint16_t>(ReadVariableCached(VariableIndex::kBootOrder).value_or({}));
  if (first) LoadOptionVariable(BootOptions(), {OptionVariableName(OptionKind::kBoot, *first), *first});
}

// The active options in their stored order, then new ones, then the inactive; the hidden last of all.
void WriteNormalOrder(OptionTable& table) {
  std::vector<uint16_t> order;
  const auto append = [&order](const BootOptionRecord* option, bool active) {
    if (option && option->active() == active && !std::ranges::contains(order, option->number)) {
      order.push_back(option->number);
    }
  };
  for (const uint16_t number : table.StoredOrder()) append(table.Find(number), true);
  for (const BootOptionRecord& option : table.options()) append(&option, true);
  for (const BootOptionRecord& option : table.options()) append(&option, false);
  table.SinkHiddenOptions(order);
  IgnoreStatus(
      WriteVariable(OrderVariable(table.kind()), uefi::kVariableDefaultAttributes, ElementBytes(order)));
}

void WriteCount(const VariableName& variable, uint16_t count) {
  IgnoreStatus(ReplaceVariable(variable, uefi::kVariableBootService, AsBytes(count)));
}

void NormalizeBootOrder() {
  WriteNormalOrder(BootOptions());
  IgnoreStatus(RebuildLegacyDevOrder());
  RefreshVarCacheEntry(VariableIndex::kBootOrder);
  RefreshVarCacheEntry(VariableIndex::kLegacyDevOrder);
  WriteCount(kBootManagerVariable, BootOptions().size());
  WriteCount(kBootNowCountVariable, CountBootListEntries());
}

void NormalizeDriverOrder() {
  WriteNormalOrder(DriverOptions());
  WriteCount(kDriverManagerVariable, DriverOptions().size());
  RefreshVarCacheEntry(VariableIndex::kDriverOrder);
}

}  // namespace

BootOptionRecord* OptionTable::Find(uint16_t number) {
  const auto found = std::ranges::find(options_, number, &BootOptionRecord::number);
  return found == options_.end() ? nullptr : &*found;
}

std::vector<uint16_t> OptionTable::StoredOrder() const { return ReadOptionOrder(OrderVariable(kind_)); }

void OptionTable::SinkHiddenOptions(std::span<uint16_t> order) {
  SinkBySwapping(order, [this](uint16_t number) {
    const BootOptionRecord* option = Find(number);
    return option && option->hidden();
  });
}

void OptionTable::Clear() { *this = OptionTable(kind_); }

void OptionTable::Add(BootOptionRecord option) {
  if (Find(option.number)) return;
  options_.push_back(std::move(option));
  while (disabled_marker_ > 0 && Find(disabled_marker_)) --disabled_marker_;
}

void OptionTable::Remove(uint16_t number) {
  BootOptionRecord* option = Find(number);
  if (!option) return;
  const size_t position = option - options_.data();
  removals_.push_back({position, std::move(*option)});
  options_.erase(options_.begin() + position);
}

void OptionTable::CommitRemovals() {
  if (removals_.empty()) return;
  for (const NumberedVariable& variable : FindNumberedVariables(NamePrefix(kind_))) {
    const auto is_this = [&](const Removal& removal) { return removal.option.number == variable.number; };
    if (std::ranges::any_of(removals_, is_this))
      IgnoreStatus(DeleteVariable(GlobalVariable(variable.name.c_str())));
  }
  removals_.clear();
}

void OptionTable::UndoRemovals() {
  for (; !removals_.empty(); removals_.pop_back()) {
    options_.insert(options_.begin() + removals_.back().position, std::move(removals_.back().option));
  }
}

OptionTable& BootOptions() {
  static OptionTable table(OptionKind::kBoot);
  return table;
}

OptionTable& DriverOptions() {
  static OptionTable table(OptionKind::kDriver);
  return table;
}

void EnumerateBootOptions() {
  BootOptions().Clear();
  DriverOptions().Clear();
  ClearBootHotKeys();
  if (ReadBootFlowVariable() == BootFlowCode::kFastBoot) {
    LoadFirstBootOption();
    return;
  }
  LoadTable(BootOptions());
  LoadTable(DriverOptions());
  ReloadBootHotKeys();
  NormalizeBootOrder();
  NormalizeDriverOrder();
}

std::u16string GetBootOptionDisplayName(const BootOptionRecord& option) {
  return option.legacy() ? GetLegacyDisplayName(option).value_or(option.name) : option.name;
}

}  // namespace foyer
