// Reads and writes the stored values of setup variables, through variable services or config routing.
#pragma once

#include "platform/setup/database.h"

namespace foyer {

// Whether the variable is a UEFI variable rather than a varstore behind config routing.
bool IsGetVariableVarstore(VariableIndex index, const SetupVariableRecord& record);

Result<PoolBuffer> ReadVariableByIndex(VariableIndex index);

// Writes storage and leaves the cache alone.
Status StoreVariable(VariableIndex index, ByteSpan value);

// On success the live cache takes what storage now holds. `value` may be the cache's own buffer.
Status WriteVariableByIndex(VariableIndex index, ByteSpan value);

// A copy from the live cache, or from storage when the cache holds nothing.
Result<PoolBuffer> ReadVariableCached(VariableIndex index);

// The first variable with that varstore id.
std::optional<VariableIndex> FindVariableById(uint32_t varstore_id = kResetRequestVarstoreId);

}  // namespace foyer
