#include "engine/forms/hii_font.h"

#include <algorithm>

#include "engine/forms/hii_protocols.h"

namespace foyer {
namespace {

// The width in pixels of each character's glyph; 0 until it is measured.
PoolBuffer GlyphWidthCache;

// Frees an image that the font protocol made. Gives its width.
uint16_t FreeImage(uefi::ImageOutput* image) {
  const PoolPtr<uefi::ImageOutput> owner(image);
  const PoolPtr<uefi::BltPixel> bitmap(image ? image->bitmap : nullptr);
  return image ? image->width : 0;
}

// The console gives a character that it cannot draw one cell, as it does a space: so it is measured.
uint8_t GlyphWidth(char16_t character) {
  if (GlyphWidthCache[character] != 0) return GlyphWidthCache[character];
  uefi::ImageOutput* image = nullptr;
  const Status status = HiiFontProtocol->GetGlyph(HiiFontProtocol, character, nullptr, &image, nullptr);
  if (Failed(status) || !image) {
    FreeImage(image);
    return character == u' ' ? uint8_t(uefi::kGlyphWidth) : GlyphWidth(u' ');
  }
  return GlyphWidthCache[character] = uint8_t(FreeImage(image));
}

}  // namespace

size_t StringDisplayWidth(std::u16string_view text) {
  if (Failed(LocateHiiProtocols()) || Failed(GlyphWidthCache.Resize(size_t{UINT16_MAX} + 1))) return 0;
  size_t pixels = 0;
  for (const char16_t character : text) pixels += GlyphWidth(character);
  return pixels / uefi::kGlyphWidth;
}

size_t StringTokenColumns(HiiHandle package, StringId id) { return StringDisplayWidth(HiiText(package, id)); }

size_t StringTokenMaxLineColumns(HiiHandle package, StringId id) {
  constexpr std::u16string_view kLineEnd = u"\r\n";
  const std::u16string text = HiiText(package, id);
  size_t widest = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(kLineEnd, start), text.size());
    widest = std::max(widest, StringDisplayWidth(std::u16string_view(text).substr(start, end - start)));
    start = end + kLineEnd.size();
  }
  return widest;
}

void FreeGlyphWidthCache() { GlyphWidthCache = {}; }

Result<StringImage> HiiStringToImage(std::u16string_view text, uefi::BltPixel foreground,
                                     uefi::BltPixel background) {
  TRY(LocateHiiProtocols());
  const std::u16string terminated(text);
  const uefi::FontDisplayInfo style{.foreground = foreground, .background = background};
  const auto render = [&](uefi::ImageOutput** image, uefi::HiiRowInfo** rows, size_t* row_count) {
    return HiiFontProtocol->StringToImage(HiiFontProtocol, uefi::kHiiOutWrap, terminated.c_str(), &style,
                                          image, 0, 0, rows, row_count, nullptr);
  };

  // The first run only measures.
  uefi::ImageOutput* trial = nullptr;
  PoolPtr<uefi::HiiRowInfo> rows;
  size_t row_count = 0;
  const Status status = render(&trial, std::out_ptr(rows), &row_count);
  FreeImage(trial);
  TRY(status);
  if (!rows || rows->line_width == 0) return Status::kInvalidParameter;

  StringImage result{rows->line_width, rows->line_height};
  result.pixels = TRY(PoolAllocZeroed(result.width * result.height * sizeof(uefi::BltPixel)));
  uefi::ImageOutput image{uint16_t(result.width), uint16_t(result.height),
                          reinterpret_cast<uefi::BltPixel*>(result.pixels.data())};
  uefi::ImageOutput* target = &image;
  TRY(render(&target, nullptr, nullptr));
  return result;
}

}  // namespace foyer
