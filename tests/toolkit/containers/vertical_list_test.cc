/*
 * Checks the scrolling, focus, layout and pointer handling of a vertical list that shows 220
 * pixels of its rows. The tests fill it with rows of a chosen height, act by keys, drags or
 * events, and compare the focused index and the scroll offset. The list stands at (100, 100), so
 * screen coordinates are 100 more than those of the thumb.
 */
#include "tests/toolkit/containers/container_test.h"
#include "toolkit/containers/vertical_list_container.h"

namespace foyer {
namespace {

class VerticalListTest : public ContainerTest {
 protected:
  // Adds to the rows that the list already has, while rows_ keeps just the new ones.
  void Fill(int count, int row_height = 50) {
    rows_ = AddItems(list_, count, {280, row_height});
    FocusFirst();
    screen_.Settle();
  }
  int Scrolled() const { return -list_.rows().GetY(); }

  CVerticalListContainer& list_ =
      screen_.Add<CVerticalListContainer>(PropertyList().At(100, 100).Sized(300, 220));
  std::vector<CView*> rows_;
};

TEST_F(VerticalListTest, ListsOfNoneAndOneTakeEveryKeyAndStayPut) {
  for (int count : {0, 1}) {
    Fill(count);
    for (KeyKind key : {KeyKind::kDown, KeyKind::kUp, KeyKind::kPageDown, KeyKind::kPageUp, KeyKind::kEnd,
                        KeyKind::kHome, KeyKind::kScrollToEnd})
      EXPECT_TRUE(list_.OnKey(key));
    screen_.Drag({200, 300}, {200, 110});
    screen_.Wait(200ms);
    EXPECT_EQ(Scrolled(), 0);
    // For no rows this expects -1, which is what FocusIn gives when nothing is found; for one row
    // it expects 0.
    EXPECT_EQ(FocusIn(rows_), count - 1);
    EXPECT_TRUE(list_.scroller().Thumb().empty());
  }
}

TEST_F(VerticalListTest, KeysScrollPageAndSelectInAThousandRows) {
  Fill(1000);
  const struct {
    Key key;
    int times;
    int focus;
    int scrolled;
  } steps[] = {
      {Key::kUp, 1, 0, 0},           {Key::kDown, 3, 3, 0},
      {Key::kDown, 1, 4, 30},        {Key::kHome, 1, 0, 0},
      {Key::kPageDown, 1, 5, 200},   {Key::kPageDown, 2, 13, 600},
      {Key::kUp, 2, 11, 550},        {Key::kEnd, 1, 999, 49780},
      {Key::kDown, 1, 999, 49780},   {Key::kPageDown, 1, 999, 49780},
      {Key::kPageUp, 1, 992, 49580},
  };
  // Each step goes on from where the last one ended. The fourth Down reaches row 4, which ends at
  // 250, so the list scrolls by 250 - 220 = 30. A page moves by 200, the four whole rows that fit,
  // and the end is 1000 * 50 - 220 = 49780.
  for (const auto& step : steps) {
    Press(step.key, step.times);
    EXPECT_EQ(std::pair(FocusIn(rows_), Scrolled()), std::pair(step.focus, step.scrolled)) << &step - steps;
  }
}

// As a far row of a long page gives way to a bare view of its size, and back, while a raised row is put back.
TEST_F(VerticalListTest, AReplacedRowKeepsItsPlaceWhenTheRowsArePutBackInOrder) {
  Fill(5);
  CView& stand_in = CView::Create(list_.rows());
  stand_in.SetSize({280, 80});
  list_.rows().ReplaceChild(*rows_[1], stand_in);
  rows_[3]->BringToFront();
  list_.rows().Relink();
  screen_.Settle();

  std::vector<std::pair<const CView*, int>> order;
  for (const CView& row : list_.rows().children()) order.emplace_back(&row, row.GetY());
  const std::vector<std::pair<const CView*, int>> expected = {
      {rows_[0], 0}, {&stand_in, 50}, {rows_[2], 130}, {rows_[3], 180}, {rows_[4], 230}};
  EXPECT_EQ(order, expected);
}

TEST_F(VerticalListTest, PagesThroughRowsTallerThanItself) {
  Fill(3, 500);
  Press(Key::kPageDown, 2);
  // Two views down make 440. On the way back 60 is 500 - 2 * 220, two views up from the end of the
  // first row.
  EXPECT_EQ(Scrolled(), 440);
  Press(Key::kPageUp, 2);
  EXPECT_EQ(Scrolled(), 60);
}

TEST_F(VerticalListTest, LayingOutCostsTheSameForEachRow) {
  // Static, because a local class cannot use the function's automatic variables.
  static int moves;
  struct CountedRow : CWidget {
    using CWidget::CWidget;
    void OnYChanged() override { ++moves; }
  };
  {
    LayoutHold hold(list_.GetContentView());
    for (int i = 0; i < 1000; ++i) screen_.Add<CountedRow>(PropertyList().Sized(280, 20), list_.rows());
  }
  screen_.Settle();
  // Allows five moves a row. Placing all rows again after each addition would take about half a
  // million.
  EXPECT_LE(std::exchange(moves, 0), 5 * 1000);

  list_.rows().GetFirstChild()->SetHeight(40);
  screen_.Settle();
  EXPECT_LE(moves, 8 * 1000);
  // The first row's new height shifts all the others: 40 + 998 * 20 = 20000.
  EXPECT_EQ(list_.rows().GetLastChild()->GetY(), 20000);
}

TEST_F(VerticalListTest, ThePointerDragsTheRowsOrTheThumbWithinBounds) {
  Fill(11, 40);
  // The rows are 440 high in a view of 220, so the thumb is half the view. Dragging it by 30
  // therefore scrolls by 60.
  EXPECT_EQ(list_.scroller().Thumb(), (Rect{290, 0, 293, 110}));
  EXPECT_EQ(screen_.ColourAt({391, 150}), kWhite);
  screen_.Drag({392, 150}, {392, 180});
  EXPECT_EQ(Scrolled(), 60);
  screen_.Drag({200, 300}, {200, 0});
  EXPECT_EQ(Scrolled(), 220);
  EXPECT_NE(screen_.ColourAt({391, 150}), kWhite);
  EXPECT_EQ(screen_.ColourAt({391, 319}), kWhite);

  screen_.Click(*rows_[8]);
  EXPECT_EQ(FocusIn(rows_), 8);
}

TEST_F(VerticalListTest, TheThumbOfALongListCanBeSeenAndDraggedToTheEnd) {
  Fill(2000, 27);
  constexpr int kShortestThumb = 20;
  const int end = 2000 * 27 - 220;
  EXPECT_EQ(list_.scroller().Thumb(), (Rect{290, 0, 293, kShortestThumb}));
  // In proportion the thumb would be under one pixel high, so it is held at 20. That leaves 200
  // pixels of travel for the whole scroll range.
  screen_.Drag({392, 105}, {392, 105 + 220 - kShortestThumb});
  EXPECT_EQ(Scrolled(), end);
  EXPECT_EQ(list_.scroller().Thumb(), (Rect{290, 220 - kShortestThumb, 293, 220}));
  EXPECT_EQ(screen_.ColourAt({391, 319}), kWhite);

  screen_.Drag({392, 315}, {392, 315 - (220 - kShortestThumb) / 2});
  // Half the travel gives half the range, to within one row, as one pixel of the thumb stands for
  // about 269 of content.
  EXPECT_NEAR(Scrolled(), end / 2, 27);
  EXPECT_EQ(list_.scroller().Thumb().height(), kShortestThumb);
}

TEST_F(VerticalListTest, ContentOnePixelTooTallCannotBeDraggedAway) {
  Fill(1, 221);
  screen_.Drag({200, 300}, {200, 0});
  EXPECT_EQ(Scrolled(), 1);
}

TEST_F(VerticalListTest, RowsStayInSightWhenTheListShrinks) {
  Fill(20);
  Press(Key::kEnd);
  for (int row = 19; row >= 6; --row) rows_[row]->Remove();
  screen_.Settle();
  // Six rows remain, 300 high, so the old offset of 780 must fall to 300 - 220 = 80.
  EXPECT_EQ(Scrolled(), 80);
}

TEST_F(VerticalListTest, RevealsAFocusThatTheProgramMoved) {
  Fill(20);
  SetKeyFocus(*rows_[10]);
  CurrentFocusedView = rows_[10];
  rows_[10]->PostEventUp(ViewEventCode::kRevealFocus);
  // Row 10 ends at 550, and 550 - 220 = 330. Nothing waits here, so the scroll must be done when
  // the event returns.
  EXPECT_EQ(Scrolled(), 330);
}

}  // namespace
}  // namespace foyer
