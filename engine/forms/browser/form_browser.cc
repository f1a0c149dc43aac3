#include "engine/forms/browser/form_browser.h"

#include "engine/boot/legacy_groups.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/browser/config_string.h"
#include "engine/forms/browser/driver_call.h"
#include "engine/forms/browser/varstore_access.h"
#include "engine/forms/hii_protocols.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/parser/form_handles.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/forms/parser/package_changes.h"
#include "engine/forms/parser/varstore_binding.h"
#include "engine/post/console.h"
#include "engine/post/post_state.h"
#include "engine/post/setup_entry.h"
#include "platform/protocols/post_manager.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/uefi/text_input.h"
#include "strings/forms.h"

namespace foyer {
namespace {

using uefi::FormBrowser2Protocol;

Status RefuseNestedSendForm() {
  if (auto* post_manager = LocateProtocol<PostManagerProtocol>()) {
    IgnoreStatus(post_manager->ShowMessageBox(EngineText(str::kSendFormUnsupported).c_str(),
                                              EngineText(str::kSendFormNested).c_str(), MessageBoxType::kOk,
                                              nullptr));
  }
  return Status::kUnsupported;
}

Status RunSetupFor(SendFormRequest request) {
  if (!LiveCache) {
    FreeVarCacheSnapshot();
    IgnoreStatus(BuildVariableCache());
  }
  // Setup waits for events, which the caller's level may forbid.
  Boot().RaiseTpl(uefi::Tpl::kHighLevel);
  Boot().RestoreTpl(uefi::Tpl::kApplication);
  FormatBannerStrings();
  if (auto* keyboard = System().con_in) IgnoreStatus(keyboard->Reset(keyboard, false));
  StopPostKeyTimer();

  const ScopedValue keep_setup_request(EnterSetupFlag, EnterSetupFlag);
  const ScopedValue only_these_forms(ActiveSendForm, std::move(request));
  return RunSetupUi();
}

Status EFIAPI SendForm(FormBrowser2Protocol*, const HiiHandle* handles, size_t count, const Guid* formset,
                       uefi::FormId, const void*, uefi::BrowserActionRequest* action_request) {
  if (InSetupFlag) return RefuseNestedSendForm();
  if (!handles || count == 0) return Status::kInvalidParameter;
  // Setup carries out a reset by itself.
  if (action_request) *action_request = uefi::BrowserActionRequest::kNone;
  EnsureConsole();

  SendFormRequest request;
  if (formset) request.formset = *formset;
  for (const HiiHandle handle : std::span(handles, count)) {
    if (GetFormsPackage(handle)) request.handles.push_back(handle);
  }
  if (request.handles.empty()) return Status::kNotFound;

  const Status status = RunSetupFor(std::move(request));
  StopWatchingFormPackages();
  FreeVarCacheSnapshot();
  return status;
}

bool IsBufferVarstore(const SetupVariableRecord& record) {
  return !record.flags.efi_varstore && !record.flags.name_value && record.guid != kUnstoredValuesGuid;
}

// Two devices of one driver have varstores of the same name, so that of the one being called is preferred.
VariableIndex FindNamedVarstore(const Guid& guid, const char16_t* name) {
  VariableIndex found = kNoVariable;
  for (const VariableIndex index : AllVariables()) {
    const SetupVariableRecord& record = *GetVariableRecord(index);
    if (!name || !IsBufferVarstore(record) || record.guid != guid || record.name != name) continue;
    found = index;
    if (record.hii_handle == CurrentCallbackHandle) break;
  }
  return found;
}

// That of the control being called back. When it has none, as with a button, the driver's first.
VariableIndex FindImpliedVarstore() {
  const SetupVariableRecord* own = GetVariableRecord(CurrentCallbackVariable);
  if (own && own->guid != kUnstoredValuesGuid) return CurrentCallbackVariable;
  for (const VariableIndex index : AllVariables()) {
    const SetupVariableRecord& record = *GetVariableRecord(index);
    if (record.hii_handle && record.hii_handle == CurrentCallbackHandle && IsBufferVarstore(record))
      return index;
  }
  return kNoVariable;
}

Status RetrieveBrowserData(const SetupVariableRecord& record, PoolBuffer value, char16_t* results,
                           size_t* size) {
  const std::u16string header = TRY(GetVarstoreConfigHeader(record));
  TRY(value.Resize(record.size));
  PoolPtr<char16_t> configuration;
  const char16_t* progress;
  TRY(HiiConfigRoutingProtocol->BlockToConfig(
      HiiConfigRoutingProtocol, (header + BuildBlockRequest(0, value.size())).c_str(), value.data(),
      value.size(), std::out_ptr(configuration), &progress));
  std::u16string_view blocks = TextAt(configuration.get());
  blocks.remove_prefix(std::min(header.size() + 1, blocks.size()));

  const size_t needed = (blocks.size() + 1) * sizeof(char16_t);
  if (std::exchange(*size, needed) < needed) return Status::kBufferTooSmall;
  *std::ranges::copy(blocks, results).out = u'\0';
  return Status::kSuccess;
}

Status EFIAPI BrowserCallback(FormBrowser2Protocol*, size_t* size, char16_t* results, bool retrieve,
                              const Guid* guid, const char16_t* name) {
  if (!InCallback && !InDriverCall) return Status::kUnsupported;
  if (!size || (*size != 0 && !results)) return Status::kInvalidParameter;
  const VariableIndex index = guid ? FindNamedVarstore(*guid, name) : FindImpliedVarstore();
  const SetupVariableRecord* record = GetVariableRecord(index);
  if (!record) return guid || retrieve ? Status::kNotFound : Status::kSuccess;
  if (record->flags.efi_varstore) return Status::kInvalidParameter;

  Result<PoolBuffer> value = VarCacheGetCopy(index);
  if (!value) return retrieve ? Status::kNotFound : Status::kSuccess;
  if (retrieve) return RetrieveBrowserData(*record, *std::move(value), results, size);
  if (record->flags.name_value) return Status::kUnsupported;
  TRY(ApplyConfigBlocks(SplitConfigFields(TextAt(results)), *value));
  if (index == VariableIndex::kLegacyDevOrder && !ReselectLegacyGroup()) return Status::kSuccess;
  return VarCacheWrite(index, 0, *value);
}

}  // namespace

FormBrowser2Protocol& EngineFormBrowser() {
  static FormBrowser2Protocol browser = {.SendForm = SendForm, .BrowserCallback = BrowserCallback};
  return browser;
}

void RemoveForeignFormBrowser() {
  const std::vector<Handle> handles = LocateHandles(FormBrowser2Protocol::kGuid);
  if (handles.empty()) return;
  IgnoreStatus(UninstallProtocol<FormBrowser2Protocol>(
      handles.front(), HandleProtocol<FormBrowser2Protocol>(handles.front())));
}

}  // namespace foyer
