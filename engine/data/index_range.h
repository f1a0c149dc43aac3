// Sets of setup variables that a rule names by position.
#pragma once

#include <algorithm>
#include <span>

#include "platform/setup/variables.h"

namespace foyer {

struct IndexRange {
  uint32_t first;
  uint32_t last;
};

constexpr bool IsIn(std::span<const IndexRange> ranges, VariableIndex index) {
  const uint32_t position = std::to_underlying(index);
  return std::ranges::any_of(
      ranges, [&](IndexRange range) { return position >= range.first && position <= range.last; });
}

}  // namespace foyer
