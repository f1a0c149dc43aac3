#include "engine/data/variable_cache.h"

#include "engine/core/engine_state.h"
#include "engine/core/hook_table.h"
#include "engine/data/index_range.h"
#include "engine/data/order_edits.h"
#include "engine/data/setup_tables.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/languages.h"
#include "platform/support/byte_writer.h"
#include "platform/support/text.h"

namespace foyer {

std::optional<VarCache> LiveCache;
std::optional<VarCache> StorageImage;
std::optional<VarCache> StandardDefaults;
std::optional<VarCache> ManufacturingDefaults;
bool VariableWrittenFlag = false;

namespace {

constexpr IndexRange kQuietVariables[] = {{4, 4}, {9, 15}, {17, 20}, {22, 22}, {24, 30}};

void ReadStorageImage() {
  VarCache image;
  for (const VariableIndex index : AllVariables()) {
    // A cache-only variable does not survive a rebuild.
    const bool stored = !GetVariableRecord(index)->flags.cache_only;
    image[index] = stored ? ReadVariableByIndex(index).value_or({}) : PoolBuffer();
  }
  StorageImage = std::move(image);
}

void CopyVarCacheFromNvram() {
  const bool image_is_current =
      StorageImage && StorageImage->size() == Tables().variables.size() && PostState > PostPhase::kSetup;
  if (!image_is_current) ReadStorageImage();

  uint16_t page_count;
  if (StandardDefaults && Succeeded(VarCacheCopy(*StandardDefaults, VariableIndex::kDynamicPageCount, 0,
                                                 AsWritableBytes(page_count)))) {
    IgnoreStatus(WriteAt((*StorageImage)[VariableIndex::kDynamicPageCount], 0, page_count));
  }
}

Result<Bytes> LanguageCodeAt(ByteSpan position_bytes) {
  const size_t position =
      position_bytes.size() == 1 ? position_bytes[0] : TRY(ReadAt<uint16_t>(position_bytes));
  if (position >= LanguageList().size()) return Status::kInvalidParameter;
  ByteWriter code;
  code.WriteText(LanguageList()[position].code);
  return code.Finish();
}

void ReplaceByLanguagePosition(MutableByteSpan value) {
  const std::string code = LiveCache ? AsciiIn(LiveCache->Value(VariableIndex::kLanguage)) : "";
  const auto language = std::ranges::find(LanguageList(), code, &LanguageEntry::code);
  if (language == LanguageList().end()) return;
  const uint16_t position = language - LanguageList().begin();
  std::ranges::fill(value, uint8_t{0});
  std::ranges::copy(AsBytes(position).first(std::min(sizeof position, value.size())), value.begin());
}

// What a control's write means for the variable as a whole, where it is more than the bytes written.
Result<Bytes> ConvertValue(VariableIndex index, size_t offset, ByteSpan value) {
  switch (index) {
    case VariableIndex::kLanguage:
      return LanguageCodeAt(value);
    case VariableIndex::kBootOrder:
    case VariableIndex::kDriverOrder:
    case VariableIndex::kLegacyDevOrder:
      return EditOrderVariable(index, offset, value);
    default:
      return Status::kUnsupported;
  }
}

Status WriteLive(VariableIndex index, size_t offset, ByteSpan value, bool write_through) {
  if (!LiveCache) TRY(BuildVariableCache());
  const Result<Bytes> converted = ConvertValue(index, offset, value);
  const bool is_language = index == VariableIndex::kLanguage;
  if (!converted)
    return is_language ? Status::kInvalidParameter : VarCacheCopy(value, *LiveCache, index, offset);
  TRY(VarCacheCopy(*converted, *LiveCache, index, 0));
  return is_language && write_through ? WriteVariableByIndex(index, *converted) : Status::kSuccess;
}

}  // namespace

VarCacheEntry& VarCache::operator[](VariableIndex index) {
  const size_t position = std::to_underlying(index);
  if (position >= entries_.size()) entries_.resize(position + 1);
  return entries_[position];
}

ByteSpan VarCache::Value(VariableIndex index) const {
  const size_t position = std::to_underlying(index);
  return position < entries_.size() ? ByteSpan(entries_[position]) : ByteSpan();
}

Status VarCache::Assign(VariableIndex index, ByteSpan value) {
  VarCacheEntry& entry = (*this)[index];
  if (entry.size() == value.size()) {
    std::ranges::copy(value, entry.begin());
  } else {
    entry = TRY(PoolBuffer::CopyOf(value));
  }
  return Status::kSuccess;
}

Status BuildVariableCache(const VarCache* fallback) {
  if (Tables().variables.empty()) return Status::kNotReady;
  if (LiveCache) FreeVarCacheSnapshot();
  CopyVarCacheFromNvram();
  if (!LiveCache) LiveCache.emplace();

  Status result = Status::kSuccess;
  for (const VariableIndex index : AllVariables()) {
    ByteSpan value = StorageImage->Value(index);
    if (value.empty() && fallback) value = fallback->Value(index);
    if (const Status status = LiveCache->Assign(index, value); Failed(status)) result = status;
  }
  MarkDisabledPlaces(*LiveCache);
  return result;
}

void FreeVarCacheSnapshot() { StorageImage.reset(); }

void RefreshVarCacheEntry(VariableIndex index) {
  if (!LiveCache && Failed(BuildVariableCache())) return;
  if (const Result<PoolBuffer> stored = ReadVariableByIndex(index))
    IgnoreStatus(LiveCache->Assign(index, *stored));
}

Status VarCacheCopy(VarCache& from, VariableIndex index, size_t offset, MutableByteSpan to) {
  if (!GetVariableRecord(index) || to.empty()) return Status::kInvalidParameter;
  if (from[index].empty()) from[index] = ReadVariableByIndex(index).value_or({});
  ByteSpan entry = from[index];
  if (entry.empty()) return Status::kInvalidParameter;
  entry = entry.subspan(std::min(offset, entry.size()));
  const auto copied = std::ranges::copy(entry.first(std::min(entry.size(), to.size())), to.begin());
  std::fill(copied.out, to.end(), uint8_t{0});
  return Status::kSuccess;
}

Status VarCacheCopy(ByteSpan from, VarCache& to, VariableIndex index, size_t offset) {
  const size_t end = offset + from.size();
  if (!GetVariableRecord(index) || from.empty() || end < offset) return Status::kInvalidParameter;
  VarCacheEntry& entry = to[index];
  if (end > entry.size() && Failed(entry.Resize(end))) return Status::kInvalidParameter;
  std::memmove(entry.data() + offset, from.data(), from.size());
  return Status::kSuccess;
}

Status VarCacheRead(VariableIndex index, size_t offset, MutableByteSpan value, ValueSource source) {
  std::optional<VarCache>& cache =
      LiveCache && source == ValueSource::kLiveCache ? LiveCache : StandardDefaults;
  if (!cache) return Status::kInvalidParameter;
  TRY(VarCacheCopy(*cache, index, offset, value));
  if (index == VariableIndex::kLanguage) ReplaceByLanguagePosition(value);
  return Status::kSuccess;
}

bool IsQuietVariable(VariableIndex index) { return IsIn(kQuietVariables, index); }

Status VarCacheWrite(VariableIndex index, size_t offset, ByteSpan value) {
  const Status status = WriteLive(index, offset, value, /*write_through=*/true);
  if (!IsQuietVariable(index)) {
    RunVariableWrittenHook();
    VariableWrittenFlag = true;
  }
  return status;
}

Status VarCacheWriteNoHook(VariableIndex index, size_t offset, ByteSpan value) {
  return WriteLive(index, offset, value, /*write_through=*/false);
}

Result<PoolBuffer> VarCacheGetCopy(VariableIndex index) {
  if (!LiveCache || !GetVariableRecord(index) || LiveCache->Value(index).empty()) return Status::kNotFound;
  return PoolBuffer::CopyOf(LiveCache->Value(index));
}

bool ShowTextsInLiveLanguage() {
  const std::string language = LiveCache ? AsciiIn(LiveCache->Value(VariableIndex::kLanguage)) : "";
  if (language.empty() || language == PlatformLangCache) return false;
  PlatformLangCache = language;
  return true;
}

}  // namespace foyer
