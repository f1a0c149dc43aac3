#include "board/forms/stored_settings.h"

#include <algorithm>

#include "board/forms/variable_list.h"
#include "platform/setup/default_variables.h"
#include "platform/support/hex_text.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer::board {
namespace {

// The stored bytes over the default ones.
Bytes CurrentValue(const VariableDefinition& variable) {
  Bytes value(variable.layout.begin(), variable.layout.end());
  const PoolBuffer stored = GetVariableAlloc(variable.id).value_or({});
  std::copy_n(stored.begin(), std::min(stored.size(), value.size()), value.begin());
  return value;
}

// Flash wears, so an unchanged value is not written.
Status Store(const VariableName& id, uint32_t attributes, ByteSpan value) {
  const Result<PoolBuffer> stored = GetVariableAlloc(id, &attributes);
  return stored && std::ranges::equal(*stored, value) ? Status::kSuccess
                                                      : WriteVariable(id, attributes, value);
}

// The digits that follow `key` in a configuration string.
std::u16string_view DigitsAfter(std::u16string_view configuration, std::u16string_view key) {
  const size_t start = configuration.find(key);
  return start == configuration.npos ? u"" : LeadingHexDigits(configuration.substr(start + key.size()));
}

const VariableDefinition* FindRoutedVariable(std::u16string_view configuration) {
  const Bytes guid = HexTextToBytes(DigitsAfter(configuration, u"GUID="));
  const std::u16string name = HexTextToString(DigitsAfter(configuration, u"&NAME="));
  for (const VariableDefinition& variable : BoardVariables()) {
    if (variable.flags.efi_varstore || variable.source != VariableDefinition::Source::kBoard) continue;
    if (name == variable.id.name && std::ranges::equal(guid, AsBytes(variable.id.vendor))) return &variable;
  }
  return nullptr;
}

}  // namespace

void StoreMissingSettings(ByteSpan defaults_image) {
  for (const VariableDefinition& variable : BoardVariables()) {
    if (variable.source == VariableDefinition::Source::kBoard)
      IgnoreStatus(Store(variable.id, variable.attributes, CurrentValue(variable)));
  }
  IgnoreStatus(
      Store(kStdDefaultsVariable, uefi::kVariableNonVolatile | uefi::kVariableBootService, defaults_image));
}

Status ExtractStoredSettings(const char16_t* request, const char16_t** progress, char16_t** results) {
  if (!progress || !results) return Status::kInvalidParameter;
  *progress = request;
  const VariableDefinition* variable = FindRoutedVariable(TextAt(request));
  auto* routing = LocateProtocol<uefi::HiiConfigRoutingProtocol>();
  if (!variable || !routing) return Status::kNotFound;

  const Bytes value = CurrentValue(*variable);
  if (TextAt(request).contains(u"&OFFSET="))
    return routing->BlockToConfig(routing, request, value.data(), value.size(), results, progress);

  // A bare header asks for everything.
  const std::u16string whole = WideFormat(u"%s&OFFSET=0&WIDTH=%x", request, value.size());
  const Status status =
      routing->BlockToConfig(routing, whole.c_str(), value.data(), value.size(), results, progress);
  *progress = request + (Succeeded(status) ? TextAt(request).size() : 0);
  return status;
}

Status RouteStoredSettings(const char16_t* configuration, const char16_t** progress) {
  if (!configuration || !progress) return Status::kInvalidParameter;
  *progress = configuration;
  const VariableDefinition* variable = FindRoutedVariable(configuration);
  auto* routing = LocateProtocol<uefi::HiiConfigRoutingProtocol>();
  if (!variable || !routing) return Status::kNotFound;

  Bytes value = CurrentValue(*variable);
  size_t size = value.size();
  TRY(routing->ConfigToBlock(routing, configuration, value.data(), &size, progress));
  return Store(variable->id, variable->attributes, value);
}

}  // namespace foyer::board
