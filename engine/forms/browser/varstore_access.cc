#include "engine/forms/browser/varstore_access.h"

#include "engine/data/setup_tables.h"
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

std::u16string_view ConfigName(const SetupVariableRecord& record) {
  return record.config_name.empty() ? std::u16string_view(record.name) : record.config_name;
}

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

// Whether another of the driver's varstores goes by that name.
bool IsOwnVarstoreName(const SetupVariableRecord& record, std::u16string_view name) {
  return std::ranges::any_of(AllVariables(), [&](VariableIndex index) {
    const SetupVariableRecord& other = *GetVariableRecord(index);
    return other.hii_handle == record.hii_handle && other.guid == record.guid && other.name == name;
  });
}

// Whether the configuration is that of a whole varstore of the record's GUID, path and size.
bool HoldsWholeVarstore(std::span<const ConfigField> fields, const SetupVariableRecord& record,
                        const DevicePath& path) {
  if (!StartsWithConfigHeader(fields) || fields.size() < kConfigHeaderFields + 2 ||
      !std::ranges::equal(HexTextToBytes(fields[0].value), AsBytes(record.guid)) ||
      !std::ranges::equal(HexTextToBytes(fields[2].value), path.bytes())) {
    return false;
  }
  const ConfigField& offset = fields[kConfigHeaderFields];
  const ConfigField& width = fields[kConfigHeaderFields + 1];
  return offset.key == u"OFFSET" && HexTextToNumber(offset.value).value_or(1) == 0 && width.key == u"WIDTH" &&
         HexTextToNumber(width.value).value_or(0) == record.size;
}

// The driver's answer to a request for everything, in which it names its varstores as it knows them.
Result<PoolPtr<char16_t>> ExtractEverything(const SetupVariableRecord& record) {
  uefi::HiiConfigAccessProtocol* access = TRY(GetConfigAccess(record.hii_handle));
  const DriverCall call(record.hii_handle);
  PoolPtr<char16_t> everything;
  const char16_t* progress;
  TRY(access->ExtractConfig(access, nullptr, &progress, std::out_ptr(everything)));
  return everything;
}

// Some drivers answer for a buffer varstore only under the name of the variable that they keep it in, and
// not under the one that their forms declare. Their answer to a request for everything then shows a whole
// varstore with the same GUID, path and size under another name: when there is exactly one, that is the name
// to use. Each record is looked into once.
bool LearnConfigName(const SetupVariableRecord& record) {
  if (record.flags.name_value || !record.config_name.empty()) return false;
  record.config_name = record.name;
  const Result<DevicePath> path = GetHandleDevicePath(record.hii_handle);
  if (!path) return false;
  const Result<PoolPtr<char16_t>> everything = ExtractEverything(record);
  if (!everything) return false;
  std::optional<std::u16string> found;
  for (const std::vector<ConfigField>& fields : SplitConfigurations(TextAt(everything->get()))) {
    if (!HoldsWholeVarstore(fields, record, *path)) continue;
    std::u16string name = HexTextToString(fields[1].value);
    if (IsOwnVarstoreName(record, name) || name == found) continue;
    if (found) return false;
    found = std::move(name);
  }
  if (!found) return false;
  record.config_name = *std::move(found);
  return true;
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
  return BuildConfigHeader(record.guid, ConfigName(record), TRY(GetHandleDevicePath(record.hii_handle)));
}

Result<PoolBuffer> ExtractVarstoreValue(const SetupVariableRecord& record, size_t offset, size_t width) {
  const auto extract = [&]() -> Result<PoolPtr<char16_t>> {
    return ExtractConfig(
        record, TRY(GetVarstoreConfigHeader(record)) +
                    (record.flags.name_value ? u'&' + record.name : BuildBlockRequest(offset, width)));
  };
  Result<PoolPtr<char16_t>> answer = extract();
  if (answer.status() == Status::kNotFound && LearnConfigName(record)) answer = extract();
  const PoolPtr<char16_t> results = TRY(std::move(answer));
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
  if (record.flags.name_value) {
    return RouteConfig(record.hii_handle, TRY(GetVarstoreConfigHeader(record)) + u'&' + record.name + u'=' +
                                              ValueToHexText(value) + u'&');
  }
  const auto route = [&]() -> Status {
    return RouteConfig(record.hii_handle, TRY(GetVarstoreConfigHeader(record)) +
                                              BuildBlockRequest(0, value.size()) + u"&VALUE=" +
                                              BytesToHexText(value));
  };
  const Status status = route();
  return status == Status::kNotFound && LearnConfigName(record) ? route() : status;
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
