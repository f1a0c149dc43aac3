#include "frontend/bridge/front_end_start.h"

#include "engine/core/hook_table.h"
#include "engine/data/allowed_values.h"
#include "engine/data/default_sets.h"
#include "engine/data/variable_cache.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/hooks/secure_boot_status.h"
#include "engine/post/post_state.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/graphical_setup.h"
#include "frontend/bridge/on_screen_keyboard.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/features/board_info.h"
#include "frontend/features/favourites.h"
#include "frontend/pages/advanced_mode.h"
#include "frontend/pages/advanced_navigation.h"
#include "frontend/pages/easy_mode.h"
#include "platform/support/text.h"
#include "toolkit/runtime/desktop.h"

namespace foyer {
namespace {

Status BuildCaches() {
  TRY(LoadDefaultSets());
  // A variable that is not stored yet, as another driver's may be, starts from its defaults.
  TRY(BuildVariableCache(&*StandardDefaults));
  CallAllInteractiveControls(ControlEvent::kRetrieve);
  return Status::kSuccess;
}

Status PrepareEngine() {
  EnterSetupFlag = false;
  PrepareEnterSetupOnScreen();
  TRY(ParseAllForms());
  CallAllInteractiveControls(ControlEvent::kFormOpen);
  const Status caches = BuildCaches();
  FreeVarCacheSnapshot();
  TRY(caches);
  // What ran since the platform started, an operating system's tool say, may have enrolled keys.
  SyncSecureBootVariables();

  RunAdjustPageTreeHook();
  RunSetupDataReadyHook();
  if (const std::optional<VariableIndex> request = FindVariableById(kResetRequestVarstoreId))
    IgnoreStatus(VarCacheWrite(*request, 0, AsBytes(uint16_t{0})));
  // A stored value that no question takes is then a pending change like any other, which the log lists.
  ReplaceDisallowedValues();
  return Status::kSuccess;
}

// Another driver's forms have no main page.
std::optional<PageIndex> FirstPage() {
  if (const SetupPageRecord* main = FindFormById(BoardForm::kMain)) return main->index;
  const std::vector<PageIndex> tabs = MenuTabPages();
  return tabs.empty() ? std::nullopt : std::optional(tabs.front());
}

}  // namespace

bool StartSetupFrontEnd() {
  if (!AdvancedRoot()) {
    if (Failed(PrepareEngine())) return false;
    InitBoardInfo();
    LoadFavourites();
    BuildAdvancedPages();
  }
  const std::optional<PageIndex> first = FirstPage();
  if (!first) return false;
  ShowAdvancedMode();
  OpenMenuTab(*first);
  if (LiveSetupByte(SetupByte::kStartInEasyMode) != 0) EnterVyMode();
  return true;
}

void StopSetupFrontEnd() {
  OskPutAway();
  FollowLanguageVariable();
}

void SelectLanguage(size_t index) {
  IgnoreStatus(VarCacheWrite(VariableIndex::kLanguage, 0, AsBytes(static_cast<uint16_t>(index))));
  FollowLanguageVariable();
}

void FollowLanguageVariable() {
  if (!ShowTextsInLiveLanguage()) return;
  if (const CDesktop* desktop = GetDesktopObject())
    desktop->screen_root().BroadcastEvent(ViewEventCode::kLanguageChanged);
  RefreshFixedPages();
}

// The pages that are out of sight are refreshed when they are shown.
void RefreshFixedPages() {
  RebuildCurrentPage();
  RefreshShownPages();
}

}  // namespace foyer
