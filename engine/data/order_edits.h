// Turns the choice of an option for one place of the boot or driver order into a whole new order.
#pragma once

#include <vector>

#include "engine/data/variable_cache.h"

namespace foyer {

class OptionTable;

VariableIndex OrderVariableOf(const OptionTable& table);

// The live cache's order with one place for each option of the table; missing places are disabled.
std::vector<uint16_t> CachedOrder(const OptionTable& table);

// `offset` is that of the place, in bytes. `chosen` is an option's number or the disabled marker.
std::vector<uint16_t> EditBootOrder(size_t offset, uint16_t chosen);
std::vector<uint16_t> EditDriverOrder(size_t offset, uint16_t chosen);

// The edit itself, on any order. The last `hidden_count` places never move.
void EditOrder(std::span<uint16_t> order, size_t place, uint16_t chosen, uint16_t disabled_marker,
               size_t hidden_count = 0);

}  // namespace foyer
