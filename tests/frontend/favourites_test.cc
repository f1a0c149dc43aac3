/*
 * Drives the favourites page of a simulated setup by keyboard and pointer, and checks the screen
 * and the records stored in the variable "MyFav". The fixture sets the order: OpenWith stores the
 * starting records, enters setup and opens the page, the test then adds or removes rows, and Saved
 * leaves the page, saves and reads the variable back. A few tests also look at "CheckFavDelAll",
 * the mark that decides whether the defaults come back. The last test opens no page, but builds
 * the setup tree from a record that it alters.
 */
#include "frontend/features/favourites.h"

#include "engine/forms/controls.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/pages/setup_tree.h"
#include "platform/support/text.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/board_settings.h"
#include "tests/sim/runtime_services.h"

namespace foyer::sim {
namespace {

namespace text = board::text;
using Records = std::vector<FavouriteRecord>;

constexpr FavouriteRecord kAssetTag{text::kAssetTag, 0, 10004};
constexpr FavouriteRecord kFastBoot{text::kFastBoot, 0, 10015};
// Differs from kFastBoot in the first field alone, so deleting Fast Boot must compare more than
// the last number to leave this record in place.
constexpr FavouriteRecord kGone{0x0FFF, 0, 10015};

class Favourites : public SetupTest {
 protected:
  void OpenWith(const Records& stored) {
    // An empty list writes nothing, so the page meets a variable that is absent rather than one
    // that is present and empty.
    if (!stored.empty()) machine.SetVariable(kMyFavVariable, ElementBytes(stored));
    machine.EnterSetup();
    machine.Press(Key::kF3);
  }

  void MoveTo(Key key, std::u16string_view prompt) {
    // The limit of 30 presses turns a prompt that is never reached into a failure with the
    // screen's description, not an endless loop.
    for (int steps = 0; steps < 30 && machine.FocusedText() != prompt; ++steps) machine.Press(key);
    ASSERT_EQ(machine.FocusedText(), prompt) << machine.DescribeScreen();
  }

