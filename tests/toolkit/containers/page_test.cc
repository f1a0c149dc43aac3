/*
 * Drives page containers through a simulated screen and checks where the focus, the owner events
 * and the page's view end up. Each test fills its pages with focusable widgets, then presses keys
 * or lets simulated time pass. The focus is compared as an index among those widgets, with -1 for
 * elsewhere; owner events come from the screen's list or from a callback set on the page.
 */
#include "tests/toolkit/containers/container_test.h"
#include "toolkit/containers/horizontal_list_container.h"
#include "toolkit/containers/setup_page_container.h"
#include "toolkit/containers/sliding_page_container.h"
#include "toolkit/runtime/front_end_calls.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer {
namespace {

using PageTest = ContainerTest;
using enum PageNavigationMode;

const PropertyList kPage = PropertyList().At(40, 50).Sized(600, 400);

// Notes the arrows that leave the page inside it.
struct Outside : CWidget {
  using CWidget::CWidget;
  // The bool adds 1 for an arrow and 0 for other codes.
  void OnEvent(ViewEventCode code) override { arrows += DirectionOf(code).has_value(); }

  int arrows = 0;
};

TEST_F(PageTest, EachModeMovesOrPassesOnItsArrows) {
  constexpr int kPassedOn = -1;
  // Where each key leads from the last of three widgets.
  const struct {
    PageNavigationMode mode;
    bool top_level;
    int up, down, left, right;
  } cases[] = {
      {kWrap, false, 1, 0, 1, 0},
      {kChain, false, 1, kPassedOn, 1, kPassedOn},
      {kChain, true, 1, 0, 1, 0},
      {kRow, false, 2, 2, 1, kPassedOn},
      {kRow, true, 2, 2, 1, 2},
      {kRowLeftByDown, false, 2, kPassedOn, 1, 0},
      {kRowLeftByUp, false, kPassedOn, 2, 1, 0},
      {kRowLeftByBoth, false, kPassedOn, kPassedOn, 1, 0},
      {kClosedRow, false, 2, 2, 1, 2},
      {kClosedRow, true, 2, 2, 1, 0},
      {kPassEverything, false, kPassedOn, kPassedOn, kPassedOn, kPassedOn},
  };
  for (const auto& row : cases) {
    auto& outside = screen_.Add<Outside>(kPage);
    // A top-level page hangs from the root and not from `outside`, so an arrow that leaves it
    // would not be counted. Hence no top-level case expects kPassedOn.
    auto& page = screen_.Add<CPageContainer>(kPage.With(Property::kNavigationMode, row.mode),
                                             row.top_level ? screen_.root() : outside.view());
    const auto items = AddItems(page, 3, {10, 10});
    const auto outcome = [&](Key key) {
      // Each key starts again from the last widget, and the exchange clears the count, so one
      // outcome cannot leak into the next.
      SetKeyFocus(*items[2]);
      screen_.Press(key);
      return std::exchange(outside.arrows, 0) ? kPassedOn : FocusIn(items);
    };
    EXPECT_EQ((std::array{outcome(Key::kUp), outcome(Key::kDown), outcome(Key::kLeft), outcome(Key::kRight)}),
              (std::array{row.up, row.down, row.left, row.right}))
        << &row - cases;
  }
}

TEST_F(PageTest, ADialogKeepsTheFocusAmongItsOwn) {
  const auto items = AddItems(screen_.Add<CSlidingPageContainer>(kPage), 3, {10, 10});
  items[1]->SetVisible(false);
  FocusFirst();
  for (Key key : {Key::kUp, Key::kTab, Key::kRight, Key::kDown, Key::kLeft}) {
    const int before = FocusIn(items);
    screen_.Press(key);
    // With the middle widget hidden, every key swaps places 0 and 2: 2 - 0 = 2 and 2 - 2 = 0. A
    // focus that left the page would give -1 and match neither.
    EXPECT_EQ(FocusIn(items), 2 - before);
  }
}

TEST_F(PageTest, WithoutAFocusKeysReachThePageAndThenItsOwner) {
  auto& page = screen_.Add<CPageContainer>(kPage);
  const auto items = AddItems(page, 3, {10, 10});
  // No widget has been given the focus, so the key goes to the page by way of this fallback.
  GetScreenManager().key_fallback_view = &page.view();
  screen_.Press(Key::kEnd);
  EXPECT_EQ(FocusIn(items), 2);

  EXPECT_FALSE(page.OnKey(KeyKind::kEnter));
  EXPECT_EQ(screen_.TakeEventCodes(), std::vector{OwnerEventCode::kActivate});

  bool removed = false;
  page.SetOwnerCallback([&](OwnerContext*, const OwnerEvent& event) {
    *event.handled() = removed = event.code == OwnerEventCode::kEscape;
    // The page goes while its own event is still being delivered, so the container must cope with
    // losing its view inside the callback.
    page.view().Remove();
  });
  screen_.Press(Key::kEscape);
  EXPECT_TRUE(removed);
}

TEST_F(PageTest, TicksAtItsPeriodUntilItsOwnerRemovesIt) {
  auto& page = screen_.Add<CPageContainer>(kPage.With(Property::kRefreshTicks, 3));
  int ticks = 0;
  page.SetOwnerCallback([&](OwnerContext*, const OwnerEvent& event) {
    EXPECT_EQ(event.code, OwnerEventCode::kPageNotice);
    if (++ticks == 3) page.view().Remove();
  });
  // Two ticks in 750 ms mean a period above 250 and up to 375 ms. In 1500 ms there would be at
  // least four, so a final count of three shows that the removal stopped them.
  screen_.Wait(750ms);
  EXPECT_EQ(ticks, 2);
  screen_.Wait(750ms);
  EXPECT_EQ(ticks, 3);
}

TEST_F(PageTest, TransitionsEndWhereTheFirstBeganAndLetTheRefreshGoOn) {
  auto& page = screen_.Add<CPageContainer>(kPage);
  page.StartTransition();
  screen_.Wait(200ms);
  EXPECT_GT(page.view().GetX(), 400);
  EXPECT_FALSE(TimedRefreshAllowed);
  // Restarted on its way, with the view beyond 400, the transition must still end at 40, where the
  // page stood before the first one.
  page.StartTransition();
  screen_.Wait(450ms);
  EXPECT_EQ(page.view().GetX(), 40);
  EXPECT_TRUE(TimedRefreshAllowed);

  page.SetFadeOut(true);
  page.StartTransition();
  screen_.Wait(300ms);
  EXPECT_LT(page.view().GetAlpha(), 200);
  screen_.Wait(150ms);
  EXPECT_FALSE(page.view().GetVisible());
  // The alpha is restored once the view is hidden, so the page would be opaque if shown again.
  EXPECT_EQ(page.view().GetAlpha(), kOpaqueAlpha);

  // TimedRefreshAllowed is shared by the whole program: a page removed in mid-transition must not
  // leave it false.
  page.StartTransition();
  page.view().Remove();
  EXPECT_TRUE(TimedRefreshAllowed);
}

TEST_F(PageTest, TheSetupPageSteersItsTabBarAndReportsTheFocus) {
  auto& setup = screen_.Add<CZevoSetupPageContainer>(kPage);
  auto& bar = screen_.Add<CHorizontalListContainer>(PropertyList{{Property::kNoWrap, true}}.Sized(600, 30),
                                                    setup.view());
  const auto tabs = AddItems(bar, 2, {100, 30});
  const auto rows = AddItems(screen_.Add<CPageContainer>(kPage, setup.view()), 1, {10, 10});
  SetKeyFocus(*tabs[0]);
  screen_.Press(Key::kLeft);  // Comes back from the bar, and must end there.
  EXPECT_EQ(FocusIn(tabs), 0);

  OwnerContext row_context;
  rows[0]->GetDelegate()->AsWidget()->SetOwnerContext(&row_context);
  // Drops what the earlier focus and key reported, so that the last event belongs to the row.
  screen_.events.clear();
  SetKeyFocus(*rows[0]);
  ASSERT_FALSE(screen_.events.empty());
  EXPECT_EQ(screen_.events.back().code, OwnerEventCode::kFocusMoved);
  EXPECT_EQ(screen_.events.back().focused(), &row_context);

  // The focus is on a row, yet the arrow moves on from tab 0 to tab 1.
  screen_.Press(Key::kRight);
  EXPECT_EQ(FocusIn(tabs), 1);
}

}  // namespace
}  // namespace foyer
