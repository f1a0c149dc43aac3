/*
 * Checks what the views put on the screen, pixel by pixel, and how the screen manager gathers the
 * areas to redraw. Tests build a tree under the root of a simulated screen, draw it and read
 * colours back, so a frame must lie between a setter and the colour that proves it. One test steps
 * a random scene and compares drawing in pieces with a full repaint. The dirty rectangles have to
 * be read before the frame that uses them up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/sim/toolkit_screen.h"
#include "tests/toolkit/views/probe.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/text/text_label.h"
#include "toolkit/views/box_blur.h"
#include "toolkit/views/shape_element.h"

namespace foyer {
namespace {

using sim::ToolkitScreen;

constexpr Colour kRed = 0xFFFF0000;
constexpr Colour kGreen = 0xFF00FF00;
constexpr Colour kBlue = 0xFF0000FF;

std::vector<Rect> DirtyRects() {
  const auto rects = GetScreenManager().dirty_rects();
  return {rects.begin(), rects.end()};
}

// Makes every kind of view and changes them in every way.
class RandomScene {
 public:
  RandomScene(CView& root, unsigned seed) : root_(root), random_(seed) {}

  void Step() {
    // Removing a view takes its descendants along, so one step can end several. Their weak
    // references are null by now and must leave before an index is drawn.
    std::erase_if(views_, [](const WeakRef<CView>& view) { return !view; });
    if (views_.size() < 25) return Add();
    CView& view = *views_[Below(views_.size())];
    // clang-format off
    switch (Below(14)) {
      // Positions run from -80 to 279 and widths from -20 to 199, so views hang over the edges and
      // some have an empty or negative size.
      case 0: case 1: return view.SetX(Below(360) - 80);
      case 2: case 3: return view.SetY(Below(280) - 80);
      case 4: return view.SetWidth(Below(220) - 20);
      case 5: return view.SetHeight(Below(160) - 20);
      case 6: return view.SetVisible(Below(3));
      case 7: return view.Remove();
      case 8: return Below(2) ? view.BringToFront() : view.SendToBack();
      case 9: return view.SetAlpha(Below(2) ? kOpaqueAlpha : Below(256));
      case 10: return view.SetClipsChildren(Below(2));
      case 11: return view.SetBackgroundColour(AnyColour());
      case 12: return view.SetRotation(Below(3) ? 0 : Below(360));
      case 13: return view.SetUseSubtreeCache(Below(3) == 0);
    }
    // clang-format on
  }

 private:
  // Gives 0 to limit - 1. The limit must be above zero, since a remainder by zero is undefined.
  int Below(int limit) { return random_() % limit; }
  Colour AnyColour() {
    constexpr uint8_t kAlphas[] = {0, 0x70, 0xFF, 0xFF};
    return WithAlpha(random_(), kAlphas[Below(4)]);
  }

  void Add() {
    // The empty check comes first and keeps Below from being called with 0. After that about half
    // of the views go under the root and the rest under an earlier view, which makes nested trees.
    CView& view = Make(views_.empty() || Below(2) ? root_ : *views_[Below(views_.size())]);
    view.SetPosition({Below(200) - 20, Below(150) - 20});
    view.SetSize({Below(200), Below(120)});
    view.SetBackgroundColour(AnyColour());
    view.SetForegroundColour(AnyColour());
    views_.emplace_back(&view);
  }

  CView& Make(CView& parent) {
    switch (Below(4)) {
      case 0: {
        CView& view = Create<CPanel>(parent).view();
        view.SetShadowShown(true);
        return view;
      }
      case 1: {
        auto& label = Create<CTextLabel>(parent);
        label.SetText(u"Sphinx of black quartz");
        return label.view();
      }
      case 2:
        return Create<CShapeElement>(parent, ShapeStyle::kFadeToRight).view();
      default:
        return CView::Create(parent);
    }
  }

  CView& root_;
  std::mt19937 random_;
  std::vector<WeakRef<CView>> views_;
};

TEST(Compositing, DirtyRectanglesGiveThePictureOfAFullRepaint) {
  ToolkitScreen screen({400, 300});
  RandomScene scene(screen.root(), 1);
  for (int frame = 0; frame < 1500; ++frame) {
    for (int change = 0; change <= frame % 4; ++change) scene.Step();
    DrawOneFrame();
    const std::vector<Colour> piecewise = screen.Pixels();
    // Now and then from nothing, so that what is kept between frames also gets to grow stale.
    if (frame % 10 == 0) GetScreenManager().root()->DropSurfaces();
    // The scene does not change between the two draws, so a difference means that the first one
    // left out an area or reused an outdated surface.
    GetScreenManager().RequestLayout();
    GetScreenManager().InvalidateAll();
    DrawOneFrame();
    ASSERT_TRUE(piecewise == screen.Pixels()) << "frame " << frame;
  }
}

TEST(Compositing, OverlappingRectanglesBlendEachPixelOnce) {
  ToolkitScreen screen;
  CView& veil = AddBox(screen.root(), {0, 0, 300, 300}, kWhite);
  veil.SetAlpha(128);
  AddBox(veil, {200, 200, 300, 300}, kRed).SetAlpha(128);
  screen.Settle();
  const std::vector<Colour> before = screen.Pixels();
  EXPECT_EQ(screen.ColourAt({5, 5}), 0xFF808080);
  // Red adds nothing to the green byte, so this shows how much of the veil is left. The box has an
  // effective alpha of 128 * 128 / 255 = 64, and 128 * 191 / 255 = 95.
  EXPECT_NEAR(screen.ColourAt({250, 250}) >> 8 & 0xFF, 128 * (255 - 64) / 255, 1);

  // The second grows over the first.
  for (const Rect& rect : {Rect{0, 0, 20, 20}, Rect{30, 0, 40, 40}, Rect{0, 30, 35, 40}})
    GetScreenManager().InvalidateRect(rect);
  // The third rectangle meets only the second and widens it to {0, 0, 40, 40}. That now covers the
  // first, which stays in the list, so blending the half-transparent veil once per rectangle would
  // change the corner.
  EXPECT_EQ(DirtyRects(), (std::vector<Rect>{{0, 0, 20, 20}, {0, 0, 40, 40}}));
  screen.Settle();
  EXPECT_TRUE(screen.Pixels() == before);
}

// Composing from the root down would round otherwise: here to 14, where the views' own rule gives 15.
TEST(Compositing, DrawsEachViewWithItsEffectiveAlpha) {
  enum class Variant { kPlain, kTurnedParent, kCachedView };
  constexpr Variant kVariants[] = {Variant::kPlain, Variant::kTurnedParent, Variant::kCachedView};
  constexpr int kSide = 100;
  ToolkitScreen screen;
  std::vector<CView*> inners;
  for (const Variant variant : kVariants) {
    const int left = 2 * kSide * int(inners.size());
    CView& outer = AddBox(screen.root(), {left, 0, left + kSide, kSide});
    CView& middle = AddBox(outer, {0, 0, kSide, kSide});
    CView& inner = AddBox(middle, {0, 0, kSide, kSide}, kWhite);
    outer.SetAlpha(50);
    middle.SetAlpha(100);
    inner.SetAlpha(200);
    // A whole turn, so that the pixels stay where they are.
    if (variant == Variant::kTurnedParent) middle.SetRotation(360);
    if (variant == Variant::kCachedView) inner.SetUseSubtreeCache(true);
    inners.push_back(&inner);
  }
  screen.Settle();
  for (const CView* inner : inners) {
    SCOPED_TRACE(inner->GetAbsoluteX());
    // Worked from the view outwards, cutting off at each step: 200 * 100 / 255 = 78, then 78 * 50
    // / 255 = 15, so white over black gives 0xFF0F0F0F.
    ASSERT_EQ(inner->GetEffectiveAlpha(), 200 * 100 / 255 * 50 / 255);
    EXPECT_EQ(screen.ColourAt(inner->GetBounds().origin() + Point{kSide / 2, kSide / 2}),
              kBlack | 0x010101u * inner->GetEffectiveAlpha());
  }
}

TEST(Compositing, RectanglesMergeForwardsAndCollapseBeyondForty) {
  ToolkitScreen screen;
  CScreenManager& manager = GetScreenManager();
  for (const Rect& rect :
       {Rect{0, 0, 10, 10}, Rect{20, 0, 30, 10}, Rect{5, 0, 25, 10}, Rect{-50, 0, -10, 10}})
    manager.InvalidateRect(rect);
  // The third rectangle widens the first to {0, 0, 25, 10}, which then reaches the second and
  // takes it in, leaving an empty entry behind. The fourth lies off the screen and adds nothing.
  EXPECT_EQ(DirtyRects(), (std::vector<Rect>{{0, 0, 30, 10}, {}}));
  screen.Settle();

  for (int i = 0; i < 40; ++i) manager.InvalidateRect(Rect::At({20 * i, 0}, {10, 10}));
  EXPECT_EQ(DirtyRects().size(), 40u);
  // Touches none of the forty, so it would become a separate entry; the whole screen replaces the
  // list instead.
  manager.InvalidateRect({0, 50, 10, 60});
  EXPECT_EQ(DirtyRects(), std::vector{manager.bounds()});
}

TEST(Compositing, ClipsRotatesAndHidesTheChildrenOfAnEmptyView) {
  ToolkitScreen screen;
  CView& parent = AddBox(screen.root(), {100, 100, 200, 120}, kRed);
  AddBox(parent, {90, 0, 150, 20}, kGreen);
  const auto colour_after_frame = [&](Point at) {
    screen.Settle();
    return screen.ColourAt(at);
  };
  EXPECT_EQ(colour_after_frame({240, 110}), kGreen);
  parent.SetRotation(90);
  EXPECT_EQ(colour_after_frame({240, 110}), kBlack);
  // The turn goes clockwise about the parent's top left corner at (100, 100): a point 50 along and
  // 10 down lands 10 to the left and 50 down, at (90, 150).
  EXPECT_EQ(screen.ColourAt({90, 150}), kRed);
  EXPECT_EQ(screen.ColourAt({90, 240}), kGreen);
  parent.SetRotation(0);
  parent.SetClipsChildren(true);
  EXPECT_EQ(colour_after_frame({240, 110}), kBlack);
  EXPECT_EQ(screen.ColourAt({195, 110}), kGreen);
  parent.SetClipsChildren(false);
  parent.SetWidth(0);
  EXPECT_EQ(colour_after_frame({240, 110}), kBlack);
}

TEST(Compositing, ColourMatrixDirectPixelsAndBlurBehind) {
  ToolkitScreen screen;
  CView& swapped = AddBox(screen.root(), {0, 0, 100, 100}, kRed);
  // Each row of five makes one channel. The first takes blue and the third takes red, so the two
  // swap.
  swapped.SetColorMatrix({0, 0, 1, 0, 0, /**/ 0, 1, 0, 0, 0, /**/ 1, 0, 0, 0, 0, /**/ 0, 0, 0, 1, 0});
  swapped.SetUseColorMatrix(true);
  CView& direct = AddBox(screen.root(), {200, 0, 210, 10});
  direct.SetKeepSurface(true);
  std::ranges::fill(direct.GetPixels(), kGreen);
  screen.Settle();
  EXPECT_EQ(screen.ColourAt({99, 50}), kBlue);
  EXPECT_EQ(screen.ColourAt({205, 5}), kGreen);

  CView& dialog = AddBox(screen.root(), {500, 500, 510, 510}, kRed);
  dialog.SetBlurBehind(true);
  screen.Settle();
  // The blur averages 21 pixels, here x from 89 to 109, of which 89 to 99 are blue: 255 * 11 / 21
  // = 133.
  EXPECT_EQ(screen.ColourAt({99, 50}), kBlack | 255 * 11 / 21);
  EXPECT_EQ(screen.ColourAt({500, 500}), kRed);
  dialog.SetVisible(false);
  screen.Settle();
  EXPECT_EQ(screen.ColourAt({99, 50}), kBlue);

  Bitmap tiny({3, 2});
  std::ranges::fill(tiny.pixels(), 0x80402010);
  BoxBlur21(tiny);
  // The bitmap is smaller than the blur's window. An even colour still stays as it is, so nothing
  // beyond the edge darkens it, while alpha comes out opaque.
  EXPECT_EQ(std::ranges::count(tiny.pixels(), 0xFF402010), 6);
}

