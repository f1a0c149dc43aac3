/*
 * Holds a reordered boot list for each entry until it is written, and merges a partial list into a
 * whole one. Writing takes the pending order out, stores it, and only then updates the live cache
 * with the inactive options masked.
 */
#include "frontend/features/pending_boot_order.h"

#include <algorithm>

#include "engine/boot/boot_options.h"
#include "engine/data/variable_cache.h"
#include "frontend/bridge/per_entry.h"

namespace foyer {
namespace {

struct BootOrderEdit {
  std::optional<std::vector<uint16_t>> order;
};

}  // namespace

std::optional<std::vector<uint16_t>>& PendingBootOrder() { return PerEntry<BootOrderEdit>().order; }

std::vector<uint16_t> MergeBootOrder(std::span<const uint16_t> order, std::span<const uint16_t> listed) {
  std::vector<uint16_t> merged(order.begin(), order.end());
  auto next = listed.begin();
  for (uint16_t& place : merged) {
    // An order 1, 2, 3, 4 with 4, 2 listed becomes 1, 4, 3, 2.
    if (next != listed.end() && std::ranges::contains(listed, place)) place = *next++;
  }
  return merged;
}

void WritePendingBootOrder() {
  // Emptied before the write, so a failed write drops the order too.
  std::optional<std::vector<uint16_t>> order = std::exchange(PendingBootOrder(), std::nullopt);
  if (!order ||
      Failed(WriteVariable(kBootOrderVariable, uefi::kVariableDefaultAttributes, ElementBytes(*order))))
    return;

  // Without the markers, the next save would enable the inactive options.
  for (uint16_t& number : *order) {
    const BootOptionRecord* option = FindBootOption(number);
    if (option && !option->active()) number = BootOptions().disabled_marker();
  }
  if (LiveCache) IgnoreStatus(LiveCache->Assign(VariableIndex::kBootOrder, ElementBytes(*order)));
}

}  // namespace foyer
