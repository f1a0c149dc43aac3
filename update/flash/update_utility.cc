#include "update/flash/update_utility.h"

#include "engine/post/post_state.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/bridge/update_calls.h"
#include "frontend/dialogs/message_box.h"
#include "platform/setup/boot_flow.h"
#include "platform/support/hob_list.h"
#include "strings/update.h"
#include "update/flash/capsule.h"
#include "update/flash/method_page.h"
#include "update/flash/storage_page.h"

namespace foyer {
namespace {

struct PageBeforeUpdate {
  SharedNode page;  // It remembers its own focus.
};

}  // namespace

void EnterVyFlash() {
  SharedNode& before = PerEntry<PageBeforeUpdate>().page;
  if (!before) before = MainPage();
  OpenStoragePage();
  FlashOnCapsuleBoot();
  if (!IsUpdateBoot()) ShowUpdateMethodPage();
  UpdateRequested = false;
  // The boot flow cleared the record when it took the request; this is for a record that came later.
  IgnoreStatus(WriteEnterVyUpdateVariable(0));
}

void ConfirmLeaveVyFlash() {
  if (ShowMessageBox(str::kUpdateBoxTitle, str::kLeaveUpdate, MessageBoxType::kYesNo) != kFirstButton) return;
  if (IsUpdateBoot()) {
    EndNetConnection();
    ResetSystem(uefi::ResetType::kCold);
  }
  ShowAsMainPage(std::exchange(PerEntry<PageBeforeUpdate>().page, nullptr));
}

}  // namespace foyer
