#include "frontend/dialogs/post_boot_menu.h"

#include "engine/boot/boot_list.h"
#include "engine/boot/boot_menu.h"
#include "engine/core/hook_table.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/post_state.h"
#include "frontend/bridge/pointer_adapter.h"
#include "frontend/dialogs/selection_popup.h"
#include "strings/dialogs.h"

namespace foyer {
namespace {

// Esc leaves the choice at the first entry.
void ShowBootDevicePopup() {
  std::vector<std::u16string> names;
  std::vector<uint16_t> positions;
  for (uint16_t position = 0; position < BootMenuList.size(); ++position) {
    if (!BootMenuList[position] ||
        IsBootEntryDisabled(position, BootListOrder::kCachedOrder, DisabledTest::kStored))
      continue;
    names.push_back(*BootMenuList[position]);
    positions.push_back(position);
  }
  names.push_back(EngineText(str::kEnterSetup));

  BootMenuChoice = 0;
  const std::optional<size_t> row =
      PopupSelectOne(str::kSelectBootDevice, str::kBootMenuHelp, std::move(names));
  if (row == positions.size()) {
    EnterSetupFlag = true;
  } else if (row) {
    BootMenuChoice = positions[*row];
  }
}

}  // namespace

void RunPostBootMenu() {
  ShowBootDevicePopup();
  DrawOneFrame();  // The popup is not to stay behind what the booted program prints.
  BootFromSetup([] {
    RunBootMenuChoiceHook();
    return Status::kSuccess;
  });
}

}  // namespace foyer
