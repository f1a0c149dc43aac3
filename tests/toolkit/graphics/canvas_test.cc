/*
 * Checks the canvas against real pixels: the area it measures, the byte order and clipping of
 * copies, colour matrices and bitmaps of impossible size. The tests draw into small bitmaps and
 * compare single pixels or the area that was marked. Measuring runs the same drawing calls on a
 * second canvas that records its extent as ink.
 */
#include "toolkit/graphics/canvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/sim/firmware.h"
#include "toolkit/text/font_table.h"

namespace foyer {
namespace {

constexpr Colour kRed = 0xFFFF0000;

class CanvasTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { sim::StartFirmware(); }
};

// Gives the smallest rectangle around all pixels that are not zero, or an empty one if there are
// none. Pixels lie row by row: in a bitmap 200 wide, index 12060 is (60, 60).
Rect MarkedArea(const Bitmap& bitmap) {
  Rect area;
  for (int i = 0; i < std::ssize(bitmap.pixels()); ++i) {
    if (bitmap.pixels()[i]) area = area.Union(Rect::At({i % bitmap.width(), i / bitmap.width()}, {1, 1}));
  }
  return area;
}

// Views size their surfaces by the measuring canvas, so whatever it misses would be cut off.
TEST_F(CanvasTest, MeasuringFindsEveryPixelThatDrawingTouches) {
  const Font font = GetFontTable().Find({}, 21);
  Bitmap tile({9, 7});
  Canvas(tile).Clear(kRed);
  const Paint glow{.anti_alias = true, .blur_radius = 6, .blur_style = BlurStyle::kOuter};
  const std::function<void(Canvas&)> drawings[] = {
      [&](Canvas& c) { c.DrawRoundRect({60, 60, 90, 80}, 5, 5, glow); },
      [&](Canvas& c) { c.DrawRect({60, 60, 90, 80}, {.style = PaintStyle::kStroke, .stroke_width = 5}); },
      [&](Canvas& c) { c.DrawLine({60, 70}, {90, 70}, {.anti_alias = true}); },
      [&](Canvas& c) { c.DrawText(u"Åjж", {60.6, 70.6}, font, {}); },
      [&](Canvas& c) { c.DrawText(u"Åjж", {60, 70}, font, {.blur_radius = 2}); },
      [&](Canvas& c) { c.DrawBitmapStretched(tile, {60, 60, 91, 83}); },
  };
  for (const auto& draw : drawings) {
    // The turned pass catches bounds that hold only for upright shapes.
    for (const int degrees : {0, 33}) {
      Bitmap bitmap({200, 200});
      Canvas real(bitmap);
      Canvas measuring = Canvas::Measuring(bitmap.size());
      for (Canvas* canvas : {&real, &measuring}) {
        canvas->Rotate(degrees, {50, 50});
        draw(*canvas);
      }
      SCOPED_TRACE(&draw - drawings);
      const Rect marked = MarkedArea(bitmap);
      // Without this, a drawing that marks nothing could pass the checks below.
      ASSERT_FALSE(marked.empty());
      EXPECT_TRUE(measuring.ink().Contains(marked));
      // The other direction: a canvas that simply claimed the whole bitmap would fail, as the ink
      // may exceed the marks by no more than 16 pixels a side.
      EXPECT_TRUE(marked.Grown(16).Contains(measuring.ink()));
    }
  }
}

TEST_F(CanvasTest, BitmapsKeepTheirColoursOnTheWayFromAndToBlt) {
  const uint32_t words[] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0};
  const Bitmap source = Bitmap::FromBgra({2, 2}, AsBytes(words));
  Bitmap target({3, 2});
  // The source area reaches past the bitmap and is cut to its right column, words[1] above
  // words[3], which lands in column 2 of the target.
  Canvas(target).DrawBitmap(source, {1, 0, 5, 5}, {2, 0});
  EXPECT_EQ(target.ColourAt({2, 1}), words[3]);

  std::array<uint32_t, 6> frame{};
  // Of this area only the pixel (2, 0) lies inside the bitmap. The rest of the frame must keep its
  // zeros.
  target.CopyToBgra({2, -4, 9, 1}, AsWritableBytes(frame));
  EXPECT_EQ(frame, (std::array<uint32_t, 6>{0, 0, words[1]}));
}

TEST_F(CanvasTest, AColourMatrixHasOffsetsUpTo255) {
  Bitmap source({1, 1}), target({1, 1});
  Canvas(source).Clear(kRed);
  // Four rows of five make red, green, blue and alpha; the fifth number is an offset. Green takes
  // the red of 255, and blue is 0 + 64 = 0x40.
  const ColourMatrix red_to_green{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 64, 0, 0, 0, 1, 0};
  Canvas(target).DrawBitmap(source, {0, 0}, {.colour_matrix = &red_to_green});
  EXPECT_EQ(target.ColourAt({0, 0}), 0xFF00FF40);
}

TEST_F(CanvasTest, AnImpossibleSizeGivesABitmapThatIgnoresDrawing) {
  // The last size has 2^60 pixels, a product that 32 bits would cut to 0.
  for (const Size size : {Size{-3, 5}, Size{0, 5}, Size{1 << 30, 1 << 30}}) {
    Bitmap bitmap(size);
    Canvas(bitmap).Fill(kRed);
    EXPECT_TRUE(bitmap.empty());
    EXPECT_EQ(bitmap.size(), Size{});
  }
}

}  // namespace
}  // namespace foyer