TEST(Surfaces, HoldOnlyWhatIsDrawnOnAndAreGivenBack) {
  ToolkitScreen screen;
  const size_t bare = CSurface::live_bytes();
  CView& page = Create<CWidget>(screen.root()).view();
  page.SetSize(screen.root().GetSize());
  page.SetBackgroundColour(kBlue);
  screen.Settle();
  EXPECT_EQ(CSurface::live_bytes(), bare);

  auto& label = Create<CTextLabel>(page);
  label.view().SetSize({1000, 700});
  label.view().SetForegroundColour(kWhite);
  label.SetText(u"Small");
  const auto bytes_after_frame = [&] {
    screen.Settle();
    return CSurface::live_bytes() - bare;
  };
  const size_t shown = bytes_after_frame();
  EXPECT_GT(shown, 0u);
  // The view is 1000 by 700, but its surface must stay below 100 by 30 pixels, because it follows
  // the short text.
  EXPECT_LT(shown, 100u * 30 * Bitmap::kBytesPerPixel);

  page.SetVisible(false);
  EXPECT_EQ(bytes_after_frame(), 0u);
  page.SetVisible(true);
  EXPECT_EQ(bytes_after_frame(), shown);
  label.view().SetY(800);
  EXPECT_EQ(bytes_after_frame(), 0u);
  page.SetY(-700);
  // Moving the page up brings the label back to 800 - 700 = 100 on the screen.
  EXPECT_EQ(bytes_after_frame(), shown);
  label.view().SetWidth(-5);
  EXPECT_EQ(bytes_after_frame(), 0u);
}

