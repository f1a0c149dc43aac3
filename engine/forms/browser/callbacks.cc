#include "engine/forms/browser/callbacks.h"

#include "engine/core/front_end.h"
#include "engine/forms/browser/callback_value.h"
#include "engine/forms/browser/driver_call.h"
#include "engine/forms/browser/page_values.h"
#include "engine/forms/controls.h"
#include "platform/support/wipe.h"

namespace foyer {
namespace {

using uefi::BrowserAction;

Bytes OldValueSnapshot;
Bytes NewValueSnapshot;

// The driver had the page's values reloaded, so the value of its callback must not be stored over them.
bool DiscardRequested = false;

void Drop(Bytes& snapshot) {
  Wipe(snapshot);
  snapshot.clear();
}

BrowserAction ActionFor(ControlEvent event) {
  return event == ControlEvent::kChanging ? BrowserAction::kChanging : BrowserAction(event);
}

// Drivers that act only on "changed" answer "changing" with kUnsupported.
bool IsAcceptance(Status status, ControlEvent event) {
  return Succeeded(status) || status == Status::kNotFound ||
         (status == Status::kUnsupported && event == ControlEvent::kChanging);
}

// What a driver answers to an action that it does not handle is no refusal.
bool IsRefusal(Status status) {
  return Failed(status) && status != Status::kUnsupported && status != Status::kNotFound;
}

Status Invoke(const SetupControlRecord& control, BrowserAction action, uefi::IfrType type, void* value) {
  return InvokeConfigAccessCallback(control.hii_handle, control.question_id, type, value, action,
                                    control.variable);
}

Status ExchangeValue(const SetupControlRecord& control, ControlEvent event, ByteSpan old_value,
                     ByteSpan typed) {
  const std::optional<uefi::IfrType> type = CallbackValue::TypeOf(control.opcode);
  if (!type) return Status::kSuccess;
  CallbackValue value(control);
  const Status loaded = value.Load(typed);
  // While the driver decides, the browser's copy holds the old value and the argument the new one.
  IgnoreStatus(WriteControlValue(control, old_value));
  TRY(loaded);

  const ScopedValue no_discard_yet(DiscardRequested, false);
  const Status status = Invoke(control, ActionFor(event), *type, value.argument());
  if (!IsAcceptance(status, event)) return status;
  if (!DiscardRequested) IgnoreStatus(value.Store());
  if (event != ControlEvent::kChanging) return status;
  if (control.kind == ControlKind::kReference) return Status::kSuccess;
  // Some drivers check the value only now. One that they refuse would otherwise be sent again at the save.
  const Status changed = Invoke(control, BrowserAction::kChanged, *type, value.argument());
  if (IsRefusal(changed)) {
    TRY(WriteControlValue(control, old_value));
    return changed;
  }
  return Status::kSuccess;
}

void DiscardCurrentPage() {
  DiscardRequested = true;
  ReloadPageVariables(CurrentPageIndex);
}

}  // namespace

Status InvokeConfigAccessCallback(HiiHandle handle, uefi::QuestionId question, uefi::IfrType type,
                                  void* value, BrowserAction action, VariableIndex variable) {
  uefi::HiiConfigAccessProtocol* access = TRY(GetConfigAccess(handle));
  auto request = uefi::BrowserActionRequest::kNone;
  {
    const DriverCall call(handle, variable);
    const ScopedValue in_callback(InCallback, true);
    TRY(access->Callback(access, action, question, type, value, &request));
  }
  RunBrowserActionRequest(request);
  return Status::kSuccess;
}

Status CallControlCallback(const SetupControlRecord& control, ControlEvent event) {
  Bytes old_value = std::exchange(OldValueSnapshot, {});
  Bytes typed = std::exchange(NewValueSnapshot, {});
  const ScopedWipe wipe_old(old_value), wipe_typed(typed);

  if (control.hii_handle == kEnginePackage) return Status::kSuccess;
  if (event == ControlEvent::kFormOpen) {
    uefi::IfrTypeValue none{};
    return Invoke(control, BrowserAction::kFormOpen, uefi::IfrType::kUndefined, &none);
  }
  // A copy, since the driver's request may destroy the row that owns the record.
  return ExchangeValue(SetupControlRecord(control), event, old_value, typed);
}

Status CallControlCallbackPrompt(const SetupControlRecord& control) {
  alignas(uint64_t) uefi::IfrTypeValue value{};
  value.string = control.prompt;
  return Invoke(control, BrowserAction::kChanging, uefi::IfrType::kOther, &value);
}

Status NotifyControlChanged(HiiHandle handle, uefi::QuestionId question, uint64_t number) {
  uefi::HiiConfigAccessProtocol* access = TRY(GetConfigAccess(handle));
  alignas(uint64_t) uefi::IfrTypeValue value{};
  value.u64 = number;
  auto ignored = uefi::BrowserActionRequest::kNone;
  const DriverCall call(handle);
  IgnoreStatus(
      access->Callback(access, BrowserAction::kChanged, question, uefi::IfrType::kUint64, &value, &ignored));
  return Status::kSuccess;
}

void SnapshotOldValue(const SetupControlRecord* control) {
  Drop(OldValueSnapshot);
  if (!control || !control->flags.interactive) return;
  OldValueSnapshot.resize(GetControlStorageWidth(*control));
  IgnoreStatus(ReadControlValue(*control, OldValueSnapshot));
}

void SnapshotNewValue(const SetupControlRecord& control, ByteSpan value) {
  Drop(NewValueSnapshot);
  if (!control.flags.interactive) return;
  NewValueSnapshot.resize(IfrGetQuestionWidth(control.opcode));
  std::copy_n(value.begin(), std::min(value.size(), NewValueSnapshot.size()), NewValueSnapshot.begin());
}

void CallAllInteractiveControls(ControlEvent event) {
  const ScopedValue in_callback(InCallback, true);
  Drop(OldValueSnapshot);
  Drop(NewValueSnapshot);
  for (const SharedControl& control : AllControls()) {
    if (control->flags.interactive) IgnoreStatus(CallControlCallback(*control, event));
  }
}

void RunBrowserActionRequest(uefi::BrowserActionRequest request) {
  using enum uefi::BrowserActionRequest;
  switch (request) {
    case kReset:
      return TheFrontEnd().ConfirmResetWithoutSaving();
    case kSubmit:
      return TheFrontEnd().ConfirmSaveAndExit();
    case kExit:
      return TheFrontEnd().ConfirmExitWithoutSaving();
    case kFormSubmitExit:
      SavePageVariables(CurrentPageIndex);
      return TheFrontEnd().FollowFormChange();
    case kFormDiscardExit:
      DiscardCurrentPage();
      return TheFrontEnd().FollowFormChange();
    case kFormApply:
      return SavePageVariables(CurrentPageIndex);
    case kFormDiscard:
      return DiscardCurrentPage();
    default:
      return;
  }
}

}  // namespace foyer
