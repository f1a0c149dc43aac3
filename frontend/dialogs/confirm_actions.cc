#include "frontend/dialogs/confirm_actions.h"

#include "engine/core/hook_table.h"
#include "engine/data/exit_actions.h"
#include "engine/data/user_defaults.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/controls.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/security/drive_security_page.h"
#include "frontend/bridge/front_end_start.h"
#include "frontend/bridge/update_calls.h"
#include "frontend/dialogs/change_log_dialogs.h"
#include "frontend/dialogs/confirm_box.h"
#include "frontend/dialogs/key_help.h"
#include "frontend/features/change_log.h"
#include "frontend/features/pending_boot_order.h"
#include "frontend/features/performance_profile.h"
#include "frontend/pages/advanced_mode.h"
#include "frontend/pages/easy_mode.h"
#include "frontend/pages/start_page.h"

namespace foyer {
namespace {

bool IsSettingsPageShown() { return IsAdvancedModeShown() || IsVyModeShown(); }

void QuitSetup() { GetApplication().main_quit = true; }

// After many values changed at once.
void ReturnWithNewValues() {
  ReturnToMainPage();
  RefreshFixedPages();
}

// A reset that an earlier save asked for stays.
void DiscardChanges() {
  if (!SetupSavedFlag) SetupResetFlag = false;
  LoadPreviousValues();
  FollowLanguageVariable();
  SetupSavedFlag = false;
}

void LoadOptimizedDefaults() {
  RunLoadDefaultsRequestHook(StandardDefaults ? &*StandardDefaults : nullptr, nullptr);
  RememberPerformanceProfile();
  VyShowDefaults();
  ReturnWithNewValues();
}

void ClearPassword(const SetupControlRecord& control) {
  const Bytes zeros(IfrGetQuestionWidth(control.opcode));
  SnapshotNewValue(control, zeros);
  SnapshotOldValue(&control);
  IgnoreStatus(WriteControlValue(control, zeros));
  RefreshHddSecurityPage();
  if (control.flags.interactive) IgnoreStatus(CallControlCallback(control, ControlEvent::kChanging));
  ReturnWithNewValues();
}

// Every save leaves what it changed for Last Modified.
bool SaveAndLog() {
  const std::vector<LoggedChange> changes = CollectChanges();
  if (!SaveChangesWithoutPrompt()) return false;
  StoreChangeLog(KeptChanges(changes));
  return true;
}

}  // namespace

void SaveAndQuit(AfterSave after, const Action& store_more) {
  if (CheckNoSubmitIf()) return ReturnToMainPage();
  if (store_more) store_more();
  SaveStartPageOrder();
  VyStoreChoices();
  if (!SaveAndLog()) return ReturnToMainPage();
  if (after == AfterSave::kReset) SetupResetFlag = true;
  QuitSetup();
}

void ConfirmSaveAndExit() {
  ShowConfirmBox(kSaveAndExitBox, [] { SaveAndQuit(AfterSave::kLeave); });
}

void ConfirmSaveAndReset() {
  ShowConfirmBox(kSaveAndResetBox, [] { SaveAndQuit(AfterSave::kReset); });
}

void ConfirmExitWithoutSaving() {
  ShowConfirmBox(kExitWithoutSavingBox, [] {
    DiscardChanges();
    QuitSetup();
  });
}

void ConfirmLeaveToStartPage() {
  ShowConfirmBox(kExitWithoutSavingBox, [] {
    DiscardChanges();
    StopSetupFrontEnd();
    ShowStartPage();
  });
}

void ConfirmSaveSetupValues() {
  ShowConfirmBox(kSaveValuesBox, [] {
    if (SaveAndLog()) SetupSavedFlag = true;
    ReturnWithNewValues();
  });
}

void ConfirmLoadPreviousValues() {
  ShowConfirmBox(kLoadPreviousValuesBox, [] {
    LoadPreviousValues();
    FollowLanguageVariable();
    ReturnWithNewValues();
  });
}

void ConfirmLoadOptimizedDefaults() { ShowConfirmBox(kLoadOptimizedDefaultsBox, LoadOptimizedDefaults); }

void ConfirmSaveUserDefaults() {
  ShowConfirmBox(kSaveUserDefaultsBox, [] {
    IgnoreStatus(SaveVarSnapshot());
    ReturnToMainPage();
  });
}

void ConfirmRestoreUserDefaults() {
  ShowConfirmBox(kRestoreUserDefaultsBox, [] {
    RestoreVarSnapshot();
    ReturnWithNewValues();
  });
}

void ConfirmResetWithoutSaving() {
  ShowConfirmBox(kResetWithoutSavingBox, [] {
    SetupResetFlag = true;
    SetupSavedFlag = false;
    QuitSetup();
  });
}

void ConfirmWriteBootOrder(Action cancel) {
  const Action write = [] {
    WritePendingBootOrder();
    ShowStartPage();
  };
  ShowConfirmBox(kSaveAndExitBox, write, std::move(cancel));
}

void ConfirmReturnToStartPage(Action cancel) {
  ShowConfirmBox(kSaveAndExitBox, ShowStartPage, std::move(cancel));
}

void ConfirmClearPassword(SharedControl control, Action cancel) {
  ShowConfirmBox(
      kClearOldPasswordBox, [control = std::move(control)] { ClearPassword(*control); }, std::move(cancel));
}

void RunFrontEndAction(FrontEndAction action) {
  using enum FrontEndAction;
  static constexpr std::pair<FrontEndAction, void (*)()> kConfirmActionTable[] = {
      {kUpdateFirmware, EnterVyFlash},
      {kSaveAndExit, ConfirmSaveAndExit},
      {kExitWithoutSaving, ConfirmExitWithoutSaving},
      {kSaveAndReset, OpenSaveAndResetDialog},
      {kResetWithoutSaving, ConfirmResetWithoutSaving},
      {kSave, ConfirmSaveSetupValues},
      {kLoadPreviousValues, ConfirmLoadPreviousValues},
      {kLoadDefaults, ConfirmLoadOptimizedDefaults},
      {kSaveUserDefaults, ConfirmSaveUserDefaults},
      {kRestoreUserDefaults, ConfirmRestoreUserDefaults},
  };
  for (const auto& [code, open] : kConfirmActionTable) {
    if (code == action) open();
  }
}

void ShowGeneralHelp() {
  if (IsAdvancedModeShown()) ShowKeyHelp();
}

void OnEscapeKey() { IsAdvancedModeShown() ? ConfirmLeaveToStartPage() : ReturnToMainPage(); }

void OnPreviousValuesKey() {
  if (IsAdvancedModeShown()) ConfirmLoadPreviousValues();
}

void OnDefaultsKey() {
  if (IsSettingsPageShown()) ConfirmLoadOptimizedDefaults();
}

void OnSaveKey() {
  VyWriteBackBootOrder();
  if (IsSettingsPageShown()) OpenSaveAndResetDialog();
}

}  // namespace foyer
