// A long page: its rows far out of sight give their widgets back, and get them again when they come near.
#include "engine/core/front_end.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/pages/advanced_navigation.h"
#include "frontend/pages/advanced_pages.h"
#include "platform/support/wide_format.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/forms_driver.h"
#include "toolkit/containers/vertical_list_container.h"
#include "toolkit/runtime/focus_manager.h"

namespace foyer::sim {
namespace {

constexpr int kRows = 120;  // Some eight screens.
constexpr int kFastRow = 90;
constexpr uint8_t kFast = 2;

std::u16string PromptOf(int row) { return WideFormat(u"Setting Number %d", row); }

// Every third row a choice, the others switches and numbers.
class LongPage : public SetupTest {
 protected:
  LongPage() {
    EXPECT_EQ(machine.StartDriver(), Status::kSuccess);
    driver.buffers[u"Data"] = Bytes(kRows);
    driver.buffers[u"Data"][kFastRow] = kFast;
    const uefi::StringId options[] = {driver.Text(u"Auto"), driver.Text(u"Slow"), driver.Text(u"Fast")};
    tools::IfrBuilder ifr = driver.BeginForms(u"Long Forms");
    ifr.Form(1, driver.Text(u"Long Form"));
    for (uint16_t row = 0; row < kRows; ++row) {
      const uefi::IfrQuestion question{
          .prompt = driver.Text(PromptOf(row)), .id = uint16_t(row + 1), .varstore = 1, .varstore_info = row};
      if (row % 3 == 0) {
        ifr.OneOf(question);
        for (uint64_t value = 0; const uefi::StringId text : options) ifr.Option(text, value++);
      } else {
        row % 3 == 1 ? ifr.Checkbox(question) : ifr.Numeric(question);
      }
      ifr.End();
    }
    driver.Publish(ifr.Finish());
    machine.EnterSetup();
    machine.Open(u"Long Forms");
    machine.Wait(500ms);
  }

  const AdvancedPage& Page() const { return *FindAdvancedPageNode(CurrentPageIndex); }
  const ControlRow& Row(int row) const { return *Page().rows.at(row); }
  // Its row keeps a widget in any case, to hold its place in the list.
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

  // Down, row by row, past those that had none.
  machine.Select(PromptOf(kFastRow));
  EXPECT_EQ(machine.FocusedText(), PromptOf(kFastRow));
  EXPECT_EQ(machine.ValueOf(PromptOf(kFastRow)), u"Fast");
  EXPECT_FALSE(HasWidgets(kRows / 3));
  EXPECT_LT(RowsWithWidgets(), kRows / 2);

  machine.Press(Key::kHome);
  EXPECT_EQ(machine.FocusedText(), u"Advanced\\Long Forms");  // The row that leads back.
  machine.Press(Key::kEnd);
  EXPECT_EQ(machine.FocusedText(), PromptOf(kRows - 1));
  machine.Press(Key::kHome);
  EXPECT_FALSE(HasWidgets(kFastRow));
}

TEST_F(LongPage, PageDownAndUpFocusARowInSightAllTheWay) {
  const auto focused_row = [&] {
    for (int row = 0; row < kRows; ++row) {
      if (machine.FocusedText() == PromptOf(row)) return row;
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
    EXPECT_TRUE(machine.ValueOf(PromptOf(row))) << machine.DescribeScreen();
    last = row;
  }
  EXPECT_GT(last, kFastRow);
  while (last > 0) {
    machine.Press(Key::kPageUp);
    const int row = focused_row();
    ASSERT_LT(row, last) << machine.DescribeScreen();
    EXPECT_TRUE(machine.ValueOf(PromptOf(row))) << machine.DescribeScreen();
    last = row;
  }
}

// As by the scroll bar or the wheel: the rows in sight are drawn, and the focused one keeps its widgets.
TEST_F(LongPage, ScrollingAwayFromTheFocusKeepsItAndShowsWhatComesInSight) {
  machine.Select(PromptOf(kRows / 2));
  List().ScrollTo(-List().rows().GetHeight() + List().viewport().GetHeight());
  machine.Wait(500ms);
  EXPECT_TRUE(HasWidgets(kRows / 2));
  EXPECT_EQ(machine.ValueOf(PromptOf(kRows - 3)), u"Auto");
  EXPECT_TRUE(machine.ValueOf(PromptOf(kRows - 12)));

  List().ScrollTo(0);
  machine.Wait(500ms);
  EXPECT_TRUE(machine.ValueOf(PromptOf(3)));
  machine.Press(Key::kDown);
  EXPECT_EQ(machine.FocusedText(), PromptOf(kRows / 2 + 1));
  EXPECT_TRUE(machine.ValueOf(PromptOf(kRows / 2 + 1))) << machine.DescribeScreen();
}

}  // namespace
}  // namespace foyer::sim
