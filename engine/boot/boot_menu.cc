#include "engine/boot/boot_menu.h"

#include "engine/boot/boot_launch.h"
#include "engine/data/variable_cache.h"
#include "engine/post/post_state.h"
#include "engine/post/setup_entry.h"
#include "engine/textui/text_screen.h"
#include "platform/setup/boot_variables.h"

namespace foyer {

Status BuildBootMenuList() {
  PrepareEnterSetup();
  const uint16_t count = CountBootListEntries();
  IgnoreStatus(ReplaceVariable(kBootNowCountVariable, uefi::kVariableBootService, AsBytes(count)));
  TRY(BuildVariableCache());
  TextColumns = kMaxTextColumns;
  TextRows = kMaxTextRows;

  BootMenuList.clear();
  for (size_t position = 0; position < count; ++position) {
    BootMenuList.push_back(GetBootListEntryName(position, BootListOrder::kCachedOrder));
  }
  return Status::kSuccess;
}

void BootMenuSelection() {
  constexpr BootListOrder kOrder = BootListOrder::kCachedOrder;
  if (EnterSetupFlag) return;
  const size_t choice = BootMenuChoice;
  IgnoreStatus(BootByListPosition(choice, kOrder));
  for (size_t position = 0; position < CountBootListEntries(); ++position) {
    if (position != choice && !IsBootEntryDisabled(position, kOrder, DisabledTest::kStored)) {
      IgnoreStatus(BootByListPosition(position, kOrder));
    }
  }
}

void MarkBbsPopupCalled() {
  // Refused only by a full store: the choice is booted all the same.
  IgnoreStatus(
      ReplaceVariable(kBbsPopupCalledVariable, uefi::kVariableBootService, AsBytes(kBootMenuChoiceMade)));
  BootMenuSelection();
}

}  // namespace foyer
