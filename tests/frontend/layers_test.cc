// Esc closes what lies on top of a page, and only that: each kind of panel, popup and dialog.
#include "frontend/bridge/page_switching.h"
#include "frontend/dialogs/edit_dialog.h"
#include "platform/support/services.h"
#include "tests/frontend/easy_test.h"
#include "tests/sim/volume.h"

namespace foyer::sim {
namespace {

// The page that a layer lies over.
enum class Beneath {
  kAdvancedMode,
  kEasyMode,
  kFanPage,
  kFavouritesPage,
  // Itself a dialog, so a layer over it is the second one, and Esc must leave the first open.
  kEditDialog,
  kProfilePage,
  kUpdatePage
};

// How the layer is opened: with Tab to a text and Enter, with a key, or with a click on a text.
enum class Opening { kTabTo, kKey, kClick };

// One way to open one layer over one page. Only the field that the opening uses is filled, and the
// other stays empty.
struct LayerCase {
  // Ends the test's name, so it must be unique and hold only letters, digits and underscores.
  const char* name;
  Beneath beneath;
  Opening opening;
  std::u16string_view text;   // For kTabTo and kClick.
  Key key;                    // For kKey.
  // Must not occur on the page beneath, since the test expects it to be gone once the layer is
  // closed.
  std::u16string_view shown;  // By the layer alone.
};

class Layers : public EasyTest, public testing::WithParamInterface<LayerCase> {
 protected:
  // Brings up the page that the layer will cover. The advanced mode has no branch of its own,
  // because it is what EnterSetup already shows.
  void OpenBeneath(Beneath beneath) {
    machine.EnterSetup();
    // A fixed date gives the header's clock a text that kClock can name, and ten in the morning
    // leaves no midnight near enough to change it during the test.
    const uefi::Time leap_day{.year = 2028, .month = 2, .day = 29, .hour = 10};
    EXPECT_EQ(Runtime().SetTime(&leap_day), Status::kSuccess);
    // Gives the clock time to show the new date before any other page opens.
    machine.Wait(1s);
    if (beneath == Beneath::kEasyMode) machine.Press(Key::kF7);
    if (beneath == Beneath::kFanPage) machine.Press(Key::kF6);
    if (beneath == Beneath::kFavouritesPage) machine.Press(Key::kF3);
    // The text "pre" is what the on-screen keyboard's case clicks on.
    if (beneath == Beneath::kEditDialog) machine.Run([] { AskForText(u"Name", u"", u"pre", 20); });
    if (beneath == Beneath::kProfilePage) {
      // Plugged in before the page opens, and a member so that it stays until the test ends. The
      // other pages do without it.
      stick.emplace(Volume::Options{.bus = Volume::Bus::kUsb});
      machine.Open(u"Settings Profiles");
    }
    if (beneath == Beneath::kUpdatePage) {
      machine.Open(u"Update Firmware");
      machine.Click(u"via Storage");
      machine.Click(u"Next");
    }
  }

  void OpenLayer(const LayerCase& layer) {
    if (layer.opening == Opening::kKey) return machine.Press(layer.key);
    if (layer.opening == Opening::kClick) return machine.Click(layer.text);
    // Presses nothing if the text already has the focus, and gives up after kMostTabs. The
    // assertion then returns before Enter could open something else.
    for (int step = 0; step < kMostTabs && machine.FocusedText() != layer.text; ++step)
      machine.Press(Key::kTab);
    ASSERT_EQ(machine.FocusedText(), layer.text);
    machine.Press(Key::kEnter);
  }

