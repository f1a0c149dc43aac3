#include "engine/boot/boot_options.h"

#include <algorithm>

#include "engine/boot/boot_hot_keys.h"
#include "engine/boot/boot_list.h"
#include "engine/boot/disk_names.h"
#include "engine/data/variable_cache.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/hii_protocols.h"
#include "platform/setup/boot_flow.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/hex_text.h"

namespace foyer {
namespace {

std::u16string_view NamePrefix(OptionKind kind) { return kind == OptionKind::kBoot ? u"Boot" : u"Driver"; }

const VariableName& OrderVariable(OptionKind kind) {
  return kind == OptionKind::kBoot ? kBootOrderVariable : kDriverOrderVariable;
}

// The vendor of a name is not looked at, so a name can come twice.
std::vector<std::u16string> AllVariableNames() {
  std::vector<std::u16string> names;
  std::vector<char16_t> name(40);
  for (Guid vendor{};;) {
    size_t size = ElementBytes(name).size();
    const Status status = Runtime().GetNextVariableName(&size, name.data(), &vendor);
    if (status == Status::kBufferTooSmall && size > ElementBytes(name).size()) {
      name.resize(size / sizeof(char16_t) + 1);
    } else if (Failed(status)) {
      return names;
    } else {
      names.emplace_back(name.data());
    }
  }
}

void LoadOptionVariable(OptionTable& table, const NumberedVariable& variable) {
  // Of two spellings the standard one holds, since that is the one a save writes.
  Result<PoolBuffer> value =
      GetVariableAlloc(GlobalVariable(OptionVariableName(table.kind(), variable.number).c_str()));
  if (!value) value = GetVariableAlloc(GlobalVariable(variable.name.c_str()));
  if (!value) return;
  Result<LoadOption> option = LoadOption::Parse(*value);
  if (!option) return;
  if (table.kind() == OptionKind::kBoot) {
    if (const auto size = GetDeviceSizeText(option->path)) {
      option->description = std::u16string(WithoutTrailingBlanks(option->description)) + *size;
    }
  }
  table.Add({*std::move(option), variable.number});
}

Status LoadTable(OptionTable& table) {
  for (const NumberedVariable& variable : TRY(FindNumberedVariables(NamePrefix(table.kind())))) {
    LoadOptionVariable(table, variable);
  }
  return Status::kSuccess;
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
  WriteVariable(OrderVariable(table.kind()), uefi::kVariableDefaultAttributes, ElementBytes(order));
}

void WriteCount(const VariableName& variable, uint16_t count) {
  WriteVariable(variable, uefi::kVariableBootService, AsBytes(count));
}

void NormalizeBootOrder() {
  WriteNormalOrder(BootOptions());
  // TODO(security): call RebuildLegacyDevOrder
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
  const auto is_hidden = [this](uint16_t number) {
    const BootOptionRecord* option = Find(number);
    return option && option->hidden();
  };
  for (auto place = order.begin(); place != order.end(); ++place) {
    const auto visible = std::find_if_not(place, order.end(), is_hidden);
    if (visible == order.end()) return;
    std::iter_swap(place, visible);
  }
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
  for (const NumberedVariable& variable : FindNumberedVariables(NamePrefix(kind_)).value_or({})) {
    const auto is_this = [&](const Removal& removal) { return removal.option.number == variable.number; };
    if (std::ranges::any_of(removals_, is_this)) DeleteVariable(GlobalVariable(variable.name.c_str()));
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

Result<std::vector<NumberedVariable>> FindNumberedVariables(std::u16string_view prefix) {
  constexpr size_t kDigits = 4;
  uefi::UnicodeCollationProtocol* collation = LocateUnicodeCollation();
  if (!collation) return Status::kNotFound;
  const std::u16string pattern = std::u16string(prefix) + u"[0-9a-f][0-9a-f][0-9a-f][0-9a-f]";

  std::vector<NumberedVariable> found;
  for (std::u16string& name : AllVariableNames()) {
    if (name.size() != prefix.size() + kDigits) continue;
    if (!collation->MetaiMatch(collation, name.c_str(), pattern.c_str())) continue;
    const Result<uint16_t> number = ReadAt<uint16_t>(HexStringToBytes(name.substr(prefix.size())));
    if (number) found.push_back({std::move(name), *number});
  }
  return found;
}

Status EnumerateBootOptions() {
  BootOptions().Clear();
  DriverOptions().Clear();
  ClearBootHotKeys();
  if (!LocateUnicodeCollation()) return Status::kNotFound;
  if (ReadBootFlowVariable() == BootFlowCode::kFastBoot) {
    LoadFirstBootOption();
    return Status::kSuccess;
  }
  TRY(LoadTable(BootOptions()));
  TRY(LoadTable(DriverOptions()));
  ReloadBootHotKeys();
  NormalizeBootOrder();
  NormalizeDriverOrder();
  return Status::kSuccess;
}

std::u16string GetBootOptionDisplayName(const BootOptionRecord& option) {
  // TODO(security): call GetLegacyDisplayName for a legacy option
  return option.description;
}

}  // namespace foyer