  Records Saved() {
    machine.Press(Key::kEscape);
    Confirm(Key::kF10);
    // Read after the save is confirmed, so the result is what was stored, not what the page still
    // holds.
    return ReadArray<FavouriteRecord>(machine.Variable(u"MyFav"));
  }
};

TEST_F(Favourites, ANewBoardStartsWithAllTheDefaults) {
  OpenWith({});
  EXPECT_EQ(FavouriteControls().size(), 16u);
  EXPECT_SHOWS(u"Clock Tuning");
  // Showing the defaults does not store them.
  EXPECT_TRUE(machine.Variable(u"MyFav").empty());
}

TEST_F(Favourites, AreAddedOnceAndRemovedByKeyboard) {
  OpenWith({kGone, kFastBoot});
  MoveTo(Key::kDown, u"Asset Tag");
  machine.Press(Key::kEnter);
  // The second Enter on the same item must add nothing: the saved records hold kAssetTag once.
  machine.Press(Key::kEnter);
  machine.Press(Key::kTab);
  MoveTo(Key::kUp, u"Fast Boot");
  machine.Press(Key::kDelete);
  EXPECT_HIDES(u"Fast Boot");
  // Asset Tag was added behind Fast Boot, so the focus passes to the row that followed the deleted
  // one.
  EXPECT_EQ(machine.FocusedText(), u"Asset Tag");
  EXPECT_EQ(Saved(), (Records{kGone, kAssetTag}));
}

// Adding scrolls the list to its end, away from the row that Tab comes to first.
TEST_F(Favourites, TabShowsEveryStopAndDeleteRemovesTheOneShown) {
  OpenWith({});
  machine.Press(Key::kEnter);  // Adds the first item of the tree, at the end of the list.
  machine.Press(Key::kTab);
  const std::u16string shown = machine.FocusedText();
  ASSERT_EQ(shown, u"Clock Tuning") << machine.DescribeScreen();
  machine.Press(Key::kDelete);
  EXPECT_HIDES(u"Clock Tuning");
  EXPECT_SHOWS(u"System Date");
  // 16 defaults and one added make 17, less the one deleted.
  EXPECT_EQ(FavouriteControls().size(), 16u);

  std::vector<std::u16string> ring;
  for (int stop = 0; stop < 12; ++stop) {
    machine.Press(Key::kTab);
    ring.push_back(machine.FocusedText());
  }
  for (const char16_t* button : {u"Recover Default", u"Delete All", u"Exit (ESC)"})
    EXPECT_TRUE(std::ranges::contains(ring, button)) << ToUtf8(button);
}

TEST_F(Favourites, AreAddedAndRemovedByPointer) {
  OpenWith({kFastBoot});
  machine.Click(u"Advanced");
  machine.Click(u"expand all");
  EXPECT_SHOWS(u"collapse all");
  const ShownText row = FindShownText(u"Multithreading").value();
  constexpr int kAddIconX = 570;
  // The add icons stand in one column, so only the height comes from the row's text. The remove
  // icon below follows the end of its own text instead.
  machine.Click({kAddIconX, CentreOf(row.area).y});

  const Rect favourite = FindShownText(u"Fast Boot").value().area;
  constexpr int kRemoveIconOffset = 12;
  machine.Click({favourite.right + kRemoveIconOffset, CentreOf(favourite).y});
  EXPECT_EQ(Saved(), (Records{{text::kMultithreading, 0, 10038}}));
}

TEST_F(Favourites, AnotherTabsTreeIsReachedByKeyboardAndOpensIntoItsPages) {
  OpenWith({kFastBoot});
  machine.Press(Key::kLeft);
  MoveTo(Key::kDown, u"Advanced");
  // Enter on a tab's name brings up that tab's tree, while Enter on a setting, as at the end of
  // this test, adds it.
  machine.Press(Key::kEnter);
  MoveTo(Key::kDown, u"Processor");
  EXPECT_HIDES(u"Multithreading");
  machine.Press(Key::kRight);
  MoveTo(Key::kDown, u"Multithreading");
  machine.Press(Key::kEnter);
  EXPECT_EQ(Saved(), (Records{kFastBoot, {text::kMultithreading, 0, 10038}}));
}

TEST_F(Favourites, AreEditedOnTheirTabAndLeadToTheirOwnPage) {
  OpenWith({kFastBoot});
  machine.Press(Key::kTab);
  machine.Press(Key::kF4);
  EXPECT_SHOWS(u"Boot Logo");
  EXPECT_EQ(machine.FocusedText(), u"Fast Boot");

  machine.OpenTab(u"My Favorites");
  // Boot Logo is a neighbour of Fast Boot on its own page and no favourite, so its absence tells
  // the two pages apart.
  EXPECT_HIDES(u"Boot Logo");
  machine.Choose(u"Fast Boot", u"Disabled");
  Confirm(Key::kF10);
  EXPECT_EQ(Stored(SetupByte::kFastBoot), 0);
}

TEST_F(Favourites, DeleteAllKeepsTheDefaultsAwayUntilTheyAreRecovered) {
  OpenWith({});
  machine.Click(u"Delete All");
  EXPECT_HIDES(u"Clock Tuning");
  // Loads again as a later start would: the empty list must not be taken for a new board's.
  LoadFavourites();
  EXPECT_TRUE(FavouriteControls().empty());

  machine.Click(u"Recover Default");
  EXPECT_SHOWS(u"Clock Tuning");
  EXPECT_EQ(machine.Variable(u"CheckFavDelAll"), Bytes{0});
}

// As an operating system stores it: non-volatile and with runtime access, which the firmware's own mark does
// not match. The defaults then came back at every start.
TEST_F(Favourites, DeleteAllHoldsOverAMarkThatAnOperatingSystemStored) {
  machine.SetVariable(kCheckFavDelAllVariable, Bytes{0});
  OpenWith({});
  machine.Click(u"Delete All");
  EXPECT_EQ(machine.Variable(u"CheckFavDelAll"), Bytes{1});
  // UEFI refuses a write whose attributes differ from those of the stored variable, so the old
  // mark has to be deleted before this one can be stored.
  EXPECT_EQ(FindVariable(kCheckFavDelAllVariable.name)->attributes,
            uefi::kVariableNonVolatile | uefi::kVariableBootService);
  LoadFavourites();
  EXPECT_TRUE(FavouriteControls().empty());
}

TEST_F(Favourites, AReferenceBackUpItsBranchOrToNowhereIsALeaf) {
  OpenSettings(machine);
  const PageIndex main = FindFormById(BoardForm::kMain)->index;
  // A reference into the live record: each target set below is what the next BuildSetupTree reads.
  SetupControlRecord& link = *GetPageRecord(Setting(text::kSecurity).target_page)->controls[4];
  ASSERT_EQ(link.kind, ControlKind::kReference);
  EXPECT_FALSE(BuildSetupTree(main).back().children.back().children.empty());
  // The tree's root, the page that holds the link, and no page at all. Following either of the
  // first two would never end.
  for (const PageIndex target : {main, link.page, kNoPage}) {
    link.target_page = target;
    EXPECT_TRUE(BuildSetupTree(main).back().children.back().children.empty());
  }
}

}  // namespace
}  // namespace foyer::sim
