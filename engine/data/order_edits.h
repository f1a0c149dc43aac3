// Turns the choice of an option for one place of an order into a whole new order.
#pragma once

#include <vector>

#include "engine/data/variable_cache.h"

namespace foyer {

class OptionTable;

VariableIndex OrderVariableOf(const OptionTable& table);

// The live cache's order with one place for each option of the table; missing places are disabled.
std::vector<uint16_t> CachedOrder(const OptionTable& table);

// The whole new value of one of the three order variables. `offset` is that of the place, in bytes, and
// `choice` an option's number, a device's index or the disabled marker. Fails for a write that is no such
// choice.
Result<Bytes> EditOrderVariable(VariableIndex index, size_t offset, ByteSpan choice);

// Turns the three orders from their stored form into the one that is edited: with the disabled marker in the
// places of inactive options and disabled devices.
void MarkDisabledPlaces(VarCache& cache);

// The edit itself, on any order. The last `hidden_count` places never move.
void EditOrder(std::span<uint16_t> order, size_t place, uint16_t chosen, uint16_t disabled_marker,
               size_t hidden_count = 0);

}  // namespace foyer
