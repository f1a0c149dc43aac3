// The working copies of the setup variables. Nothing but the language reaches storage before a save.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "platform/setup/variables.h"

namespace foyer {

// Empty when it holds nothing. Peers keep its address, which changes only when its size does.
using VarCacheEntry = PoolBuffer;

// One entry for each setup variable. It follows the variable list as that grows.
class VarCache {
 public:
  VarCacheEntry& operator[](VariableIndex index);
  ByteSpan Value(VariableIndex index) const;
  size_t size() const { return entries_.size(); }

  Status Assign(VariableIndex index, ByteSpan value);

 private:
  std::deque<VarCacheEntry> entries_;
};

// Each is absent until it is built. There is no live cache after setup has ended.
// These and VariableWrittenFlag are declarations, defined in variable_cache.cc: nothing is initialized here.
// NOLINTBEGIN(bugprone-dynamic-static-initializers)
extern std::optional<VarCache> LiveCache;
extern std::optional<VarCache> StorageImage;  // What storage held when it was last read.
extern std::optional<VarCache> StandardDefaults;
extern std::optional<VarCache> ManufacturingDefaults;
// NOLINTEND(bugprone-dynamic-static-initializers)

inline std::array<std::optional<VarCache>*, 4> AllCaches() {
  return {&LiveCache, &StorageImage, &StandardDefaults, &ManufacturingDefaults};
}

// Set by every write that a user would call a change; the front end clears it.
extern bool VariableWrittenFlag;  // NOLINT(bugprone-dynamic-static-initializers): a declaration.

// Counters and scratch values: writing them is no change of a setting.
bool IsQuietVariable(VariableIndex index);

// (Re)builds the live cache from storage. `fallback` supplies the variables that storage lacks.
Status BuildVariableCache(const VarCache* fallback = nullptr);
void FreeVarCacheSnapshot();
void RefreshVarCacheEntry(VariableIndex index);

// Makes the language of the live cache the one that texts are shown in (PlatformLangCache). False when it
// already was, or when the cache holds none.
bool ShowTextsInLiveLanguage();

// Copy out of and into any cache, with no conversion. An empty entry is read from storage before it is read
// from. Bytes past the end read as zeros, and writing there grows the entry.
Status VarCacheCopy(VarCache& from, VariableIndex index, size_t offset, MutableByteSpan to);
Status VarCacheCopy(ByteSpan from, VarCache& to, VariableIndex index, size_t offset);

enum class ValueSource { kLiveCache, kStandardDefaults };

// The controls' view of the live cache: the language is a position in the language list, and a write into an
// order variable moves the other entries.
Status VarCacheRead(VariableIndex index, size_t offset, MutableByteSpan value,
                    ValueSource source = ValueSource::kLiveCache);
Status VarCacheWrite(VariableIndex index, size_t offset, ByteSpan value);
Status VarCacheWriteNoHook(VariableIndex index, size_t offset, ByteSpan value);

template <Plain T>
Result<T> VarCacheRead(VariableIndex index, size_t offset = 0) {
  T value;
  TRY(VarCacheRead(index, offset, AsWritableBytes(value)));
  return value;
}

// A copy of the live entry; kNotFound when it holds nothing.
Result<PoolBuffer> VarCacheGetCopy(VariableIndex index);

}  // namespace foyer
