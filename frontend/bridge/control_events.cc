#include "frontend/bridge/control_events.h"

#include <algorithm>

#include "engine/boot/boot_launch.h"
#include "engine/data/exit_actions.h"
#include "engine/data/special_actions.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/controls.h"
#include "engine/forms/special_controls.h"
#include "engine/post/post_state.h"
#include "frontend/bridge/control_values.h"
#include "frontend/bridge/front_end_start.h"
#include "frontend/bridge/pointer_adapter.h"
#include "frontend/dialogs/confirm_actions.h"
#include "frontend/dialogs/confirm_box.h"
#include "frontend/dialogs/password_dialog.h"
#include "frontend/pages/advanced_navigation.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer {
namespace {

// A driver's callback may have put a text-mode box on the screen.
void RepaintAfterDriver(const SetupControlRecord& control) {
  if (control.flags.interactive) GetScreenManager().InvalidateAll();
}

Status ChooseOption(const SetupControlRecord& control, size_t index) {
  TRY(EditOption(control, index));
  if (control.variable == VariableIndex::kLanguage) {
    SelectLanguage(index);
  } else if (IsDeletionList(control) && index != 0) {
    RebuildCurrentPage();
  }
  return Status::kSuccess;
}

Status EditValue(const SetupControlRecord& control, const Value& value) {
  if (value.text()) return EditString(control, *value.text());
  if (!value.number()) return Status::kInvalidParameter;
  return control.kind == ControlKind::kOneOf ? ChooseOption(control, *value.number())
                                             : EditNumber(control, *value.number());
}

void FollowReference(SetupControlRecord& control) {
  const bool handled = ActivateRefControl(control);
  if (control.target_page == kNoPage) {
    if (!handled) RebuildCurrentPage();  // A repair, for one, changes the lines of its page.
    return;
  }
  SnapshotOldValue(nullptr);
  const Status answer = AskDriver(control);
  RepaintAfterDriver(control);
  if (Failed(answer)) return RefreshCurrentPage();
  if (control.flags.interactive || !handled) ShowAdvancedPage(control.target_page, PageStep::kForward);
}

void RunAction(const SetupControlRecord& control) {
  RunActionControl(control);
  RepaintAfterDriver(control);
  RefreshCurrentPage();
}

// Nothing may start with settings that are waiting for a reset.
Status BootUnlessResetPending(const std::function<Status()>& boot) {
  if (SetupResetFlag) {
    ConfirmSaveAndReset();
    return Status::kSuccess;
  }
  if (BootFlowHold) return Status::kSuccess;
  const Status status = BootFromSetup(boot);
  RefreshCurrentPage();
  return status;
}

}  // namespace

void OnControlEdited(const SetupControlRecord& control, const Value& value) {
  if (value.time()) {
    IgnoreStatus(EditDateOrTime(control, *value.time()));
  } else {
    IgnoreStatus(EditValue(control, value));
  }
  RepaintAfterDriver(control);
}

void OnControlActivated(const SharedControl& control) {
  switch (control->kind) {
    case ControlKind::kReference:
      return FollowReference(*control);
    case ControlKind::kAction:
      return RunAction(*control);
    case ControlKind::kPassword:
      return ShowPasswordDialog(control);
    default:
      return;
  }
}

bool ActivateRefControl(SetupControlRecord& control) {
  const std::optional<SpecialCondition> special = FindConditionQuestion(control);
  if (!special) return false;
  const SpecialActionRecord& action = *special->action;
  const uint16_t parameter = special->parameter;

  if (!action.flags.by_kind) {
    if (!action.flags.boot_firmware_file && !action.flags.boot_path) return false;
    if (Failed(BootUnlessResetPending([&] { return BootSpecialAction(action); })))
      ShowNoticeBox(kShellLaunchWarningBox);
    return true;
  }
  switch (const auto kind = static_cast<SpecialActionKind>(action.kind)) {
    case SpecialActionKind::kBootList:
      if (Failed(BootUnlessResetPending(
              [&] { return BootByListPosition(parameter, BootListOrder::kCachedOrder); })))
        ShowNoticeBox(kShellLaunchWarningBox);
      return true;
    case SpecialActionKind::kFrontEndAction:
      RunFrontEndAction(static_cast<FrontEndAction>(parameter));
      return true;
    default:
      SelectSpecialTarget(control, kind, parameter);
      return false;
  }
}

}  // namespace foyer
