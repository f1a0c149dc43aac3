#include "engine/forms/browser/varstore_access.h"

#include "engine/data/variable_storage.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/config_string.h"
#include "engine/forms/browser/driver_call.h"
#include "engine/forms/controls.h"
#include "engine/forms/hii_protocols.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/page_lookup.h"
#include "platform/support/hex_text.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

constexpr Guid UndiNvDataVarstoreGuid = "A31ABB16-C627-475B-988E-7EE0776740F3"_guid;

Result<PoolPtr<char16_t>> ExtractConfig(const SetupVariableRecord& record, const std::u16string& request) {
  const DriverCall call(record.hii_handle);
  PoolPtr<char16_t> results;
  const char16_t* progress;
  if (record.flags.name_value) {
    uefi::HiiConfigAccessProtocol* access = TRY(GetConfigAccess(record.hii_handle));
    TRY(access->ExtractConfig(access, request.c_str(), &progress, std::out_ptr(results)));
  } else {
    TRY(HiiConfigRoutingProtocol->ExtractConfig(HiiConfigRoutingProtocol, request.c_str(), &progress,
                                                std::out_ptr(results)));
  }
  return results;
}

Status RouteConfig(HiiHandle handle, const std::u16string& configuration) {
  const DriverCall call(handle);
  const char16_t* progress;
  return HiiConfigRoutingProtocol->RouteConfig(HiiConfigRoutingProtocol, configuration.c_str(), &progress);
}

Status DecodeNamedValue(std::span<const ConfigField> fields, std::u16string_view name,
                        MutableByteSpan value) {
  const auto field = std::ranges::find(fields, name, &ConfigField::key);
  if (field == fields.end()) return Status::kNotFound;
  const Bytes bytes = value.size() <= sizeof(uint64_t)
                          ? HexStringToBytes(field->value)
                          : StoredText(HexTextToString(field->value), value.size());
  std::copy_n(bytes.begin(), std::min(bytes.size(), value.size()), value.begin());
  return Status::kSuccess;
}

// A UEFI variable that cannot be read counts as zeros.
Result<PoolBuffer> ReadStoredBytes(const SetupControlRecord& control, size_t width) {
  const SetupVariableRecord* record = GetVariableRecord(control.variable);
  if (!record) return Status::kNotFound;
  if (IsGetVariableVarstore(control.variable, *record)) {
    const Result<PoolBuffer> whole = ReadVariableByIndex(control.variable);
    return whole ? PoolBuffer::CopyOf(TRY(SliceAt(*whole, control.var_offset, width)))
                 : PoolAllocZeroed(width);
  }
  if (control.var_offset + width > record->size) return Status::kBadBufferSize;
  return ExtractVarstoreValue(*record, control.var_offset, width);
}

}  // namespace

Result<std::u16string> GetVarstoreConfigHeader(const SetupVariableRecord& record) {
  return BuildConfigHeader(record.guid, record.name, TRY(GetHandleDevicePath(record.hii_handle)));
}

Result<PoolBuffer> ExtractVarstoreValue(const SetupVariableRecord& record, size_t offset, size_t width) {
  const std::u16string request =
      TRY(GetVarstoreConfigHeader(record)) +
      (record.flags.name_value ? u'&' + record.name : BuildBlockRequest(offset, width));
  const PoolPtr<char16_t> results = TRY(ExtractConfig(record, request));
  const std::vector<ConfigField> fields = SplitConfigFields(TextAt(results.get()));
  if (!StartsWithConfigHeader(fields)) return Status::kNotFound;

  const auto body = std::span(fields).subspan(kConfigHeaderFields);
  PoolBuffer value = TRY(PoolAllocZeroed(width));
  TRY(record.flags.name_value ? DecodeNamedValue(body, record.name, value)
                              : ApplyConfigBlocks(body, value, offset));
  return value;
}

Status RouteVarstoreValue(const SetupVariableRecord& record, ByteSpan value) {
  if (record.name == u"UndiNVData" && record.guid == UndiNvDataVarstoreGuid) return Status::kSuccess;
  const std::u16string header = TRY(GetVarstoreConfigHeader(record));
  if (record.flags.name_value) {
    return RouteConfig(record.hii_handle, header + u'&' + record.name + u'=' + ValueToHexText(value) + u'&');
  }
  return RouteConfig(record.hii_handle,
                     header + BuildBlockRequest(0, value.size()) + u"&VALUE=" + BytesToHexText(value));
}

Status RouteActionConfig(const SetupControlRecord& control) {
  if (!control.opcode) return Status::kUnsupported;
  const StringId config = control.opcode.As<uefi::IfrAction>().config;
  if (!control.opcode.Is(IfrOp::kAction) || config == 0) return Status::kSuccess;
  const std::u16string configuration = HiiText(control.hii_handle, config);
  return configuration.empty() ? Status::kSuccess : RouteConfig(control.hii_handle, configuration);
}

Status RefreshControlFromVariable(const SetupControlRecord& control) {
  if (control.kind == ControlKind::kText || GetControlValueWidth(control) == 0) return Status::kUnsupported;
  if (IsKeptInClock(control.opcode)) return Status::kSuccess;
  if (!LiveCache) return Status::kNotReady;
  const Result<PoolBuffer> stored = ReadStoredBytes(control, GetControlStorageWidth(control));
  if (!stored || stored->empty()) return Status::kSuccess;

  Bytes cached(stored->size());
  if (Failed(VarCacheCopy(*LiveCache, control.variable, control.var_offset, cached)) ||
      !std::ranges::equal(cached, *stored)) {
    return VarCacheCopy(*stored, *LiveCache, control.variable, control.var_offset);
  }
  if (control.flags.interactive) IgnoreStatus(CallControlCallback(control, ControlEvent::kRetrieve));
  return Status::kSuccess;
}

}  // namespace foyer
