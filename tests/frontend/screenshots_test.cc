// Draws every page and dialog of the advanced mode in every language, and checks that their texts fit.
#include "engine/core/front_end.h"
#include "engine/forms/controls.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/languages.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/dialogs/boot_menu.h"
#include "frontend/dialogs/change_log_dialogs.h"
#include "frontend/dialogs/confirm_actions.h"
#include "frontend/dialogs/date_time_popup.h"
#include "frontend/dialogs/language_popup.h"
#include "frontend/dialogs/password_dialog.h"
#include "frontend/dialogs/progress_box.h"
#include "frontend/pages/advanced_navigation.h"
#include "frontend/pages/boot_pages.h"
#include "frontend/pages/start_page.h"
#include "strings/update.h"
#include "tests/frontend/setup_test.h"
#include "tests/frontend/text_fit.h"

namespace foyer::sim {
namespace {

class Screenshots : public SetupTest, public testing::WithParamInterface<std::string> {
 protected:
  Screenshots() {
    AddBootOptions({{.description = u"Operating System"}, {.description = u"Rescue Stick"}});
    machine.SetVariable(kPlatformLangVariable, ElementBytes(GetParam() + '\0'));
  }

  void Take(const std::string& name) {
    machine.Wait(150ms);
    machine.Screenshot(name + "." + GetParam());
    EXPECT_EQ(FindTextFaults(), "") << name;
  }
};

TEST_P(Screenshots, AdvancedPages) {
  machine.EnterSetup();
  for (const SetupPageRecord& page : Tables().pages) {
    if (!IsPageShown(page)) continue;
    const std::string name = "form_" + std::to_string(page.form_id);
    OpenMenuTab(PageAncestry(page.index).back());
    ShowAdvancedPage(page.index);
    Take(name);
    // Every row in turn, for its help line.
    for (const CView* previous = nullptr; std::exchange(previous, CurrentFocus()) != CurrentFocus();) {
      machine.Press(Key::kDown);
      EXPECT_EQ(FindTextFaults(), "") << name;
    }
  }
}

void ShowPasswordChange() {
  const std::vector<SharedControl> controls = AllControls();
  const SharedControl control =
      *std::ranges::find(controls, ControlKind::kPassword, &SetupControlRecord::kind);
  EXPECT_EQ(WriteControlValue(*control, AsBytes(u'?')), Status::kSuccess);
  ShowPasswordDialog(control);
}

TEST_P(Screenshots, Dialogs) {
  machine.EnterSetup();
  ShowAdvancedPage(FindFormById(BoardForm::kTweaker)->index);
  for (const Key key : {Key::kPlus, Key::kDown, Key::kPlus, Key::kDown, Key::kPlus}) machine.Press(key);
  const std::pair<const char*, void (*)()> dialogs[] = {
      {"key_help", ShowGeneralHelp},
      {"save_and_reset", OpenSaveAndResetDialog},
      {"last_modified", OpenLastModifiedDialog},
      {"confirm_defaults", ConfirmLoadOptimizedDefaults},
      {"confirm_user_defaults", ConfirmSaveUserDefaults},
      {"download_progress",
       [] {
         ShowProgressBox(ProgressAction::kUpdate, EngineText(str::kNetworkProgressTitle),
                         EngineText(str::kDownloadingFile), 60);
       }},
      {"date_and_time", OpenDateTimePopup},
      {"languages", [] { ShowLanguagePopup({600, 43, 700, 72}); }},
      {"boot_menu", ShowBootMenu},
      {"password", ShowPasswordChange},
      {"start_page", ShowStartPage},
      {"bbs_menu", ShowBbsMenuPage},
      {"boot_order", ShowBootOrderPage},
  };
  for (const auto& [name, show] : dialogs) {
    show();
    Take(name);
  }
}

TEST_P(Screenshots, Favourites) {
  machine.EnterSetup();
  machine.Press(Key::kF3);
  for (const Key key : {Key::kLeft, Key::kDown, Key::kDown, Key::kEnter, Key::kDown, Key::kDown, Key::kRight})
    machine.Press(key);
  Take("favourites");
}

TEST_P(Screenshots, PostBootMenu) {
  machine.PowerOn();
  machine.Press(Key::kF8);
  ASSERT_TRUE(machine.WaitUntil([this] { return machine.Shows(u"Rescue Stick"); }));
  Take("post_boot_menu");
}

INSTANTIATE_TEST_SUITE_P(, Screenshots,
                         testing::Values("en-US", "fr-FR", "zh-cht", "chs", "ja-JP", "de-DE", "es-ES",
                                         "ru-RU", "ko-KR"));

}  // namespace
}  // namespace foyer::sim
