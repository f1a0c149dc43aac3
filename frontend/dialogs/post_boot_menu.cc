#include "frontend/dialogs/post_boot_menu.h"

#include "engine/boot/boot_menu.h"
#include "engine/core/hook_table.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/post_state.h"
#include "frontend/bridge/pointer_adapter.h"
#include "frontend/dialogs/selection_popup.h"
#include "frontend/features/boot_entries.h"
#include "strings/dialogs.h"

namespace foyer {
namespace {

// Esc leaves the choice at the first entry.
void ShowBootDevicePopup() {
  const std::vector<BootEntry> entries = ListBootEntries(BootEntryFilter::kEnabled);
  std::vector<std::u16string> names = NamesOf(entries);
  names.push_back(EngineText(str::kEnterSetup));

  BootMenuChoice = 0;
  const std::optional<size_t> row =
      PopupSelectOne(str::kSelectBootDevice, str::kBootMenuHelp, std::move(names));
  if (row == entries.size()) {
    EnterSetupFlag = true;
  } else if (row) {
    BootMenuChoice = entries[*row].position;
  }
}

}  // namespace

void RunPostBootMenu() {
  ShowBootDevicePopup();
  DrawOneFrame();  // The popup is not to stay behind what the booted program prints.
  IgnoreStatus(BootFromSetup([] {
    RunBootMenuChoiceHook();
    return Status::kSuccess;
  }));
}

}  // namespace foyer
