// The questions that save, discard, load or leave, and the keys that ask them.
#pragma once

#include "engine/data/setup_tables.h"
#include "frontend/bridge/page_def.h"
#include "platform/setup/special_actions.h"

namespace foyer {

void ConfirmSaveAndExit();
void ConfirmExitWithoutSaving();
void ConfirmSaveSetupValues();
void ConfirmLoadPreviousValues();
void ConfirmLoadOptimizedDefaults();
void ConfirmSaveUserDefaults();
void ConfirmRestoreUserDefaults();
void ConfirmResetWithoutSaving();
// Without the list of changes: for a boot that cannot start until the machine was reset.
void ConfirmSaveAndReset();
// Ok drops the edits and ends on the Start page.
void ConfirmLeaveToStartPage();

// For the popups of the Start page, which Ok returns to. The first writes PendingBootOrder.
void ConfirmWriteBootOrder(Action cancel);
void ConfirmReturnToStartPage(Action cancel);

// Ok empties the stored password.
void ConfirmClearPassword(SharedControl control, Action cancel);

// Opens the question that a control of the board's forms asks for. An unknown code does nothing.
void RunFrontEndAction(FrontEndAction action);

enum class AfterSave : bool { kLeave, kReset };
// `store_more` writes what else goes with the save. Nothing is written when a no-submit condition refuses:
// then the main page is shown.
void SaveAndQuit(AfterSave after, const Action& store_more = {});

void ShowGeneralHelp();
void OnEscapeKey();
void OnPreviousValuesKey();
void OnDefaultsKey();
void OnSaveKey();

}  // namespace foyer
