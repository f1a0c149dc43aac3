// The boot menu as a popup list of the POST manager.
#include "engine/boot/boot_list.h"
#include "engine/boot/boot_menu.h"
#include "engine/core/hook_table.h"
#include "engine/data/option_lists.h"
#include "engine/post/boot_flow_codes.h"
#include "engine/post/post_manager.h"
#include "engine/post/post_state.h"
#include "engine/textui/text_screen.h"
#include "strings/dialogs.h"

namespace foyer {

void RunPopupBootMenu() {
  constexpr BootListOrder kOrder = BootListOrder::kCachedOrder;
  ClearTextScreen();
  const size_t entry_count = CountBootListEntries();
  std::vector<PopupListItem> items;
  for (size_t position = 0; position < entry_count; ++position) {
    const std::optional<std::u16string> name = GetBootListEntryName(position, kOrder);
    const bool usable = name && !IsBootEntryDisabled(position, kOrder, DisabledTest::kCachedOrder);
    items.push_back({.token = name ? NameToken(*name) : PopupListItem::kHidden,
                     .state = usable ? PopupItemState::kNormal : PopupItemState::kDisabled});
  }
  items.push_back({.token = str::kEnterSetup});

  uint16_t selected = 0;
  const Status status = PostManager.ShowPopupList(nullptr, str::kSelectBootDevice, str::kBootMenuHelp,
                                                  items.data(), items.size(), &selected);
  if (status == Status::kAborted) {
    RunBeforeDefaultBootHook();
  } else if (Succeeded(status) && selected == entry_count) {
    EnterSetupFlag = true;
  } else if (Succeeded(status)) {
    BootMenuChoice = selected;
  }
  // The boot flow took the code from the record when it ran it: the record holds none already.
  IgnoreStatus(ClearBootFlowCode());
}

}  // namespace foyer
