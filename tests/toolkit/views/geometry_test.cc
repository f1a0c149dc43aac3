/*
 * Checks where views end up, which view a point finds and when change listeners run. Positions and
 * sizes are read right after a setter, with no frame drawn, since layout has settled by then;
 * listeners are the exception and wait for DrawOneFrame. GetBounds and GetAbsoluteX give screen
 * coordinates, while GetX and SetX count from the parent.
 */
#include <gtest/gtest.h>

#include "tests/sim/toolkit_screen.h"
#include "tests/toolkit/views/probe.h"

namespace foyer {
namespace {

using sim::ToolkitScreen;

// Stacks the children, and counts what that costs.
struct CountingLayout : CLayout {
  void Arrange(CView& view) override {
    // Moving a child could ask for another arrangement; running that from inside this one would
    // raise `deepest` above 1.
    deepest = std::max(deepest, ++depth);
    int y = 0;
    for (CView& child : view.children()) {
      if (!child.GetVisible()) continue;
      child.SetY(y);
      y += child.GetHeight();
      ++placements;
    }
    --depth;
  }

  int depth = 0;
  int deepest = 0;
  int placements = 0;
};

TEST(Layout, IsLinearInTheRowsAndNeverNests) {
  constexpr int kRows = 1000;
  ToolkitScreen screen;
  CView& list = CView::Create(screen.root());
  list.SetAutoHeight(true);
  const auto& layout = list.SetEventSink<CountingLayout>();
  {
    // Arranging after each new row would place 1 + 2 + ... + 1000 rows, about 500000, far above
    // the limit of 4000 checked below.
    const LayoutHold hold(&list);
    for (int row = 0; row < kRows; ++row) Create<CWidget>(list).view().SetSize({100, 20});
  }
  EXPECT_EQ(list.GetHeight(), 20 * kRows);
  EXPECT_LE(layout.placements, 4 * kRows);

  list.GetFirstChild()->SetHeight(50);
  EXPECT_EQ(list.GetLastChild()->GetY(), 20 * (kRows - 1) + 30);
  list.GetFirstChild()->SetVisible(false);
  EXPECT_EQ(list.GetHeight(), 20 * (kRows - 1));
  list.GetFirstChild()->GetNextSibling()->Remove();
  EXPECT_EQ(list.GetHeight(), 20 * (kRows - 2));
  EXPECT_LE(layout.placements, 16 * kRows);
  EXPECT_EQ(layout.deepest, 1);
}

TEST(Layout, NestedAutoSizesSettleInOneCallAndRunawaysEnd) {
  ToolkitScreen screen;
  CView& outer = CView::Create(screen.root());
  CView& inner = AddBox(outer, Rect::At({5, 5}, {}));
  outer.SetAutoSize(true);
  inner.SetAutoSize(true);
  AddBox(inner, {10, 10, 40, 30});
  EXPECT_EQ(outer.GetSize(), (Size{45, 35}));

  // The content view is as high as the widget, and lies lower.
  auto& runaway = screen.Add<CWidget>({{Property::kAutoHeight, true}, {Property::kMarginY, 1}});
  EXPECT_LT(runaway.view().GetHeight(), 1000);
}

TEST(Geometry, AlignmentKeepInsideAndScrollProviders) {
  ToolkitScreen screen;
  CView& parent = AddBox(screen.root(), {100, 100, 300, 200});
  CView& child = AddBox(parent, {0, 0, 101, 10});
  child.SetVMargin(4);
  child.SetHAlign(Alignment::kCentre);
  child.SetVAlign(Alignment::kEnd);
  // Centred gives (200 - 101) / 2 = 49, cut off from 49.5, and the end gives 100 - 10 - 4 = 86.
  // Both count from the parent at (100, 100).
  EXPECT_EQ(child.GetBounds().origin(), (Point{149, 186}));
  parent.SetWidth(301);
  EXPECT_EQ(child.GetX(), 100);

  parent.SetClipsChildren(true);
  CView& popup = AddBox(parent, {250, -5, 260, 5});
  popup.SetKeepInside(true);
  popup.SetWidth(100);
  // The parent now spans 100 to 401, so the widened popup slides left to end at 401, and its top
  // moves from -5 to 0.
  EXPECT_EQ(popup.GetBounds(), (Rect{301, 100, 401, 110}));

  parent.SetChildScrollProvider(&child);
  CView& follower = AddBox(parent, {1, 1, 2, 2});
  parent.SetX(110);
  // The provider's own x of 100 shifts its sibling. Once the provider is removed the shift goes
  // too, leaving 110 + 2 = 112.
  EXPECT_EQ(follower.GetAbsoluteX(), 110 + 100 + 1);
  child.Remove();
  follower.SetX(2);
  EXPECT_EQ(follower.GetAbsoluteX(), 112);
}

TEST(Geometry, HitTestsPassOverWhatIsClippedHiddenOrDeaf) {
  ToolkitScreen screen;
  CView& root = screen.root();
  CView& button = AddBox(root, {0, 0, 50, 50});
  CView& overhang = AddBox(button, {50, 0, 100, 50});
  CView& cover = AddBox(root, {0, 0, 100, 100});
  button.SetAcceptsPointer(true);
  overhang.SetAcceptsPointer(true);

  EXPECT_EQ(root.HitTest({10, 10}, HitMode::kAnyView), &cover);
  EXPECT_EQ(root.HitTest({10, 10}, HitMode::kAcceptingPointer), &button);
  // The button's right edge is exclusive, so x = 50 is just outside it, yet its child is found
  // there as long as the button does not clip.
  EXPECT_EQ(root.HitTest({50, 10}, HitMode::kAcceptingPointer), &overhang);
  button.SetClipsChildren(true);
  EXPECT_EQ(root.HitTest({50, 10}, HitMode::kAcceptingPointer), &root);
  button.SetVisible(false);
  EXPECT_EQ(root.HitTest({10, 10}, HitMode::kAcceptingPointer), &root);
}

TEST(Listeners, RunOnceAfterThePassAndDieWithTheirOwner) {
  ToolkitScreen screen;
  CView& watched = CView::Create(screen.root());
  CView& owner = CView::Create(screen.root());
  int resized = 0, moved = 0;
  watched.AddListener(owner, kWidthChanged | kHeightChanged, [&] {
    ++resized;
    watched.SetX(0);
  });
  watched.AddListener(owner, kXChanged, [&] { ++moved; });

  watched.SetSize({5, 5});
  EXPECT_EQ(resized, 0);
  DrawOneFrame();
  EXPECT_EQ(std::pair(resized, moved), std::pair(1, 1));

  watched.SetWidth(6);
  owner.Remove();
  // The change to 6 is still waiting when the owner goes, so the listener must not run any more.
  DrawOneFrame();
  EXPECT_EQ(resized, 1);
}

}  // namespace
}  // namespace foyer