  static constexpr int kMostTabs = 40;
  std::optional<Volume> stick;
};

// The header's clock, which shows the date of OpenBeneath first.
constexpr std::u16string_view kClock = u"02/29/2028";
constexpr std::u16string_view kFaqText = u"Search for more answers in the FAQ page.";
constexpr std::u16string_view kDateAndTime = u"System Date & Time setting";

// Several layers appear over more than one page, because the page beneath may handle Esc
// differently while the layer is the same.
const LayerCase kLayers[] = {
    {"FaqPanelOverTheAdvancedMode", Beneath::kAdvancedMode, Opening::kTabTo, u"Search on FAQ", {}, kFaqText},
    {"FaqPanelOverTheEasyMode", Beneath::kEasyMode, Opening::kTabTo, u"Search on FAQ", {}, kFaqText},
    {"DateAndTimeOverTheFanPage", Beneath::kFanPage, Opening::kTabTo, kClock, {}, kDateAndTime},
    {"DateAndTimeOverTheFavouritesPage", Beneath::kFavouritesPage, Opening::kTabTo, kClock, {}, kDateAndTime},
    {"DateAndTimeOverTheEasyMode", Beneath::kEasyMode, Opening::kTabTo, kClock, {}, kDateAndTime},
    {"DateAndTimeOverTheAdvancedMode", Beneath::kAdvancedMode, Opening::kTabTo, kClock, {}, kDateAndTime},
    {"LanguageListOverTheAdvancedMode", Beneath::kAdvancedMode, Opening::kTabTo, u"English", {}, u"Español"},
    {"LanguageListOverTheEasyMode", Beneath::kEasyMode, Opening::kTabTo, u"English", {}, u"Español"},
    {"HotKeysOverTheAdvancedMode", Beneath::kAdvancedMode, Opening::kTabTo, u"Hot Keys", {}, u"General Help"},
    {"LastModifiedOverTheAdvancedMode",
     Beneath::kAdvancedMode,
     Opening::kTabTo,
     u"Last Modified",
     {},
     u"Show the items that you last modified and saved."},
    {"SaveAndResetOverTheEasyMode",
     Beneath::kEasyMode,
     Opening::kKey,
     {},
     Key::kF10,
     u"Save configuration and reset?"},
    {"MessageBoxOverTheFanPage", Beneath::kFanPage, Opening::kKey, {}, Key::kF12, u"Screen Capture Failed"},
    {"MessageBoxOverTheFavouritesPage",
     Beneath::kFavouritesPage,
     Opening::kKey,
     {},
     Key::kF12,
     u"Screen Capture Failed"},
    {"ExitQuestionOverTheProfilePage",
     Beneath::kProfilePage,
     Opening::kKey,
     {},
     Key::kEscape,
     u"Do you want to exit O.C. Profile?"},
    {"DateAndTimeOverTheProfilePage", Beneath::kProfilePage, Opening::kTabTo, kClock, {}, kDateAndTime},
    {"LeaveQuestionOverTheUpdatePage",
     Beneath::kUpdatePage,
     Opening::kKey,
     {},
     Key::kEscape,
     u"Do you want to leave VY Flash 3?"},
    {"DateAndTimeOverTheUpdatePage", Beneath::kUpdatePage, Opening::kTabTo, kClock, {}, kDateAndTime},
    {"OnScreenKeyboardOverAnEditDialog",
     Beneath::kEditDialog,
     Opening::kClick,
     u"pre",
     {},
     u"On-Screen Keyboard"},
};

TEST_P(Layers, EscClosesTheTopLayerAlone) {
  OpenBeneath(GetParam().beneath);
  // Taken once the page is up and before the layer opens. Comparing nodes later shows that the
  // very same page is back, where comparing texts would also accept one that was built again.
  const SharedNode page = LastShownNode();
  OpenLayer(GetParam());
  // Without this, a layer that never opened would pass the checks below, as its text would be
  // hidden anyway.
  ASSERT_TRUE(machine.Shows(GetParam().shown)) << machine.DescribeScreen();

  machine.Press(Key::kEscape);
  EXPECT_HIDES(GetParam().shown);
  EXPECT_EQ(LastShownNode(), page) << machine.DescribeScreen();
  // This question would show that the same Esc went on to the setup beneath.
  EXPECT_HIDES(u"Quit without saving?");
}

// The case's name replaces its index in the test's name, as in "FaqPanelOverTheEasyMode", so a
// failure names its layer and page.
INSTANTIATE_TEST_SUITE_P(Each, Layers, testing::ValuesIn(kLayers),
                         [](const testing::TestParamInfo<LayerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace foyer::sim
