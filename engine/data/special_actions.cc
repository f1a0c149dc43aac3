#include "engine/data/special_actions.h"

#include "engine/boot/boot_launch.h"
#include "engine/boot/driver_health.h"
#include "engine/boot/legacy_groups.h"
#include "engine/data/exit_actions.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/special_controls.h"
#include "engine/post/post_state.h"
#include "engine/security/drive_security_page.h"
#include "engine/textui/default_boxes.h"
#include "engine/textui/text_screen.h"
#include "platform/support/text.h"
#include "platform/uefi/text_output.h"

namespace foyer {
namespace {

// Gives the console to what `boot` starts. A pending reset or a hold on booting stops it, which is no
// failure.
Status BootFromTextMode(const TextModeActions& application, const std::function<Status()>& boot) {
  if (SetupResetFlag) {
    application.run(FrontEndAction::kSaveAndReset);
    return Status::kSuccess;
  }
  if (BootFlowHold) return Status::kSuccess;

  SavedTextScreen screen = SaveTextScreen();
  if (uefi::SimpleTextOutputProtocol* console = System().con_out) {
    IgnoreStatus(console->Reset(console, false));
    IgnoreStatus(console->SetAttribute(console, attribute::kWhite));
    IgnoreStatus(console->ClearScreen(console));
  }
  const Status status = boot();
  application.restore_layout();
  RestoreTextScreen(std::move(screen));
  return status;
}

}  // namespace

void SelectSpecialTarget(SetupControlRecord& control, SpecialActionKind kind, uint16_t parameter) {
  switch (kind) {
    case SpecialActionKind::kDriverEntries:
      IgnoreStatus(NotifyControlChanged(control.hii_handle, parameter, 0));
      break;
    case SpecialActionKind::kLegacyGroups:
      SelectLegacyGroup(parameter);
      PublishLegacyGroupSize();
      break;
    case SpecialActionKind::kDrives:
      SelectHddSecurityDrive(parameter);
      break;
    case SpecialActionKind::kHealthDrivers:
      IgnoreStatus(RebuildDriverHealthList(parameter));
      break;
    case SpecialActionKind::kHealthControllers:
      DriverHealthAction(control, parameter);
      break;
    default:
      break;
  }
}

Status BootSpecialAction(const SpecialActionRecord& action) {
  Status status = action.flags.boot_firmware_file ? BootFvFile(action.guid) : Status::kNotFound;
  if (!action.flags.boot_path) return status;
  for (const std::u16string_view path : Split(action.paths, u'|')) {
    if (Failed(status)) status = BootFilePathOnAnyFs(path);
  }
  return status;
}

bool SpecialControlAction(SetupControlRecord& control, const TextModeActions& application) {
  const std::optional<SpecialCondition> special = FindConditionQuestion(control);
  if (!special) return false;
  const SpecialActionRecord& action = *special->action;

  if (!action.flags.by_kind) {
    if (!action.flags.boot_firmware_file && !action.flags.boot_path) return false;
    if (Succeeded(BootFromTextMode(application, [&] { return BootSpecialAction(action); }))) return true;
    ShowMessageBoxRecord(kShellLaunchWarningBox, MessageBoxType::kOk);
    return false;
  }
  switch (const SpecialActionKind kind{action.kind}) {
    case SpecialActionKind::kBootList:
      IgnoreStatus(BootFromTextMode(
          application, [&] { return BootByListPosition(special->parameter, BootListOrder::kCachedOrder); }));
      return true;
    case SpecialActionKind::kFrontEndAction:
      application.run(FrontEndAction(special->parameter));
      return true;
    default:
      SelectSpecialTarget(control, kind, special->parameter);
      return false;
  }
}

}  // namespace foyer
