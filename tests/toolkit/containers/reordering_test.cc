/*
 * Checks containers whose children can be dragged into a new order, and the placing of an image's
 * title. The flow and strip tests lay out items of known size, drag them by screen coordinates,
 * and then compare positions, reported ids and the order that keys follow. The strip tests run
 * once for each axis, with helpers that turn a distance along the strip into a point and back.
 */
#include <numeric>

#include "tests/toolkit/containers/container_test.h"
#include "toolkit/containers/axis.h"
#include "toolkit/containers/flow_container.h"
#include "toolkit/containers/horizontal_scroller.h"
#include "toolkit/containers/titled_image.h"

namespace foyer {
namespace {

using enum Property;
using FlowTest = ContainerTest;
using TitledImageTest = ContainerTest;

TEST_F(FlowTest, WrapsAndSwapsAChildThatPassesItsNeighboursMiddle) {
  auto& flow =
      screen_.Add<CFlowContainer>(PropertyList{{kStartX, 10}, {kGapX, 10}, {kGapY, 5}}.Sized(280, 200));
  // The items start at 10 and 10 + 100 + 10 = 120. A third at 230 would end at 330, past the width
  // of 280, so it wraps to y = 40 + 5.
  const auto items = AddItems(flow, 3, {100, 40});
  EXPECT_EQ(PositionOf(*items[1]), (Point{120, 0}));
  EXPECT_EQ(PositionOf(*items[2]), (Point{10, 45}));
  items[2]->SetVisible(false);

  screen_.Click(Point{270, 190});  // Nothing is dragged.
  // Moving by 55 takes the right edge from 110 to 165, short of the neighbour's middle at 170, so
  // the item goes back. The next drag, by 60, reaches 170 and swaps them.
  screen_.Drag({20, 20}, {75, 60});
  EXPECT_EQ(PositionOf(*items[0]), (Point{10, 0}));

  screen_.Drag({20, 20}, {80, 20});
  EXPECT_EQ(items[0]->GetX(), 120);
  EXPECT_EQ(items[1]->GetX(), 10);
  EXPECT_TRUE(flow.OnKey(KeyKind::kHome));
  EXPECT_EQ(FocusIn(items), 1);

  screen_.MoveTo({50, 20});
  screen_.ButtonDown();
  screen_.MoveTo({0, 700});
  // The button is still down, so this is the place during the drag: held at 200 - 40 = 160 down
  // and at the start margin across.
  EXPECT_EQ(PositionOf(*items[1]), (Point{10, 160}));
}

class StripTest : public ContainerTest, public testing::WithParamInterface<ScrollAxis> {
 protected:
  static constexpr int kCount = 14;

  // Uses strip_, which must therefore stay declared before items_. Each id equals its item's
  // index, so a reported order can be read as indexes.
  StripTest() : items_(AddItems(strip_, kCount, {50, 50})) {
    IdList ids(kCount);
    std::iota(ids.begin(), ids.end(), 0);
    strip_.SetValue(ids);
    FocusFirst();
    screen_.Settle();
  }

  static Point At(int along) {
    return GetParam() == ScrollAxis::kVertical ? Point{25, along} : Point{along, 25};
  }
  // The content moves backwards as the strip scrolls, hence the sign.
  int Scrolled() { return -Along(GetParam(), PositionOf(*strip_.GetContentView())); }

  CHorizontalScroller& strip_ =
      screen_.Add<CHorizontalScroller>(PropertyList{{kAxis, GetParam()}, {kListSpacing, 10}}.Sized(200, 200));
  std::vector<CView*> items_;
};

INSTANTIATE_TEST_SUITE_P(BothAxes, StripTest,
                         testing::Values(ScrollAxis::kVertical, ScrollAxis::kHorizontal));

TEST_P(StripTest, ADragReportsEveryIdInTheNewOrderAndTheKeysFollowIt) {
  screen_.MoveTo(At(145));
  screen_.ButtonDown();
  // Small steps carry item 2, which spans 120 to 170, past both items before it. They end at 15 +
  // 3 = 18, and only one report may follow, on release.
  for (int along = 140; along > 10; along -= 5) screen_.MoveTo(At(along) + Point{3, 3});
  screen_.ButtonUp();
  ASSERT_EQ(screen_.events.size(), 1u);
  EXPECT_EQ(*screen_.events[0].value()->ids(), (IdList{2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(PositionOf(*items_[2]), Point{});
  EXPECT_EQ(Along(GetParam(), PositionOf(*items_[1])), 120);

  EXPECT_TRUE(strip_.OnKey(KeyKind::kHome));
  EXPECT_EQ(FocusIn(items_), 2);
  Press(GetParam() == ScrollAxis::kVertical ? Key::kDown : Key::kRight);
  EXPECT_EQ(FocusIn(items_), 0);
}

TEST_P(StripTest, KeysScrollTheFocusIntoSight) {
  const Key forward = GetParam() == ScrollAxis::kVertical ? Key::kDown : Key::kRight;
  Press(forward, 3);
  // Item 3 ends at 230, and the gap of 10 after it counts too: 240 - 200 = 40.
  EXPECT_EQ(Scrolled(), 40);
  Press(forward, kCount);
  EXPECT_EQ(FocusIn(items_), kCount - 1);
  EXPECT_EQ(Scrolled(), kCount * 60 - 200);
  strip_.ResetScroll();
  EXPECT_EQ(Scrolled(), 0);
}

TEST_P(StripTest, ItsOwnerMayRemoveItWhenItReports) {
  // Held weakly, because the view is expected to be gone after the drag.
  const WeakRef<CView> view = &strip_.view();
  strip_.SetOwnerCallback([&](OwnerContext*, const OwnerEvent&) { view->Remove(); });
  screen_.Drag(At(25), At(90));
  EXPECT_FALSE(view);
}

TEST_F(TitledImageTest, CentresItsTitleUnlessItIsPlaced) {
  const PropertyList properties = PropertyList{{kFontSize, 12}}.Sized(103, 60);
  auto& centred = screen_.Add<CTitledImage>(properties);
  centred.SetValue(u"CPU");
  EXPECT_EQ(sim::CentreOf(centred.title().view().GetBounds()), (Point{50, 30}));
  EXPECT_TRUE(screen_.Shows(u"CPU"));

  auto& placed = screen_.Add<CTitledImage>(properties.With({{kTitleX, 7}, {kTitleY, 9}}));
  placed.SetValue(u"Fan");
  EXPECT_EQ(PositionOf(placed.title().view()), (Point{7, 9}));
}

}  // namespace
}  // namespace foyer
