#include "engine/data/variable_storage.h"

#include "engine/data/index_range.h"
#include "engine/data/setup_tables.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/browser/varstore_access.h"

namespace foyer {
namespace {

// The positions that the engine keeps for its own variables, which no driver serves.
constexpr IndexRange kEngineVariables[] = {{1, 15}, {22, 25}, {47, 54}};

}  // namespace

bool IsGetVariableVarstore(VariableIndex index, const SetupVariableRecord& record) {
  return record.flags.efi_varstore || IsIn(kEngineVariables, index);
}

Result<PoolBuffer> ReadVariableByIndex(VariableIndex index) {
  SetupVariableRecord* record = GetVariableRecord(index);
  if (!record) return Status::kInvalidParameter;
  if (record->flags.cache_only) return VarCacheGetCopy(index);
  if (!IsGetVariableVarstore(index, *record)) return ExtractVarstoreValue(*record, 0, record->size);
  if (record->attributes == 0) record->attributes = uefi::kVariableDefaultAttributes;
  return GetVariableAlloc(record->id(), &record->attributes);
}

Status StoreVariable(VariableIndex index, ByteSpan value) {
  const SetupVariableRecord* record = GetVariableRecord(index);
  if (!record || value.empty()) return Status::kInvalidParameter;
  if (record->flags.never_written) return Status::kSuccess;
  if (!IsGetVariableVarstore(index, *record)) return RouteVarstoreValue(*record, value);
  // Attributes of 0 would delete the variable.
  return WriteVariable(record->id(),
                       record->attributes ? record->attributes : uefi::kVariableDefaultAttributes, value);
}

Status WriteVariableByIndex(VariableIndex index, ByteSpan value) {
  TRY(StoreVariable(index, value));
  RefreshVarCacheEntry(index);
  return Status::kSuccess;
}

Result<PoolBuffer> ReadVariableCached(VariableIndex index) {
  Result<PoolBuffer> cached = VarCacheGetCopy(index);
  if (cached) return cached;
  return ReadVariableByIndex(index);
}

std::optional<VariableIndex> FindVariableById(uint32_t varstore_id) {
  for (const VariableIndex index : AllVariables()) {
    if (GetVariableRecord(index)->varstore_id == varstore_id) return index;
  }
  return std::nullopt;
}

}  // namespace foyer
