// The HII Font protocol: the firmware's bitmap font.
#pragma once

#include "platform/uefi/graphics_output.h"
#include "platform/uefi/hii.h"

namespace uefi {

inline constexpr size_t kGlyphWidth = 8;
inline constexpr size_t kGlyphHeight = 19;
inline constexpr uint32_t kHiiOutWrap = 0x02;

// A simple font package: the header, then the narrow glyphs, then the wide ones, each in order of their
// characters. A glyph is a column of rows, one byte a row, its leftmost pixel in the high bit.
struct SimpleFontPackageHeader {
  PackageHeader header;
  uint16_t narrow_glyph_count;
  uint16_t wide_glyph_count;
};
static_assert(sizeof(SimpleFontPackageHeader) == 8);

enum GlyphAttributes : uint8_t { kGlyphNonSpacing = 0x01, kGlyphWide = 0x02 };

struct NarrowGlyph {
  char16_t character;
  uint8_t attributes;
  uint8_t rows[kGlyphHeight];
};
static_assert(sizeof(NarrowGlyph) == 22);

// Two cells: `left` is the first 8 columns, `right` the next 8.
struct WideGlyph {
  char16_t character;
  uint8_t attributes;
  uint8_t left[kGlyphHeight];
  uint8_t right[kGlyphHeight];
  uint8_t padding[3];
};
static_assert(sizeof(WideGlyph) == 44);

struct FontDisplayInfo {
  BltPixel foreground;
  BltPixel background;
  uint32_t info_mask;
  uint32_t style;
  uint16_t size;
  char16_t name[1];
};
static_assert(sizeof(FontDisplayInfo) == 20);

struct ImageOutput {
  uint16_t width;
  uint16_t height;
  BltPixel* bitmap;
};

struct HiiRowInfo {
  size_t start_index;
  size_t end_index;
  size_t line_height;
  size_t line_width;
  size_t baseline_offset;
};

struct HiiFontProtocol {
  static constexpr Guid kGuid = "E9CA4775-8657-47FC-97E7-7ED65A084324"_guid;
  using Self = HiiFontProtocol;

  Status(EFIAPI* StringToImage)(Self*, uint32_t flags, const char16_t* text, const FontDisplayInfo*,
                                ImageOutput** image, size_t x, size_t y, HiiRowInfo** rows, size_t* row_count,
                                size_t* columns);
  void* StringIdToImage;
  Status(EFIAPI* GetGlyph)(Self*, char16_t character, const FontDisplayInfo*, ImageOutput** image,
                           size_t* baseline);
  void* GetFontInfo;
};

}  // namespace uefi
