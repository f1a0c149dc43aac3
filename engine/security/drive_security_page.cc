#include "engine/security/drive_security_page.h"

#include "engine/data/variable_cache.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/post_manager.h"
#include "engine/security/drive_list.h"
#include "engine/textui/setup/setup_application.h"
#include "platform/support/scoped_value.h"
#include "strings/security.h"
#include "strings/text_boxes.h"

namespace foyer {
namespace {

size_t selected_drive = 0;

HddPasswordKind KindOf(const SetupControlRecord& control) {
  const bool is_user = control.var_offset == offsetof(DriveSecurityData, user_password);
  return is_user ? HddPasswordKind::kUser : HddPasswordKind::kMaster;
}

Result<DriveSecurityData> CachedDriveData() {
  return ReadAt<DriveSecurityData>(TRY(VarCacheGetCopy(VariableIndex::kDriveSecurity)));
}

}  // namespace

void GetHddSecurityStatus(DriveSecurityData& data, size_t index) {
  selected_drive = index;
  const HddSecurityDevice* drive = GetHddSecurityDevice(index);
  if (!drive) return;
  if (const Result<HddSecurityStatus> status = ReadHddStatus(*drive->protocol)) {
    data.supported = status->supported;
    data.enabled = status->enabled;
    data.locked = status->locked;
    data.frozen = status->frozen;
  }
  HddPasswordStatus passwords{};
  if (Failed(drive->protocol->ReturnPasswordStatus(drive->protocol, &passwords))) return;
  data.user_password_set = passwords.user_set;
  data.master_password_set = passwords.master_set;
  data.show_master = data.locked || drive->unlocked_with_master || !passwords.user_set;
}

void SelectHddSecurityDrive(size_t index) {
  Result<DriveSecurityData> data = CachedDriveData();
  if (!data) return;
  GetHddSecurityStatus(*data, index);
  IgnoreStatus(VarCacheWrite(VariableIndex::kDriveSecurity, 0, AsBytes(*data)));
}

void RefreshHddSecurityPage() {
  SelectHddSecurityDrive(selected_drive);
  if (CurrentApplication) CurrentApplication->MarkPageChanged();
}

std::optional<std::u16string> RefreshHddStatusVariable(size_t index) {
  // The drives are also listed while the page of one is open, and a password must not go to another.
  const ScopedValue keep_selection(selected_drive, selected_drive);
  if (Result<DriveSecurityData> data = ReadVariable<DriveSecurityData>(kIdeSecDevVariable)) {
    GetHddSecurityStatus(*data, index);
    // Refused only by a full store: the drive's page then shows no fresh state.
    IgnoreStatus(ReplaceVariable(kIdeSecDevVariable, uefi::kVariableBootService, AsBytes(*data)));
  }
  const HddSecurityDevice* drive = GetHddSecurityDevice(index);
  return drive ? std::optional(EngineText(drive->display_name)) : std::nullopt;
}

Status HddPasswordCheck(const SetupControlRecord& control, std::optional<std::u16string_view> text) {
  if (control.variable != VariableIndex::kDriveSecurity) return Status::kUnsupported;
  RefreshHddSecurityPage();  // Discarding changes brings back the state of whichever drive was listed last.
  const DriveSecurityData data = TRY(CachedDriveData());
  const HddPasswordKind kind = KindOf(control);
  if (!data.enabled || (kind == HddPasswordKind::kMaster && !data.master_password_set))
    return Status::kUnsupported;
  if (!text) return Status::kSuccess;
  HddSecurityDevice* drive = GetHddSecurityDevice(selected_drive);
  return drive && Succeeded(UnlockHddWithPassword(*text, *drive, kind)) ? Status::kSuccess
                                                                        : Status::kUnsupported;
}

Status HddPasswordSet(const SetupControlRecord& control, std::u16string_view text) {
  if (control.variable != VariableIndex::kDriveSecurity) return Status::kUnsupported;
  HddSecurityDevice* drive = GetHddSecurityDevice(selected_drive);
  if (!drive) {
    uint8_t button = kNoButton;
    IgnoreStatus(PostManager.ShowMessageBox(EngineText(str::kErrorTitle).c_str(),
                                            EngineText(str::kDrivePasswordUnsupported).c_str(),
                                            MessageBoxType::kOk, &button));
  }
  return drive && SetOrClearHddPassword(text, *drive, KindOf(control)) ? Status::kSuccess
                                                                       : Status::kDeviceError;
}

}  // namespace foyer
