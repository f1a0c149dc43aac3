#include "engine/data/order_edits.h"

#include <algorithm>

#include "engine/boot/boot_options.h"

namespace foyer {
namespace {

std::vector<uint16_t> EditCachedOrder(OptionTable& table, size_t offset, uint16_t chosen) {
  std::vector<uint16_t> order = CachedOrder(table);
  table.SinkHiddenOptions(order);
  const size_t hidden_count = std::ranges::count_if(order, [&](uint16_t number) {
    const BootOptionRecord* option = table.Find(number);
    return option && option->hidden();
  });
  EditOrder(order, offset / sizeof(uint16_t), chosen, table.disabled_marker(), hidden_count);
  return order;
}

}  // namespace

VariableIndex OrderVariableOf(const OptionTable& table) {
  return table.kind() == OptionKind::kBoot ? VariableIndex::kBootOrder : VariableIndex::kDriverOrder;
}

std::vector<uint16_t> CachedOrder(const OptionTable& table) {
  std::vector<uint16_t> order =
      ReadArray<uint16_t>(LiveCache ? LiveCache->Value(OrderVariableOf(table)) : ByteSpan());
  order.resize(table.size(), table.disabled_marker());
  return order;
}

std::vector<uint16_t> EditBootOrder(size_t offset, uint16_t chosen) {
  return EditCachedOrder(BootOptions(), offset, chosen);
}
std::vector<uint16_t> EditDriverOrder(size_t offset, uint16_t chosen) {
  return EditCachedOrder(DriverOptions(), offset, chosen);
}

void EditOrder(std::span<uint16_t> order, size_t place, uint16_t chosen, uint16_t disabled_marker,
               size_t hidden_count) {
  order = order.first(order.size() - hidden_count);
  if (place >= order.size() || order[place] == chosen) return;
  const auto old_place = std::ranges::find(order, chosen);

  if (chosen == disabled_marker) {
    std::shift_left(order.begin() + place, order.end(), 1);
    order.back() = disabled_marker;
  } else if (order[place] != disabled_marker) {
    if (old_place != order.end()) *old_place = order[place];
    order[place] = chosen;
  } else if (old_place == order.end()) {
    *std::ranges::find(order, disabled_marker) = chosen;
  } else {
    // Disabled places stay at the end, so the option becomes the last enabled one.
    const auto first_disabled = std::find(old_place, order.end(), disabled_marker);
    if (first_disabled != order.end()) std::rotate(old_place, old_place + 1, first_disabled);
  }
}

}  // namespace foyer
