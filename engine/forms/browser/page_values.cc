#include "engine/forms/browser/page_values.h"

#include <map>

#include "engine/data/variable_storage.h"
#include "engine/forms/controls.h"
#include "engine/forms/expressions/conditions.h"

namespace foyer {
namespace {

struct ByteRange {
  size_t offset;
  size_t width;
};
using RangesByVariable = std::map<VariableIndex, std::vector<ByteRange>>;

// The cache holds these in another form than storage, or their places depend on each other.
bool IsOnlyCopiedWhole(VariableIndex index) {
  using enum VariableIndex;
  return index == kLanguage || index == kBootOrder || index == kLegacyDevOrder || index == kDriverOrder;
}

size_t ReservedWidth(const SetupControlRecord& control) {
  if (!control.opcode.Is(IfrOp::kOrderedList)) return IfrGetQuestionWidth(control.opcode);
  return GetOptionValueType(control).width * GetControlValueWidth(control);
}

// Where the values of a page, and of every page that can be reached from it, lie.
RangesByVariable CollectRanges(PageIndex first) {
  RangesByVariable ranges;
  std::vector<bool> visited(Tables().pages.size());
  for (std::vector<PageIndex> pending{first}; !pending.empty();) {
    const SetupPageRecord* page = GetPageRecord(pending.back());
    pending.pop_back();
    if (!page || !page->hii_handle || visited[page->index]) continue;
    visited[page->index] = true;
    for (const SharedControl& control : page->controls) {
      if (control->kind == ControlKind::kReference) pending.push_back(control->target_page);
      const size_t width = ReservedWidth(*control);
      if (width == 0 || control->variable == kNoVariable || IsOnlyCopiedWhole(control->variable)) continue;
      ranges[control->variable].push_back({control->var_offset, width});
    }
  }
  return ranges;
}

// False when none of the ranges fits both.
bool CopyRanges(std::span<const ByteRange> ranges, ByteSpan from, MutableByteSpan to) {
  bool copied = false;
  for (const auto [offset, width] : ranges) {
    if (offset + width > std::min(from.size(), to.size())) continue;
    std::copy_n(from.begin() + offset, width, to.begin() + offset);
    copied = true;
  }
  return copied;
}

}  // namespace

void SavePageVariables(PageIndex page) {
  for (const auto& [index, ranges] : CollectRanges(page)) {
    Result<PoolBuffer> stored = ReadVariableByIndex(index);
    if (stored && LiveCache && CopyRanges(ranges, LiveCache->Value(index), *stored))
      IgnoreStatus(StoreVariable(index, *stored));
  }
}

void ReloadPageVariables(PageIndex page) {
  for (const auto& [index, ranges] : CollectRanges(page)) {
    const Result<PoolBuffer> stored = ReadVariableByIndex(index);
    if (stored && LiveCache) CopyRanges(ranges, *stored, (*LiveCache)[index]);
  }
}

Status ApplyPageDefaults(const SetupControlRecord& button, uefi::DefaultId store) {
  const SetupPageRecord* page = GetPageRecord(button.page);
  if (!page || !page->hii_handle) return Status::kUnsupported;
  for (const SharedControl& control : page->controls) {
    for (auto [store_id, value] : control->other_defaults) {
      if (uint8_t(store_id) != store) continue;
      value.resize(IfrGetQuestionWidth(control->opcode));
      IgnoreStatus(WriteControlValue(*control, value));
    }
    if (!control->flags.has_value_expression) continue;
    const Result<Bytes> value = EvaluateDefaultValueExpression(*control);
    if (!value) continue;
    IgnoreStatus(WriteControlValue(*control, *value));
    if (store == uefi::kManufacturingDefaultId && StandardDefaults) {
      IgnoreStatus(VarCacheCopy(*value, *StandardDefaults, control->variable, control->var_offset));
    }
  }
  return Status::kSuccess;
}

Result<VarCache> FillRoutedDefaults(uefi::DefaultId store) {
  VarCache defaults;
  for (const VariableIndex index : AllVariables()) defaults[index] = ReadVariableByIndex(index).value_or({});
  for (const SharedControl& control : AllControls()) {
    const SetupVariableRecord* record = GetVariableRecord(control->variable);
    if (!record || IsGetVariableVarstore(control->variable, *record)) continue;
    Bytes value =
        store == uefi::kStandardDefaultId ? control->standard_default : control->manufacturing_default;
    if (value.empty()) continue;
    value.resize(IfrGetQuestionWidth(control->opcode));
    IgnoreStatus(VarCacheCopy(value, defaults, control->variable, control->var_offset));
  }
  return defaults;
}

}  // namespace foyer
