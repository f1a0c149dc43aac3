#include "frontend/bridge/graphical_front_end.h"

#include "frontend/bridge/graphical_setup.h"
#include "frontend/dialogs/confirm_actions.h"
#include "frontend/dialogs/edit_dialog.h"
#include "frontend/pages/advanced_mode.h"
#include "frontend/pages/advanced_navigation.h"
#include "frontend/pages/advanced_pages.h"
#include "frontend/pages/profile_page.h"
#include "toolkit/runtime/desktop.h"

namespace foyer {
namespace {

// The engine also calls drivers, and they ask for things, before the pages exist and after they are gone.
void WithPages(void (*action)()) {
  if (GetDesktopObject() && AdvancedRoot()) action();
}

class Graphical final : public FrontEnd {
  Status RunGraphicalSetup() override { return foyer::RunGraphicalSetup(); }

  void RemovePageNodes(PageIndex page) override { foyer::RemovePageNodes(page); }
  void BuildPageTreeRange(PageIndex first, PageIndex end) override { foyer::BuildPageTreeRange(first, end); }
  void ShowAdvancedPage(PageIndex page) override { foyer::ShowAdvancedPage(page); }
  void RebindPageNodes() override {
    WithPages(RebuildMenuTabs);
    WithPages(RebuildCurrentPage);
  }
  void OnControlRefreshed(const SetupControlRecord&) override { WithPages(RefreshCurrentPage); }

  void FollowFormChange() override { WithPages(foyer::FollowFormChange); }
  void ConfirmSaveAndExit() override { WithPages(foyer::ConfirmSaveAndExit); }
  void ConfirmExitWithoutSaving() override { WithPages(foyer::ConfirmExitWithoutSaving); }
  void ConfirmResetWithoutSaving() override { WithPages(foyer::ConfirmResetWithoutSaving); }

  void ShowEditBox(HiiHandle package, StringId title, StringId prompt, char16_t* text,
                   size_t max_length) override {
    if (GetDesktopObject()) foyer::ShowEditBox(package, title, prompt, text, max_length);
  }
  Status LaunchOcProfile(ProfileCallbackFunction* callback) override {
    return GetDesktopObject() ? ShowOcProfilePage(callback) : Status::kNotReady;
  }
};

}  // namespace

FrontEnd& GraphicalFrontEnd() {
  static Graphical front_end;
  return front_end;
}

}  // namespace foyer
