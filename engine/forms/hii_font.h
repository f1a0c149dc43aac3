// Measures and renders texts in the firmware's bitmap font.
#pragma once

#include "engine/forms/hii_strings.h"
#include "platform/support/pool.h"
#include "platform/uefi/graphics_output.h"

namespace foyer {

// In columns of the text screen. The characters of colour escapes count too.
size_t StringDisplayWidth(std::u16string_view text);
size_t StringTokenColumns(HiiHandle package, StringId id);

// The columns of the widest line; lines end in CR LF.
size_t StringTokenMaxLineColumns(HiiHandle package, StringId id);

void FreeGlyphWidthCache();

// The first line of a text as rows of uefi::BltPixel.
struct StringImage {
  size_t width;
  size_t height;
  PoolBuffer pixels;
};
Result<StringImage> HiiStringToImage(std::u16string_view text, uefi::BltPixel foreground,
                                     uefi::BltPixel background);

}  // namespace foyer
