#include "frontend/dialogs/boot_menu.h"

#include "frontend/dialogs/dialog_frame.h"
#include "frontend/dialogs/message_box.h"
#include "frontend/features/boot_entries.h"
#include "strings/popups.h"

namespace foyer {

void ShowBootMenu() {
  const std::vector<BootEntry> entries = ListBootEntries(BootEntryFilter::kEnabled);
  if (entries.empty()) {
    ShowMessageBox(str::kBootMenuTitle, str::kNoBootableDevice);
    return;
  }
  const auto boot = [entries](size_t row) {
    BootEntryFromSetup(entries[row].position);
    ReturnToMainPage();
  };
  ShowPageNode(Dialog({.title = str::kBootMenuTitle,
                       .body = {DialogList(NamesOf(entries), boot)},
                       .buttons = {CancelButton()}}));
}

}  // namespace foyer
