#include "frontend/dialogs/change_log_dialogs.h"

#include "engine/forms/hii_strings.h"
#include "frontend/dialogs/confirm_actions.h"
#include "frontend/dialogs/dialog_frame.h"
#include "frontend/features/change_log.h"
#include "frontend/features/favourites.h"
#include "frontend/pages/easy_mode.h"
#include "strings/dialogs.h"
#include "strings/text_boxes.h"

namespace foyer {
namespace {

constexpr int kLogWidth = 600;

PageDef ChangeList(std::vector<std::u16string> lines) {
  if (lines.empty()) lines = {EngineText(str::kNoChanges)};
  return DialogList(std::move(lines));
}

}  // namespace

void OpenSaveAndResetDialog() {
  CommitPendingEdit();
  VyStoreChoices();  // So that the list holds them.
  NodeRef ok;
  const SharedNode dialog = Dialog({
      .title = str::kSaveAndReset,
      .text = str::kSaveAndResetQuestion,
      .body = {ChangeList(CollectChangeLog())},
      .buttons = {OkButton([] { SaveAndQuit(AfterSave::kReset, StoreFavourites); }).Keep(ok), CancelButton()},
      .width = kLogWidth,
  });
  ShowPageNode(dialog, ok);
}

void OpenLastModifiedDialog() {
  NodeRef cancel;
  const SharedNode dialog = Dialog({
      .title = str::kLastModifiedTitle,
      .text = str::kLastModifiedHelp,
      .body = {ChangeList(ReadStoredChangeLog())},
      .buttons = {CancelButton().Keep(cancel)},
      .width = kLogWidth,
  });
  ShowPageNode(dialog, cancel);
}

}  // namespace foyer
