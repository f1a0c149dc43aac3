// A long page: its rows far out of sight give their widgets back, and get them again when they come near.
#include "engine/core/front_end.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/pages/advanced_navigation.h"
#include "frontend/pages/advanced_pages.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/forms_driver.h"
#include "tests/sim/long_forms.h"
#include "toolkit/containers/vertical_list_container.h"
#include "toolkit/runtime/focus_manager.h"

namespace foyer::sim {
namespace {

constexpr int kRows = 120;  // Some eight screens.
constexpr int kFastRow = 90;
constexpr uint8_t kFast = 2;

class LongPage : public SetupTest {
 protected:
  LongPage() {
    EXPECT_EQ(machine.StartDriver(), Status::kSuccess);
    const int rows[] = {kRows};
    PublishLongForms(driver, rows);
    driver.buffers[u"Data"][kFastRow] = kFast;
    machine.EnterSetup();
    machine.Open(u"Long Forms");
    machine.Wait(500ms);
  }

  const AdvancedPage& Page() const { return *FindAdvancedPageNode(CurrentPageIndex); }
  const ControlRow& Row(int row) const { return *Page().rows.at(row); }
  bool HasWidgets(int row) const { return Row(row).node->view() && Row(row).value->view(); }
  int RowsWithWidgets() const {
    int count = 0;
    for (int row = 0; row < kRows; ++row) count += HasWidgets(row);
    return count;
  }

  CVerticalListContainer& List() const { return *Page().list->widget<CVerticalListContainer>(); }

  FormsDriver driver;
};

TEST_F(LongPage, FarRowsHaveNoWidgetsAndGetThemBackWithTheirValuesWhenTheFocusComesNear) {
  ASSERT_EQ(Page().rows.size(), size_t(kRows));
  EXPECT_TRUE(HasWidgets(0));
  EXPECT_TRUE(HasWidgets(kRows - 1));  // For End.
  EXPECT_FALSE(HasWidgets(kFastRow));
  EXPECT_LT(RowsWithWidgets(), kRows / 2);
  // A bare view of the row's height holds its place.
  const CView& stand_in = *Row(kFastRow).node->view();
  EXPECT_FALSE(stand_in.GetDelegate());
  EXPECT_EQ(stand_in.GetHeight(), Row(kFastRow - 3).node->view()->GetHeight());

  // Down, row by row, past those that had none.
  machine.Select(LongFormPrompt(kFastRow));
  EXPECT_EQ(machine.FocusedText(), LongFormPrompt(kFastRow));
  EXPECT_EQ(machine.ValueOf(LongFormPrompt(kFastRow)), u"Fast");
  EXPECT_FALSE(HasWidgets(kRows / 3));
  EXPECT_LT(RowsWithWidgets(), kRows / 2);

  machine.Press(Key::kHome);
  EXPECT_EQ(machine.FocusedText(), u"Advanced\\Long Forms");  // The row that leads back.
  machine.Press(Key::kEnd);
  EXPECT_EQ(machine.FocusedText(), LongFormPrompt(kRows - 1));
  machine.Press(Key::kHome);
  EXPECT_FALSE(HasWidgets(kFastRow));
}

// A thousand rows would otherwise hold a thousand copies of the same few styles.
TEST_F(LongPage, RowsOfAKindShareOneCopyOfEachStyle) {
  const auto entries = [](const PageNode& node) { return node.properties.begin(); };
  for (const int row : {1, 2, 3, kFastRow, kRows - 1}) {
    SCOPED_TRACE(row);
    const int same_kind = row % 3;  // The first row of that kind.
    const PageNode& node = *Row(row).node;
    const PageNode& first = *Row(same_kind).node;
    EXPECT_EQ(entries(node), entries(first));
    ASSERT_EQ(node.children().size(), first.children().size());
    for (size_t item = 0; item < node.children().size(); ++item)
      EXPECT_EQ(entries(*node.children()[item]), entries(*first.children()[item])) << "item " << item;
  }
}

TEST_F(LongPage, PageDownAndUpFocusARowInSightAllTheWay) {
  const auto focused_row = [&] {
    for (int row = 0; row < kRows; ++row) {
      if (machine.FocusedText() == LongFormPrompt(row)) return row;
    }
    return -1;
  };
  machine.Press(Key::kDown);
  int last = focused_row();
  ASSERT_EQ(last, 0);
  for (int page = 0; page < 10 && last < kRows - 1; ++page) {
    machine.Press(Key::kPageDown);
    const int row = focused_row();
    EXPECT_GT(row, last) << machine.DescribeScreen();
    EXPECT_TRUE(machine.ValueOf(LongFormPrompt(row))) << machine.DescribeScreen();
    last = row;
  }
  EXPECT_GT(last, kFastRow);
  while (last > 0) {
    machine.Press(Key::kPageUp);
    const int row = focused_row();
    ASSERT_LT(row, last) << machine.DescribeScreen();
    EXPECT_TRUE(machine.ValueOf(LongFormPrompt(row))) << machine.DescribeScreen();
    last = row;
  }
}

// As by the scroll bar or the wheel: the rows in sight are drawn, and the focused one keeps its widgets.
TEST_F(LongPage, ScrollingAwayFromTheFocusKeepsItAndShowsWhatComesInSight) {
  machine.Select(LongFormPrompt(kRows / 2));
  List().ScrollTo(-List().rows().GetHeight() + List().viewport().GetHeight());
  machine.Wait(500ms);
  EXPECT_TRUE(HasWidgets(kRows / 2));
  EXPECT_EQ(machine.ValueOf(LongFormPrompt(kRows - 3)), u"Auto");
  EXPECT_TRUE(machine.ValueOf(LongFormPrompt(kRows - 12)));

  List().ScrollTo(0);
  machine.Wait(500ms);
  EXPECT_TRUE(machine.ValueOf(LongFormPrompt(3)));
  machine.Press(Key::kDown);
  EXPECT_EQ(machine.FocusedText(), LongFormPrompt(kRows / 2 + 1));
  EXPECT_TRUE(machine.ValueOf(LongFormPrompt(kRows / 2 + 1))) << machine.DescribeScreen();
}

// Its nodes and widgets are made again from the engine's records, and the focus goes back to its row.
TEST_F(LongPage, APageOutOfSightGivesBackItsRowsAndComesBackWithItsFocus) {
  const PageIndex long_page = CurrentPageIndex;
  machine.Select(LongFormPrompt(kFastRow));
  machine.Press(Key::kEscape);
  EXPECT_TRUE(FindAdvancedPageNode(long_page));  // It may still fade out.
  machine.OpenTab(u"Main");
  EXPECT_FALSE(FindAdvancedPageNode(long_page));

  machine.OpenTab(u"Advanced");
  machine.Open(u"Long Forms");
  EXPECT_EQ(CurrentPageIndex, long_page);
  EXPECT_EQ(machine.FocusedText(), LongFormPrompt(kFastRow));
  EXPECT_EQ(machine.ValueOf(LongFormPrompt(kFastRow)), u"Fast");
  EXPECT_LT(RowsWithWidgets(), kRows / 2);
}

}  // namespace
}  // namespace foyer::sim