TEST(Drawing, PanelFrameAndRules) {
  ToolkitScreen screen;
  screen.root().SetBackgroundColour(kWhite);
  auto& panel = Create<CPanel>(screen.root());
  panel.view().SetSize({200, 100});
  panel.view().SetShadowShown(true);
  panel.frame().fill = kBlue;
  for (const auto& [style, y] : {std::pair{ShapeStyle::kHairline, 200}, {ShapeStyle::kFadeToRight, 210}}) {
    CView& rule = Create<CShapeElement>(screen.root(), style).view();
    rule.SetY(y);
    rule.SetSize({300, 2});
    rule.SetForegroundColour(kRed);
  }
  screen.Settle();

  EXPECT_EQ(panel.content_view().GetBounds(), (Rect{30, 30, 170, 70}));
  EXPECT_EQ(screen.ColourAt({100, 11}), kBlue);
  EXPECT_LT(screen.ColourAt({100, 7}) & 0xFF, screen.ColourAt({100, 2}) & 0xFF);
  EXPECT_EQ(screen.ColourAt({50, 200}), kWhite);
  EXPECT_EQ(screen.ColourAt({50, 201}), kRed);
  // Over white, the blue byte is near 0 where the rule is full red and near 255 where it has faded
  // out.
  EXPECT_LT(screen.ColourAt({0, 210}) & 0xFF, 5u);
  EXPECT_GT(screen.ColourAt({299, 210}) & 0xFF, 250u);
}

}  // namespace
}  // namespace foyer
