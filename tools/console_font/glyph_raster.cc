#include "tools/console_font/glyph_raster.h"

#include <algorithm>
#include <cmath>

#include "include/core/SkBitmap.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkData.h"
#include "include/core/SkFont.h"
#include "include/core/SkFontMgr.h"
#include "include/core/SkPaint.h"
#include "include/core/SkTypeface.h"
#include "include/ports/SkFontMgr_empty.h"

namespace foyer::tools {
namespace {

constexpr int kCellWidth = uefi::kGlyphWidth;
constexpr int kCellHeight = uefi::kGlyphHeight;
// The console's own letters stand on this row, with their descenders below it.
constexpr int kBaseline = 15;
// An em in pixels: the height of a wide glyph, and of a narrow one before it is squeezed into its cell.
constexpr float kWideEm = 16;
constexpr float kNarrowEm = 16;
// A pixel with at least this much ink is set.
constexpr uint8_t kInked = 0x80;

}  // namespace

struct GlyphRaster::Face {
  sk_sp<SkTypeface> typeface;
};

GlyphRaster::GlyphRaster(std::unique_ptr<Face> face) : face_(std::move(face)) {}
GlyphRaster::~GlyphRaster() = default;

std::unique_ptr<GlyphRaster> GlyphRaster::Load(ByteSpan font) {
  const sk_sp<SkFontMgr> manager = SkFontMgr_New_Custom_Empty();
  sk_sp<SkTypeface> typeface = manager->makeFromData(SkData::MakeWithCopy(font.data(), font.size()));
  if (!typeface || typeface->unicharToGlyph(U'0') == 0) return nullptr;
  return std::unique_ptr<GlyphRaster>(new GlyphRaster(std::make_unique<Face>(std::move(typeface))));
}

bool GlyphRaster::Has(char16_t character) const { return face_->typeface->unicharToGlyph(character) != 0; }

GlyphRows GlyphRaster::Render(char16_t character, int cells) const {
  const int width = cells * kCellWidth;
  SkFont font(face_->typeface, cells > 1 ? kWideEm : kNarrowEm);
  font.setEdging(SkFont::Edging::kAlias);
  // The console's own letters have strokes two pixels wide.
  font.setEmbolden(cells == 1);
  font.setHinting(SkFontHinting::kNormal);
  const SkGlyphID glyph = font.unicharToGlyph(character);
  SkScalar advance = 0;
  font.getWidths({&glyph, 1}, {&advance, 1});
  // A letter wider than its cells is squeezed, one that is narrower is centred.
  if (advance > width) {
    font.setScaleX(width / advance);
    advance = width;
  }

  SkBitmap bitmap;
  bitmap.allocPixels(SkImageInfo::MakeA8(width, kCellHeight));
  SkCanvas canvas(bitmap);
  canvas.clear(SK_ColorTRANSPARENT);
  canvas.drawSimpleText(&glyph, sizeof glyph, SkTextEncoding::kGlyphID, std::floor((width - advance) / 2),
                        kBaseline, font, SkPaint());

  GlyphRows rows{};
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < width; ++x) {
      if (*bitmap.getAddr8(x, y) >= kInked) rows[y] |= 0x8000 >> x;
    }
  }
  return rows;
}

}  // namespace foyer::tools
