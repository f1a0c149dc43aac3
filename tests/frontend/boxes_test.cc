// The boxes that other drivers get from the POST manager while setup runs.
#include <algorithm>

#include "engine/core/front_end.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/post_manager.h"
#include "frontend/bridge/page_def.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/dialogs/date_time_fields.h"
#include "frontend/pages/advanced_pages.h"
#include "frontend/pages/optional_items.h"
#include "frontend/pages/page_frame.h"
#include "tests/frontend/setup_test.h"

namespace foyer::sim {
namespace {

// Each test starts inside setup, because the constructor enters it before the test body runs.
class Boxes : public SetupTest {
 protected:
  Boxes() { machine.EnterSetup(); }

  // Runs it inside setup's loop, as a driver's callback would run.
  void CallFromSetup(Action action) {
    // Enter runs the action through the new page's only button. A box that the action opens is
    // still up when this returns, so whatever the action captures by reference must live until the
    // box has been answered.
    ShowAsMainPage(BlankPage().Add(Button(u"Caller", std::move(action))));
    machine.Press(Key::kEnter);
  }
};

TEST_F(Boxes, AQuestionGivesItsAnswerAndKeepsTheFunctionKeysOut) {
  // F10 comes first in the first case: it must neither answer the question nor move the choice, so
  // the Enter after it still gives the first button. Escape counts as the second button, the same
  // answer as Right and then Enter.
  const std::pair<std::vector<Key>, uint8_t> cases[] = {{{Key::kF10, Key::kEnter}, kFirstButton},
                                                        {{Key::kRight, Key::kEnter}, kSecondButton},
                                                        {{Key::kEscape}, kSecondButton}};
  for (const auto& [keys, expected] : cases) {
    // Set afresh for each case, so that an answer left from the case before cannot pass for this
    // one.
    uint8_t answer = kNoButton;
    CallFromSetup([&] {
      EXPECT_EQ(PostManager.ShowMessageBox(u"Title", u"Sure?", MessageBoxType::kYesNo, &answer),
                Status::kSuccess);
    });
    EXPECT_SHOWS(u"Yes");
    for (const Key key : keys) machine.Press(key);
    EXPECT_EQ(answer, expected);
    EXPECT_EQ(machine.FocusedText(), u"Caller");
  }
}

TEST_F(Boxes, APopupGivesTheCallersIndexAndNeverAnEarlierChoice) {
  const auto text = [](const char16_t* text) { return HiiNewStringAllLanguages(kEnginePackage, text); };
  // The hidden item sits between the two shown ones. One Down goes from Apple straight to Pear,
  // and the index given back must be 2, Pear's place in the caller's array, not 1, its place among
  // the rows on screen.
  std::vector<PopupListItem> items{{text(u"Apple")}, {PopupListItem::kHidden}, {text(u"Pear")}};
  uint16_t selected = 0;
  Status status = Status::kNotStarted;
  const Action show = [&] {
    status = PostManager.ShowPopupList(nullptr, 0, 0, items.data(), items.size(), &selected);
  };

  CallFromSetup(show);
  machine.Press(Key::kDown);
  machine.Click(u"Ok");
  EXPECT_EQ(status, Status::kSuccess);
  EXPECT_EQ(selected, 2);

  // The first call left kSuccess in the status, so kUnsupported can only come from this one, put
  // away with Escape.
  CallFromSetup(show);
  machine.Press(Key::kEscape);
  EXPECT_EQ(status, Status::kUnsupported);

  // With every item hidden there is nothing to choose. The status is reset first because the call
  // before also ended in kUnsupported. No key is pressed before the check, so the call has
  // returned by then although its message is still on screen.
  items = {{PopupListItem::kHidden}};
  status = Status::kNotStarted;
  CallFromSetup(show);
  EXPECT_EQ(status, Status::kUnsupported);
  EXPECT_SHOWS(u"No Valid File");
}

TEST_F(Boxes, ProgressIsDrawnAtOnceAndGivesThePageBack) {
  HotKey key;
  const auto progress = [](ProgressAction action, size_t percent, HotKey* key) {
    return PostManager.ShowProgressBox(action, u"Copying", u"Please wait", nullptr, percent, nullptr, key);
  };
  // Called straight from the test and not through CallFromSetup, so the box has to be drawn within
  // the calls themselves.
  EXPECT_EQ(progress(ProgressAction::kCreate, 0, &key), Status::kSuccess);
  EXPECT_EQ(progress(ProgressAction::kUpdate, 42, &key), Status::kSuccess);
  EXPECT_SHOWS(u"Progress: 42%");
  // Without a place for the key, an update is refused.
  EXPECT_EQ(progress(ProgressAction::kUpdate, 50, nullptr), Status::kUnsupported);
  EXPECT_EQ(progress(ProgressAction::kClose, 0, &key), Status::kSuccess);
  // F1 reaching the page's help shows that closing the box gave the keys back as well as the
  // screen.
  machine.Press(Key::kF1);
  EXPECT_HIDES(u"Copying");
  EXPECT_SHOWS(u"General Help");
}

TEST_F(Boxes, TheOptionalItemsWorkOnAPageOfTheirOwn) {
  const std::vector<SharedRow>& rows = FindAdvancedPageNode(CurrentPageIndex)->rows;
  const auto language = std::ranges::find(rows, u"System Language",
                                          [](const SharedRow& row) { return row->shown.PromptText(); });
  ShowAsMainPage(BlankPage().Add(
      Column().Sized(600, 400).Add(ControlHelpItem(*language).Width(600)).Children(SlideInPanelButtons())));
  for (const char16_t* question :
       {u"Load Previous Values?", u"Load Optimized Defaults?", u"Save configuration and exit?"}) {
    // Enter opens the question of the focused button and Escape puts it away unanswered, so Down
    // can move on. The questions are listed in the order of the buttons.
    machine.Press(Key::kEnter);
    EXPECT_SHOWS(question);
    machine.Press(Key::kEscape);
    machine.Press(Key::kDown);
  }
  EXPECT_SHOWS(u"The language of setup");
}

TEST(DateTimeFields, AnEditLeavesADateThatExists) {
  uefi::Time time{.year = 2024, .month = 1, .day = 31};
  // 31 January becomes 29 February, since 2024 is a leap year.
  SetDateTimeField(time, DateTimeField::kMonth, 2);
  EXPECT_EQ(time.day, 29);
  // The year 2150 ends up as 2097, which has no 29 February, so the day drops once more, to 28.
  // Hour 24 becomes 0.
  SetDateTimeField(time, DateTimeField::kYear, 2150);
  SetDateTimeField(time, DateTimeField::kHour, 24);
  EXPECT_EQ(time, (uefi::Time{.year = 2097, .month = 2, .day = 28, .hour = 0}));
}

}  // namespace
}  // namespace foyer::sim
