#include "tests/sim/hii_font.h"

#include <algorithm>

#include "platform/support/protocol.h"
#include "platform/uefi/hii_font.h"
#include "tests/sim/memory.h"

namespace foyer::sim {
namespace {

using Font = uefi::HiiFontProtocol;

constexpr char16_t kFirstWideCharacter = 0x2E80;

size_t WidthOf(std::u16string_view text) {
  const auto wide =
      std::ranges::count_if(text, [](char16_t character) { return character >= kFirstWideCharacter; });
  return (text.size() + wide) * uefi::kGlyphWidth;
}

uefi::ImageOutput* NewImage(size_t width) {
  const std::vector<uefi::BltPixel> pixels(width * uefi::kGlyphHeight);
  const uefi::ImageOutput image{uint16_t(width), uefi::kGlyphHeight,
                                static_cast<uefi::BltPixel*>(PoolCopy(ElementBytes(pixels)))};
  return static_cast<uefi::ImageOutput*>(PoolCopy(AsBytes(image)));
}

Status EFIAPI GetGlyph(Font*, char16_t character, const uefi::FontDisplayInfo*, uefi::ImageOutput** image,
                       size_t*) {
  if (*image) return Status::kInvalidParameter;
  *image = NewImage(WidthOf({&character, 1}));
  return Status::kSuccess;
}

Status EFIAPI StringToImage(Font*, uint32_t, const char16_t* text, const uefi::FontDisplayInfo* style,
                            uefi::ImageOutput** image, size_t, size_t, uefi::HiiRowInfo** rows,
                            size_t* row_count, size_t*) {
  if (*image) {
    RenderedTexts.emplace_back(text);
  } else {
    *image = NewImage(WidthOf(text));
  }
  std::fill_n((*image)->bitmap, (*image)->width * (*image)->height, style->foreground);
  const uefi::HiiRowInfo row{.line_height = uefi::kGlyphHeight, .line_width = WidthOf(text)};
  if (rows) *rows = static_cast<uefi::HiiRowInfo*>(PoolCopy(AsBytes(row)));
  if (row_count) *row_count = 1;
  return Status::kSuccess;
}

}  // namespace

void ProvideHiiFont() {
  static Font font{.StringToImage = StringToImage, .GetGlyph = GetGlyph};
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<Font>(handle, &font));
}

}  // namespace foyer::sim
