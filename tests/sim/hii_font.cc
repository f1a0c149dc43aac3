/*
 * Provides a font protocol that gets the sizes of text right but draws no shapes. GlyphCells sets
 * the width of a character, first from the platform's ranges and then from the font packages in
 * the database. Images are measured with it, and text drawn into an existing image is recorded for
 * tests to read.
 */
#include "tests/sim/hii_font.h"

#include <algorithm>

#include "platform/support/protocol.h"
#include "platform/uefi/hii_font.h"
#include "tests/sim/hii_database.h"
#include "tests/sim/memory.h"

namespace foyer::sim {
namespace {

using Font = uefi::HiiFontProtocol;

// What the platform's own font covers: Latin letters, and the lines, blocks, arrows and triangles that
// every console has.
constexpr std::pair<char16_t, char16_t> kOwnGlyphs[] = {
    {u' ', u'~'},     {0xA0, 0xFF},     {0x2500, 0x259F}, {0x2191, 0x2191}, {0x2193, 0x2193},
    {0x25B2, 0x25B2}, {0x25BA, 0x25BA}, {0x25BC, 0x25BC}, {0x25C4, 0x25C4},
};

// A character without a glyph takes one cell, as on the platform.
size_t WidthOf(std::u16string_view text) {
  // A Latin letter and a wide glyph make 1 + 2 = 3 cells, so 3 * kGlyphWidth pixels.
  size_t cells = 0;
  for (const char16_t character : text) cells += GlyphCells(character).value_or(1);
  return cells * uefi::kGlyphWidth;
}

// The image and its bitmap are two separate pool allocations, and the caller has to free both.
uefi::ImageOutput* NewImage(size_t width) {
  const std::vector<uefi::BltPixel> pixels(width * uefi::kGlyphHeight);
  const uefi::ImageOutput image{uint16_t(width), uefi::kGlyphHeight,
                                static_cast<uefi::BltPixel*>(PoolCopy(ElementBytes(pixels)))};
  return static_cast<uefi::ImageOutput*>(PoolCopy(AsBytes(image)));
}

Status EFIAPI GetGlyph(Font*, char16_t character, const uefi::FontDisplayInfo*, uefi::ImageOutput** image,
                       size_t*) {
  if (*image) return Status::kInvalidParameter;
  // `*image` stays null along with the warning, so a caller must check for this status before
  // using it.
  if (!GlyphCells(character)) return Status::kWarnUnknownGlyph;
  *image = NewImage(WidthOf({&character, 1}));
  return Status::kSuccess;
}

Status EFIAPI StringToImage(Font*, uint32_t, const char16_t* text, const uefi::FontDisplayInfo* style,
                            uefi::ImageOutput** image, size_t, size_t, uefi::HiiRowInfo** rows,
                            size_t* row_count, size_t*) {
  // An image from the caller is drawn into and the text recorded. A null one asks for a new image
  // of the text's width, and nothing is recorded.
  if (*image) {
    RenderedTexts.emplace_back(text);
  } else {
    *image = NewImage(WidthOf(text));
  }
  // Fills the whole image, whatever the position or the length of the text. `style` must not be
  // null.
  std::fill_n((*image)->bitmap, (*image)->width * (*image)->height, style->foreground);
  // Text is never wrapped: there is one row, and its width may exceed that of the caller's image.
  const uefi::HiiRowInfo row{.line_height = uefi::kGlyphHeight, .line_width = WidthOf(text)};
  if (rows) *rows = static_cast<uefi::HiiRowInfo*>(PoolCopy(AsBytes(row)));
  if (row_count) *row_count = 1;
  return Status::kSuccess;
}

}  // namespace

std::optional<int> GlyphCells(char16_t character) {
  const auto own = [character](const auto& range) {
    return character >= range.first && character <= range.second;
  };
  // The platform's ranges come first, so a font package cannot widen a character in them: 0xE9
  // lies within 0xA0 to 0xFF and takes one cell.
  if (std::ranges::any_of(kOwnGlyphs, own)) return 1;
  return SimpleFontGlyphCells(character);
}

void ProvideHiiFont() {
  static Font font{.StringToImage = StringToImage, .GetGlyph = GetGlyph};
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<Font>(handle, &font));
}

}  // namespace foyer::sim
