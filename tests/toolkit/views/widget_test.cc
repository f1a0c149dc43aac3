/*
 * Checks how a widget deals with its surroundings: the events it posts to its container and its
 * owner, the colours of its frame, scrolling, and dragging by the pointer. Widgets are added
 * through the simulated screen with a property list, then driven by keys, pointer moves and
 * simulated time. Cursor image, pixels and bounds are read back to see the effect. Scrolls and
 * glides take time, so the tests wait before they read the bounds.
 */
#include "toolkit/views/widget.h"

#include <gtest/gtest.h>

#include "images/toolkit.h"
#include "tests/sim/scheduler.h"
#include "tests/sim/toolkit_screen.h"
#include "tests/toolkit/views/probe.h"
#include "toolkit/images/image_cache.h"
#include "toolkit/runtime/pointer_dispatcher.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer {
namespace {

using namespace std::chrono_literals;
using sim::Key;
using sim::ToolkitScreen;

struct Container : CWidget {
  using CWidget::CWidget;
  using CWidget::ScrollIntoView;
  void OnEvent(ViewEventCode code) override { events.push_back(code); }

  std::vector<ViewEventCode> events;
};

const PropertyList kFocusableBox = PropertyList{{Property::kFocusable, true}}.Sized(100, 100);

TEST(Widget, PostsKeysFocusAndHoverToItsContainer) {
  using enum ViewEventCode;
  ToolkitScreen screen;
  auto& container = screen.Add<Container>({});
  auto& widget = screen.Add<CWidget>(kFocusableBox, container.content_view());
  container.view().SetSize({500, 500});
  const CView& cursor = *GetScreenManager().cursor_view;

  SetKeyFocus(widget.view());
  screen.Press(Key::kTab);
  screen.Press(Key::kEnter);
  screen.MoveTo({10, 10});
  screen.MoveTo({11, 11});
  ASSERT_TRUE(cursor.GetImage());
  EXPECT_EQ(cursor.GetImage(), GetImageById(ImagePackageGuid, img::kHandCursor));
  screen.MoveTo({600, 600});
  EXPECT_EQ(cursor.GetImage(), GetImageById(ImagePackageGuid, img::kArrowCursor));
  EXPECT_EQ(container.events, (std::vector{kFocusGained, kTab, kHoverEntered, kHoverLeft}));

  // A plain widget in between lets only the focus through.
  auto& inner = screen.Add<CWidget>(kFocusableBox, widget.view());
  container.events.clear();
  SetKeyFocus(inner.view());
  screen.Press(Key::kDown);
  // The loss comes from the outer widget and the gain from the inner one; the Down key posts
  // nothing to this container.
  EXPECT_EQ(container.events, (std::vector{kFocusLost, kFocusGained}));
}

// Reports every click.
struct Clickable : CWidget {
  using CWidget::CWidget;
  void OnClick(const PointerEvent&) override { Report(OwnerEventCode::kActivate); }
};

TEST(Widget, AContextOfNullOrAllOnesIsNoOwner) {
  ToolkitScreen screen;
  auto& widget = screen.Add<Clickable>(kFocusableBox);
  const CView& cursor = *GetScreenManager().cursor_view;
  const struct {
    const char* name;
    OwnerContext* context;
    bool owned;
  } cases[] = {{"null", nullptr, false}, {"all ones", kNoOwnerContext, false}, {"the page", &screen, true}};
  for (const auto& [name, context, owned] : cases) {
    widget.SetOwnerContext(context);
    // Leaves the widget first, so that the click enters it anew under the context just set.
    screen.MoveTo({600, 600});
    screen.Click(Point{50, 50});
    EXPECT_EQ(cursor.GetImage() == GetImageById(ImagePackageGuid, img::kHandCursor), owned) << name;
    EXPECT_EQ(screen.TakeEventCodes().size(), owned ? 1u : 0u) << name;
  }
}

TEST(Widget, FrameFollowsTheStateAndKeepsColoursThatAreNotSet) {
  ToolkitScreen screen;
  auto& widget = screen.Add<CWidget>(kFocusableBox.With({{Property::kFillShown, true},
                                                         {Property::kFillColour, 0xFF111111},
                                                         {Property::kFocusedFillColour, 0xFF222222},
                                                         {Property::kDisabledFillColour, 0xFF333333}}));
  const auto fill = [&] {
    widget.UpdateStateColours();
    screen.Settle();
    return screen.ColourAt({20, 20});
  };
  EXPECT_EQ(fill(), 0xFF111111);
  SetKeyFocus(widget.view());
  EXPECT_EQ(fill(), 0xFF222222);
  screen.MoveTo({60, 60});
  // The pointer is over the widget now, but no hover colour was set, so the focused one stays.
  EXPECT_EQ(fill(), 0xFF222222);
  widget.SetState(WidgetState::kDisabled);
  EXPECT_EQ(fill(), 0xFF333333);
  widget.SetState(WidgetState::kHidden);
  EXPECT_EQ(fill(), kBlack);
}

TEST(Widget, ScrollsATargetToEitherEdge) {
  ToolkitScreen screen;
  auto& list = screen.Add<Container>(PropertyList().At(50, 50).Sized(100, 100));
  CView& content = AddBox(list.view(), {0, 0, 1000, 1000});
  const CView& row = AddBox(content, {300, 400, 320, 420});
  list.ScrollIntoView(content, row, list.view(), 5, ScrollAxis::kVertical, ScrollEdge::kEnd);
  screen.Wait(110ms);
  // The viewport ends at 50 + 100 = 150; less the margin of 5, the row's lower edge comes to 145.
  // Its x is untouched.
  EXPECT_EQ(row.GetBounds(), (Rect{350, 125, 370, 145}));
  list.ScrollIntoView(content, row, list.view(), 0, ScrollAxis::kHorizontal, ScrollEdge::kStart);
  screen.Wait(110ms);
  EXPECT_EQ(row.GetBounds(), (Rect{50, 125, 70, 145}));
}

TEST(Panel, AShadowFallsOutsideTheFrameOnly) {
  ToolkitScreen screen;
  screen.root().SetBackgroundColour(0xFF0000FF);
  for (const int radius : {0, 5}) {
    auto& panel = screen.Add<CWidget>(PropertyList().At(100, 100).Sized(100, 100).With({
        {Property::kShadowShown, true},
        {Property::kFillShown, true},
        {Property::kFillColour, 0x80FFFFFF},
        {Property::kCornerRadius, radius},
        {Property::kFrameInset, 10},
    }));
    screen.Settle();
    // White at alpha 0x80 over blue gives 0x8080FF. A shadow beneath the fill would pull the blue
    // byte below 0xFF.
    EXPECT_EQ(screen.ColourAt({150, 150}), 0xFF8080FF) << "the middle of a frame with corners of " << radius;
    EXPECT_EQ(screen.ColourAt({150, 50}), 0xFF0000FF) << "far off, with corners of " << radius;
    // The inset of 10 puts the top of the frame at 110, so y = 105 lies in the band left for the
    // shadow.
    EXPECT_NE(screen.ColourAt({150, 105}), 0xFF0000FF) << "the shadow, with corners of " << radius;
    panel.view().Remove();
  }
}

TEST(Panel, MovesAndResizesWithinItsLimitsUntilReset) {
  ToolkitScreen screen;
  auto& panel = screen.Add<CWidget>(PropertyList().At(100, 100).Sized(100, 100));
  panel.SetDrag(PanelDrag::kMove);
  panel.drag_tracker().x_limits = {.lower = -1};
  panel.drag_tracker().y_limits = {.lower = 50, .upper = 20};
  screen.Drag({150, 150}, {10, 300});
  // The drag asks for x = -40 and y = 250. The lower limit lifts x to -1; for y the two limits
  // cross, and the upper one wins with 20.
  EXPECT_EQ(panel.view().GetBounds(), (Rect{-1, 20, 99, 120}));

  panel.SetDrag(PanelDrag::kResize);
  panel.resize_tracker().y_limits = {.upper = 110};
  screen.MoveTo({50, 50});
  screen.ButtonDown();
  screen.MoveTo({80, 80});
  // Ends the drag with the button still down, so the last move changes nothing. Until then 30
  // pixels each way gave a width of 130 and a height capped at 110.
  ResetPointerListeners();
  screen.MoveTo({200, 200});
  EXPECT_EQ(panel.view().GetSize(), (Size{130, 110}));
}

TEST(Panel, GlidesOnAfterAFastDrag) {
  ToolkitScreen screen;
  CView& viewport = AddBox(screen.root(), {0, 0, 100, 500});
  auto& panel = screen.Add<CWidget>(PropertyList().Sized(100, 2000), viewport);
  panel.SetDrag(PanelDrag::kFling);
  // Upwards at 900 pixels a second. Gives where the panel comes to rest.
  const auto flick = [&](int steps) {
    panel.view().SetY(-1000);
    screen.MoveTo({50, 700});
    const sim::Duration start = sim::Now();
    screen.ButtonDown();
    for (int step = 1; step <= steps; ++step) {
      // Waits for a moment counted from the start, so time spent in the moves does not add up and
      // the speed stays at 90 pixels per 100 ms.
      sim::RunFor(start + step * 100ms - sim::Now());
      screen.MoveTo({50, 700 - 90 * step});
    }
    screen.ButtonUp();
    screen.Wait(1s);
    return panel.view().GetY() + 1000;
  };
  // Four steps end where the pointer did, 4 * 90 = 360 up; a fifth is enough to set off a glide of
  // some 289 pixels more.
  EXPECT_EQ(flick(4), -360);
  EXPECT_NEAR(flick(5), -450 - 289, 5);
  panel.fling_scroller().SetGrid({0, 100});
  // The glide would end near -1739; the grid takes it to -1700, which is 700 above the start.
  EXPECT_EQ(flick(5), -700);
  panel.fling_scroller().SetYLimits({.lower = -1500});
  // The drag alone reaches -1450, and the glide then stops at the limit of -1500.
  EXPECT_EQ(flick(5), -500);

  panel.fling_scroller().SetYLimits({});
  panel.fling_scroller().SetThumbDrag(true);
  // The pointer now acts as if it held a scroll thumb: the panel moves the other way, scaled by
  // its height over the viewport's, 450 * 4 = 1800.
  EXPECT_EQ(flick(5), 450 * 2000 / 500);
}

}  // namespace
}  // namespace foyer
