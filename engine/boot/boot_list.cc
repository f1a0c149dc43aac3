#include "engine/boot/boot_list.h"

#include <algorithm>

#include "engine/boot/legacy_order.h"
#include "engine/data/variable_storage.h"

namespace foyer {
namespace {

size_t EntryCount(const BootOptionRecord& option) { return option.legacy() ? option.devices.size() : 1; }

// One place for each option.
Result<std::vector<uint16_t>> CachedOrder() {
  std::vector<uint16_t> order = ReadArray<uint16_t>(TRY(ReadVariableCached(VariableIndex::kBootOrder)));
  order.resize(BootOptions().size(), BootOptions().disabled_marker());
  return order;
}

std::vector<uint16_t> OptionSequence(BootListOrder kind) {
  std::vector<uint16_t> table_order;
  for (const BootOptionRecord& option : BootOptions().options()) table_order.push_back(option.number);
  if (kind == BootListOrder::kTable) return table_order;

  const std::vector<uint16_t> cached = CachedOrder().value_or({});
  std::vector<uint16_t> order = cached;
  auto place = std::ranges::find(order, BootOptions().disabled_marker());
  for (const uint16_t number : table_order) {
    if (place != order.end() && !std::ranges::contains(cached, number)) *place++ = number;
  }
  return order;
}

}  // namespace

uint16_t CountBootListEntries() {
  size_t count = 0;
  for (const BootOptionRecord& option : BootOptions().options()) count += EntryCount(option);
  return count;
}

std::optional<BootListEntry> FindBootListEntry(size_t position, BootListOrder order) {
  for (const uint16_t number : OptionSequence(order)) {
    BootOptionRecord* option = FindBootOption(number);
    if (!option) break;
    if (position < EntryCount(*option)) return BootListEntry{option, position};
    position -= EntryCount(*option);
  }
  return std::nullopt;
}

std::optional<std::u16string> GetBootListEntryName(size_t position, BootListOrder order) {
  const std::optional<BootListEntry> entry = FindBootListEntry(position, order);
  if (!entry || entry->option->hidden()) return std::nullopt;
  return entry->option->legacy() ? entry->option->devices[entry->device].name : entry->option->name;
}

bool IsBootEntryDisabled(size_t position, BootListOrder order, DisabledTest test) {
  const Result<std::vector<uint16_t>> cached = CachedOrder();
  if (!cached && order == BootListOrder::kCachedOrder) return true;
  const std::optional<BootListEntry> entry = FindBootListEntry(position, order);
  if (!entry) return false;
  if (entry->option->legacy() && IsLegacyDeviceDisabled(*entry->option, entry->device, test)) return true;
  if (test == DisabledTest::kStored) return !entry->option->active();
  return !cached || !std::ranges::contains(*cached, entry->option->number);
}

}  // namespace foyer
