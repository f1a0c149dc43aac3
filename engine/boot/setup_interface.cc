#include "engine/boot/setup_interface.h"

#include <algorithm>

#include "engine/core/engine_state.h"
#include "engine/core/front_end.h"
#include "engine/data/exit_actions.h"
#include "engine/data/setup_tables.h"
#include "engine/data/variable_storage.h"
#include "engine/post/post_manager.h"
#include "engine/textui/standard_boxes.h"
#include "platform/setup/stored_variable.h"
#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"

namespace foyer {
namespace {

// The variable list in the form that the database stores it in.
Bytes StoredVariableList() {
  const size_t count = Tables().variables.size();
  const size_t first_record = AlignUp((1 + count) * sizeof(uint32_t), alignof(database_format::Variable));
  ByteWriter list;
  list.Write(uint32_t(count));
  for (size_t i = 0; i < count; ++i)
    list.Write(uint32_t(first_record + i * sizeof(database_format::Variable)));
  list.PadTo(alignof(database_format::Variable));
  for (const SetupVariableRecord& record : Tables().variables) list.Write(StoredFormOf(record));
  return list.Finish();
}

Status EFIAPI SetupIfGetCache(SetupCacheView* view) {
  if (!view) return Status::kInvalidParameter;
  static std::vector<SetupCacheView::Entry> entries;
  static Bytes variables;
  entries.clear();
  if (LiveCache) {
    for (const VariableIndex index : AllVariables())
      entries.push_back({(*LiveCache)[index].data(), (*LiveCache)[index].size()});
  }
  variables = StoredVariableList();
  *view = {LiveCache ? entries.data() : nullptr, variables.data()};
  return Status::kSuccess;
}

Status EFIAPI SetupIfWriteVariable(VariableIndex index, const void* data, size_t size) {
  if (!data) return Status::kInvalidParameter;
  return WriteVariableByIndex(index, {static_cast<const uint8_t*>(data), size});
}

void* EFIAPI SetupIfReadVariable(VariableIndex index, size_t* size) {
  PoolBuffer value = ReadVariableByIndex(index).value_or({});
  if (size) *size = value.size();
  return value.Release();
}

uint8_t EFIAPI SetupIfShowMessageBox(const MessageBoxRecord* record, uint8_t type) {
  if (!record) return kNoButton;
  const std::u16string title = HiiGetStringBest(record->hii_handle, record->title).value_or(u"");
  const std::u16string message = HiiGetStringBest(record->hii_handle, record->message).value_or(u"");
  uint8_t button = kNoButton;
  const Status status =
      PostManager.ShowMessageBox(title.c_str(), message.c_str(), MessageBoxType{type}, &button);
  return Succeeded(status) ? button : kNoButton;
}

Status EFIAPI FindVariableForPeer(const char16_t* name, const Guid* vendor, void** buffer, size_t* size) {
  if (!name || !vendor || !buffer || !size) return Status::kInvalidParameter;
  const MutableByteSpan live = TRY(SetupIfFindVariable({name, *vendor}));
  *buffer = live.data();
  *size = live.size();
  return Status::kSuccess;
}

size_t EFIAPI SetupIfGetStepKeys() { return StepKeyBits; }
size_t EFIAPI ReturnZero() { return 0; }

void* EFIAPI SetupIfShowEditBox(HiiHandle package, StringId title, StringId prompt, char16_t* text,
                                size_t max_length) {
  if (text) TheFrontEnd().ShowEditBox(package, title, prompt, text, max_length);
  return nullptr;
}

Status EFIAPI SetupIfLaunchOcProfile(ProfileCallbackFunction* callback) {
  return callback ? TheFrontEnd().LaunchOcProfile(callback) : Status::kInvalidParameter;
}

void EFIAPI SetupIfLoadDefaults() {
  if (StandardDefaults) LoadDefaults(*StandardDefaults);
}

SetupInterfaceProtocol setup_interface{
    .GetCache = SetupIfGetCache,
    .WriteVariable = SetupIfWriteVariable,
    .ReadVariable = SetupIfReadVariable,
    .ShowMessageBox = SetupIfShowMessageBox,
    .FindVariable = FindVariableForPeer,
    .GetStepKeys = SetupIfGetStepKeys,
    .Reserved = ReturnZero,
    .ShowEditBox = SetupIfShowEditBox,
    .LaunchOcProfile = SetupIfLaunchOcProfile,
    .LoadDefaults = SetupIfLoadDefaults,
};

}  // namespace

void InstallSetupInterface() {
  if (!HasProtocol(EngineImageHandle, SetupInterfaceProtocol::kGuid)) {
    IgnoreStatus(InstallProtocol<SetupInterfaceProtocol>(EngineImageHandle, &setup_interface));
  }
  SignalProtocolGuid(SetupInterfaceReadyGuid);
}

Result<MutableByteSpan> SetupIfFindVariable(const VariableName& variable) {
  if (!LiveCache) return Status::kNotFound;
  for (const VariableIndex index : AllVariables()) {
    const SetupVariableRecord& record = *GetVariableRecord(index);
    if (record.name == variable.name && record.guid == variable.vendor)
      return MutableByteSpan((*LiveCache)[index]);
  }
  return Status::kNotFound;
}

}  // namespace foyer
