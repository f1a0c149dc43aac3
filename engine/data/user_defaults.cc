#include "engine/data/user_defaults.h"

#include <algorithm>

#include "engine/core/hook_table.h"
#include "engine/data/allowed_values.h"
#include "engine/data/default_sets.h"
#include "engine/data/exit_actions.h"
#include "engine/data/variable_storage.h"
#include "platform/support/byte_writer.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

using enum VariableIndex;

// A snapshot is a 32-bit count and that many of these, each followed by the variable's value.
struct [[gnu::packed]] SnapshotEntry {
  VariableIndex index;
  uint16_t size;
  Guid guid;
  uint8_t name[database_format::kNameLength * sizeof(char16_t)];
};
static_assert(sizeof(SnapshotEntry) == 102);

constexpr VariableIndex kLeftOut[] = {kUserDefaults,   kDriverEntries,   kBootOrder,
                                      kLegacyDevOrder, kBootOptionCount, kBootListCount};

std::u16string_view StoredName(const SetupVariableRecord& record) {
  return std::u16string_view(record.name).substr(0, database_format::kNameLength - 1);
}

bool Names(const SnapshotEntry& entry, VariableIndex index) {
  const SetupVariableRecord* record = GetVariableRecord(index);
  return record && record->guid == entry.guid && StoredName(*record) == TextIn(entry.name);
}

// Other drivers' variables may be at other indices than when the snapshot was taken.
std::optional<VariableIndex> FindVariableFor(const SnapshotEntry& entry) {
  if (Names(entry, entry.index) && LiveCache->Value(entry.index).size() == entry.size)
    return VariableIndex{entry.index};
  for (const VariableIndex index : AllVariables()) {
    if (GetVariableRecord(index)->size == entry.size && Names(entry, index)) return index;
  }
  return std::nullopt;
}

Status RestoreEntries(ByteSpan snapshot) {
  ByteReader reader(snapshot);
  for (uint32_t count = TRY(reader.Read<uint32_t>()); count > 0; --count) {
    const SnapshotEntry entry = TRY(reader.Read<SnapshotEntry>());
    const ByteSpan value = TRY(reader.Take(entry.size));
    const std::optional<VariableIndex> index = FindVariableFor(entry);
    if (index && !value.empty() && !DescribesMachine(*index))
      IgnoreStatus(VarCacheCopy(value, *LiveCache, *index, 0));
  }
  return Status::kSuccess;
}

}  // namespace

Status SaveVarSnapshot() {
  if (!LiveCache) return Status::kNotReady;
  std::vector<VariableIndex> indices = AllVariables();
  std::erase_if(indices, [](VariableIndex index) { return std::ranges::contains(kLeftOut, index); });

  ByteWriter snapshot;
  snapshot.Write(uint32_t(indices.size()));
  for (const VariableIndex index : indices) {
    const SetupVariableRecord& record = *GetVariableRecord(index);
    ByteSpan value = LiveCache->Value(index);
    if (value.size() > UINT16_MAX) value = {};
    SnapshotEntry entry{.index = index, .size = uint16_t(value.size()), .guid = record.guid};
    std::ranges::copy(ElementBytes(StoredName(record)), entry.name);
    snapshot.Write(entry);
    snapshot.Append(value);
  }
  return WriteVariableByIndex(kUserDefaults, snapshot.bytes());
}

void RestoreVarSnapshot() {
  // A copy, since a damaged snapshot could name itself.
  const Result<PoolBuffer> snapshot = VarCacheGetCopy(kUserDefaults);
  if (!snapshot) return;
  IgnoreStatus(RestoreEntries(*snapshot));
  // The snapshot is stored too, and an interrupted write leaves values there that nothing takes.
  ReplaceDisallowedValues();
  RunAfterSnapshotRestoreHook();
  SetupResetFlag = true;
}

}  // namespace foyer
