/*
 * Tests the list box and the combo box that opens one: keys and clicks, scrolling, the marks on
 * rows, and the markups that options can carry. The fixture binds numbered options to a focused
 * widget, and TakeNumbers returns and clears the indices its owner was told. Moving the highlight
 * in a list reports nothing until Enter or a click chooses, whereas plus and minus report at once.
 * Several tests replace the options or remove the widget midway, since state tied to the old rows
 * must not survive that.
 */
#include <ctime>

#include "tests/toolkit/widgets/widget_test.h"
#include "toolkit/containers/pack_container.h"
#include "toolkit/containers/vertical_list_container.h"
#include "toolkit/widgets/combo_box.h"

namespace foyer {
namespace {

class OptionLists : public WidgetTest {
 protected:
  CListBox& AddList(size_t count) {
    return AddFocused<CListBox>(theme::ListBox().Sized(250, 0).With(Property::kFitToRows, true),
                                ValueType::kOption, 0, NumberedOptions(count));
  }
  CComboBox& AddCombo(BoundOptions options, size_t index = 0) {
    return AddFocused<CComboBox>(theme::ComboBox(), ValueType::kOption, index, options);
  }
  // Lets time pass before it looks, so scrolling and drawing can finish. The full stop keeps
  // Option 1. from matching within Option 19.
  bool ShowsOption(size_t index) {
    screen.Wait(150ms);
    return screen.Shows(WideFormat(u"Option %d.", index));
  }
};

TEST_F(OptionLists, ListsOfNoneAndOneTakeEveryKey) {
  for (size_t count : {0, 1}) {
    CListBox& list = AddList(count);
    Press({Key::kUp, Key::kDown, Key::kPageDown, Key::kPageUp, Key::kHome, Key::kEnd, Key::kEscape,
           Key::kEnter});
    screen.Type(u"+-");
    // Enter, plus and minus each report row 0 if there is one; an empty list reports nothing. The
    // parentheses matter, as braces would list two elements.
    EXPECT_EQ(TakeNumbers(), Numbers(3 * count, 0));
    list.view().Remove();
  }
}

TEST_F(OptionLists, ALongListScrollsPagesAndSelects) {
  CListBox& list = AddList(1000);
  // Ten rows fit. Page Down goes to the last row of the next page, so 10 to 19 are in sight and 9
  // is not; Page Up from 999 goes to 980, the first row of the page before. Down stays on the last
  // row, and Home brings back 0 to 9.
  const struct {
    Key key;
    size_t row, out_of_sight;
  } steps[] = {{Key::kPageDown, 19, 9},  {Key::kDown, 20, 10}, {Key::kEnd, 999, 989}, {Key::kDown, 999, 989},
               {Key::kPageUp, 980, 990}, {Key::kUp, 979, 989}, {Key::kHome, 0, 10}};
  for (const auto& [key, row, out_of_sight] : steps) {
    screen.Press(key);
    EXPECT_EQ(list.current_index(), row);
    EXPECT_TRUE(ShowsOption(row)) << row;
    EXPECT_FALSE(ShowsOption(out_of_sight)) << row;
  }
  // Unlike Down and Up, minus wraps: from row 0 it goes to 999 and reports it.
  screen.Type(u"-");
  screen.Press(Key::kEnter);
  screen.Click(u"Option 995.");
  EXPECT_EQ(TakeNumbers(), (Numbers{999, 999, 995}));

  // The list is scrolled far down at row 995 when it shrinks to two options, so both position and
  // highlight must come back into range.
  list.SetBoundData(NumberedOptions(2));
  EXPECT_TRUE(ShowsOption(0));
  Press({Key::kEnd, Key::kEnter});
  EXPECT_EQ(TakeNumbers(), Numbers{1});
}

// As a folder of two thousand files, whose marked first row lies over the top of the scroll bar.
TEST_F(OptionLists, TheThumbOfALongListIsSeenOverItsRows) {
  CListBox& list = AddList(2000);
  screen.Settle();
  const Rect box = list.view().GetBounds();
  int longest_run = 0;
  // Looks for the longest unbroken white run in the rightmost 15 columns. In true proportion, ten
  // rows of two thousand would give a thumb of half a percent of the track, too small to see.
  for (int x = box.right - 15; x < box.right; ++x) {
    int run = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      run = screen.ColourAt({x, y}) == kWhite ? run + 1 : 0;
      longest_run = std::max(longest_run, run);
    }
  }
  EXPECT_GE(longest_run, 20);
}

// As a drive list beside its folder list: the drive that was opened stays marked while the folder has the
// focus, in a look that is neither the focus nor a plain row, and the keys go on from where the highlight
// was.
TEST_F(OptionLists, TheChosenRowStaysMarkedWhenTheFocusMovesOn) {
  CListBox& drives = AddList(3);
  CListBox& folder =
      screen.Add<CListBox>(theme::ListBox().Sized(250, 100).At(400, 100).With(Property::kFocusable, true));
  BindValue(folder, ValueType::kOption, 0, NumberedOptions(2));
  const auto ground = [&](size_t row) { return drives.rows()[row]->view().GetBackgroundColour(); };
  const Colour plain = ground(1);
  Press({Key::kDown, Key::kEnter});
  EXPECT_EQ(TakeNumbers(), Numbers{1});
  // Row 1 is now both chosen and highlighted, and shows the look of the focus. Once the focus
  // leaves, it must take a third look, different from this and from plain.
  const Colour focus = ground(1);

  SetKeyFocus(folder.view());
  EXPECT_NE(ground(1), plain) << "The chosen row is not marked";
  EXPECT_NE(ground(1), focus) << "The chosen row looks focused";
  EXPECT_EQ(ground(0), plain);
  EXPECT_EQ(ground(2), plain);

  SetKeyFocus(drives.view());
  EXPECT_EQ(ground(1), focus);
  // Down moves the highlight without choosing, so row 2 looks focused while row 1 keeps its mark.
  screen.Press(Key::kDown);
  EXPECT_EQ(drives.current_index(), 2u);
  EXPECT_EQ(ground(2), focus);
  EXPECT_NE(ground(1), plain) << "Moving the highlight unmarks what was chosen";
  EXPECT_NE(ground(1), focus);
  EXPECT_TRUE(TakeNumbers().empty());

  SetKeyFocus(folder.view());
  EXPECT_EQ(ground(0), plain) << "A row is marked that was never chosen";
  drives.SetBoundData(NumberedOptions(4));
  EXPECT_EQ(ground(1), plain) << "The mark outlives the options it was for";
}

TEST_F(OptionLists, BuildingRowsCostsTimeInProportion) {
  const auto cost = [&](size_t count) {
    // The best of three runs counts, which keeps a chance delay in one of them out of the
    // comparison. Clearing the rows is timed along with building them.
    std::clock_t best = std::numeric_limits<std::clock_t>::max();
    for (int run = 0; run < 3; ++run) {
      auto& list = screen.Add<CListBox>(theme::ListBox().Sized(250, 300));
      const std::clock_t start = std::clock();
      list.SetBoundData(NumberedOptions(count));
      list.SetBoundData(NumberedOptions(0));
      best = std::min(best, std::clock() - start);
      list.view().Remove();
    }
    return best;
  };
  EXPECT_LT(cost(2000), 25 * cost(200));  // Linear is 10, and quadratic 100.
}

TEST_F(OptionLists, InAModalBoxAChoiceEndsTheBox) {
  AddList(3);
  // With this set, a choice goes into the selection globals and ends the modal loop instead of
  // reaching the owner.
  ModalBoxActive = true;
  screen.Click(u"Option 2.");
  EXPECT_TRUE(SelectionMade && GetApplication().modal_quit);
  EXPECT_EQ(SelectionResult, 2u);
  EXPECT_TRUE(TakeNumbers().empty());
}

TEST_F(OptionLists, AComboBoxOpensOnItsSelectionAndForgetsWhatWasAbandoned) {
  CComboBox& combo = AddCombo(NumberedOptions(30), 15);
  screen.Press(Key::kEnter);
  EXPECT_TRUE(ShowsOption(14));
  EXPECT_FALSE(TimedRefreshAllowed);
  // The highlight had reached 17 when Escape dropped it. Plus then gives 16, counted from the
  // selected 15.
  Press({Key::kDown, Key::kDown, Key::kEscape});
  EXPECT_TRUE(TimedRefreshAllowed);
  screen.Type(u"+");
  EXPECT_EQ(TakeNumbers(), Numbers{16});

  screen.Press(Key::kEnter);
  // The combo box is removed while open, and the timed refresh it had stopped must be allowed
  // again.
  combo.view().Remove();
  screen.Settle();
  EXPECT_TRUE(TimedRefreshAllowed);
}

TEST_F(OptionLists, AComboBoxWorksByPointerOverTheRowsOfAPage) {
  auto& page = screen.Add<CVerticalListContainer>(PropertyList().Sized(600, 400));
  std::vector<CComboBox*> combos;
  for (int i = 0; i < 10; ++i) {
    auto& row = screen.Add<CPackContainer>(theme::Row().With(Property::kWidth, 600), *page.GetContentView());
    combos.push_back(
        &screen.Add<CComboBox>(theme::ComboBox().With(Property::kFocusable, true), *row.GetContentView()));
    BindValue(*combos.back(), ValueType::kOption, 11, NumberedOptions(12));
  }
  SetKeyFocus(combos[0]->view());
  for (CComboBox* combo : {combos[0], combos[5], combos[9]}) {
    // The first, a middle and the last row are tried, because the list has to stay inside the page
    // wherever its field is.
    const Rect place = combo->view().GetBounds();
    screen.Click(Point{place.right - 16, place.top + 14});  // The drop button.
    EXPECT_TRUE(page.view().GetBounds().Contains(combo->list().view().GetBounds()));
    screen.Click(u"Option 3.");
    EXPECT_EQ(TakeNumbers(), Numbers{3});

    screen.Click(combo->view());
    EXPECT_TRUE(combo->is_open());
    screen.Click(Point{500, 200});
    EXPECT_FALSE(combo->is_open());
    EXPECT_EQ(combo->view().GetBounds(), place);
  }
}

// The list may lie over the field. What comes a moment after it was drawn, the second press of a double
// click or of a double Enter, was meant for the field and picks nothing.
TEST_F(OptionLists, AComboBoxListTakesNoPressOrKeyUntilItHasSettled) {
  CComboBox& combo = AddCombo(NumberedOptions(3));
  screen.Click(combo.view());
  ASSERT_TRUE(combo.is_open());
  const std::optional<sim::ShownText> row = sim::FindShownText(u"Option 2.");
  ASSERT_TRUE(row);
  screen.MoveTo(sim::CentreOf(row->area));
  // Press, release and Enter follow directly, with no wait in between, so they arrive before the
  // list has settled.
  screen.ButtonDown();
  screen.ButtonUp();
  screen.keyboard.Press(Key::kEnter);
  screen.Settle();
  EXPECT_TRUE(combo.is_open());
  EXPECT_EQ(TakeNumbers(), Numbers{});

  screen.Click(sim::CentreOf(row->area));
  EXPECT_EQ(TakeNumbers(), Numbers{2});
}

TEST_F(OptionLists, AComboBoxLendsItsListTheFocusabilityOfItsProperties) {
  for (const bool focusable : {false, true}) {
    auto& combo = screen.Add<CComboBox>(theme::ComboBox().With(Property::kFocusable, focusable));
    EXPECT_EQ(combo.list().view().GetFocusable(), focusable);
    EXPECT_FALSE(combo.list().view().GetVisible());
    combo.view().Remove();
  }
}

TEST_F(OptionLists, MarkupsColourTheFieldUntilAPlainOptionFollows) {
  // The 03 is the number of characters to show, so Red text appears as Red. The first colour is
  // that of the text, and it must not stick to the plain option that follows.
  CComboBox& combo = AddCombo(Options({u"[:C,03,FFFF0000,FF0000FF,Red text", u"Plain", u""}));
  const CTextLabel& label = combo.text_label();
  EXPECT_EQ(label.text(), u"Red");
  EXPECT_EQ(label.view().GetForegroundColour(), 0xFFFF0000);
  combo.SetValue(1);
  EXPECT_EQ(label.view().GetForegroundColour(), theme::kText);
  combo.SetValue(2);
  EXPECT_EQ(label.text(), u"");

  // Marked with S, the last option is no row but a status: it takes over the field, five
  // characters long and in red, without a border, although option 0 is selected. Marked with N it
  // leaves the field to the selection.
  BindValue(combo, ValueType::kOption, 0, Options({u"A", u"B", u"[:S,05,R,...]Errors"}));
  EXPECT_EQ(label.text(), u"Error");
  EXPECT_EQ(label.view().GetForegroundColour(), theme::kMarkerRed);
  EXPECT_FALSE(combo.view().GetBorderShown());
  EXPECT_EQ(combo.list().rows().size(), 2u);
  EXPECT_EQ(combo.list().rows()[0]->style().background[Look::kNormal], kTransparent);
  BindValue(combo, ValueType::kOption, 0, Options({u"A", u"B", u"[:N,05,R,...]Errors"}));
  EXPECT_EQ(label.text(), u"A");
  EXPECT_TRUE(combo.view().GetBorderShown());
}

TEST_F(OptionLists, MarkupsCutShortAnywhereAreSafe) {
  CComboBox& combo = AddCombo({});
  const std::u16string_view colour = u"[:C,FF,FF00FF00,FF000000,Hi", status = u"[:S,FF,R,...]Hi";
  for (size_t length = 0; length <= colour.size(); ++length) {
    const std::u16string text(colour.substr(0, length));
    BindValue(combo, ValueType::kOption, 0, Options({text, std::nullopt}));
    // The colour prefix is 25 characters long. Cut shorter, it is shown as plain text; from there
    // on what follows it is shown, which is nothing at 25 and H at 26. The count of FF exceeds the
    // text and must not read past its end.
    EXPECT_EQ(combo.text_label().text(), length < 25 ? text : text.substr(25));
    EXPECT_GT(combo.list().rows()[1]->view().GetHeight(), 0);

    BindValue(combo, ValueType::kOption, 2, Options({u"A", u"B", std::u16string(status.substr(0, length))}));
    // From 13 characters on the status prefix is complete and its option loses its row. The
    // selected index 2 then has no row, and opening the list must cope with that.
    EXPECT_EQ(combo.list().rows().size(), length < 13 ? 3u : 2u);
    Press({Key::kEnter, Key::kEnd, Key::kEscape});
  }
}

}  // namespace
}  // namespace foyer
