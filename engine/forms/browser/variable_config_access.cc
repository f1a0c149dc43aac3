#include "engine/forms/browser/variable_config_access.h"

#include "engine/forms/browser/config_string.h"
#include "engine/forms/hii_protocols.h"
#include "platform/support/hex_text.h"
#include "platform/support/variables.h"

namespace foyer {
namespace {

struct AddressedVariable {
  std::u16string name;
  Guid guid;

  VariableName id() const { return {name.c_str(), guid}; }
};

Result<AddressedVariable> DecodeHeader(std::span<const ConfigField> fields, const char16_t** progress) {
  if (!StartsWithConfigHeader(fields)) return Status::kInvalidParameter;
  const Bytes guid = HexTextToBytes(fields[0].value);
  if (guid.size() != sizeof(Guid)) {
    *progress = fields[0].value.data();
    return Status::kInvalidParameter;
  }
  return AddressedVariable{HexTextToString(fields[1].value), *ReadAt<Guid>(guid)};
}

Status EFIAPI VarStoreExtractConfig(uefi::HiiConfigAccessProtocol*, const char16_t* request,
                                    const char16_t** progress, char16_t** results) {
  if (!request || !progress || !results) return Status::kInvalidParameter;
  *progress = request;
  TRY(LocateHiiProtocols());
  const std::u16string_view text = request;
  const std::vector<ConfigField> fields = SplitConfigFields(text);
  const AddressedVariable variable = TRY(DecodeHeader(fields, progress));
  const PoolBuffer value = TRY(GetVariableAlloc(variable.id()));
  const auto encode = [&](const char16_t* blocks) {
    return HiiConfigRoutingProtocol->BlockToConfig(HiiConfigRoutingProtocol, blocks, value.data(),
                                                   value.size(), results, progress);
  };

  if (fields.size() > kConfigHeaderFields) {
    return fields[kConfigHeaderFields].key == u"OFFSET" ? encode(request) : Status::kInvalidParameter;
  }
  const Status status = encode((request + BuildBlockRequest(0, value.size())).c_str());
  *progress = request + text.size();
  return status;
}

Status EFIAPI VarStoreRouteConfig(uefi::HiiConfigAccessProtocol*, const char16_t* configuration,
                                  const char16_t** progress) {
  if (!configuration || !progress) return Status::kInvalidParameter;
  *progress = configuration;
  TRY(LocateHiiProtocols());
  const std::u16string_view text = configuration;
  if (!text.starts_with(u"GUID=") || !ConfigPathToHandle(text)) return Status::kNotFound;
  const AddressedVariable variable = TRY(DecodeHeader(SplitConfigFields(text), progress));

  uint32_t attributes = uefi::kVariableNonVolatile | uefi::kVariableBootService;
  PoolBuffer value = GetVariableAlloc(variable.id(), &attributes).value_or({});
  for (;;) {
    size_t size = value.size();
    const Status status = HiiConfigRoutingProtocol->ConfigToBlock(HiiConfigRoutingProtocol, configuration,
                                                                  value.data(), &size, progress);
    if (Succeeded(status)) return WriteVariable(variable.id(), attributes, value);
    // Implementations differ in the status with which they ask for a larger block.
    if (size <= value.size()) return status;
    TRY(value.Resize(size));
  }
}

Status EFIAPI VarStoreCallback(uefi::HiiConfigAccessProtocol*, uefi::BrowserAction, uefi::QuestionId,
                               uefi::IfrType, void*, uefi::BrowserActionRequest*) {
  return Status::kUnsupported;
}

}  // namespace

constinit uefi::HiiConfigAccessProtocol VarStoreConfigAccess = {
    .ExtractConfig = VarStoreExtractConfig,
    .RouteConfig = VarStoreRouteConfig,
    .Callback = VarStoreCallback,
};

}  // namespace foyer
