// A boot order that the user made by dragging, and that is not yet written anywhere.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace foyer {

// Nothing until a list is reordered, and again after it was written or dropped. One for each entry.
std::optional<std::vector<uint16_t>>& PendingBootOrder();

// A list shows only some entries of `order`. Gives `order` with the options of `listed`, in their new
// sequence, in the places that those options held; entries without a row stay where they are.
std::vector<uint16_t> MergeBootOrder(std::span<const uint16_t> order, std::span<const uint16_t> listed);

// Stores the pending order as "BootOrder", and brings the live cache up to date with it.
void WritePendingBootOrder();

}  // namespace foyer
