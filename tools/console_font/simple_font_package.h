// Turns characters into the HII simple font package that the firmware's text console draws from.
#pragma once

#include <set>

#include "platform/support/bytes.h"
#include "tools/console_font/glyph_raster.h"

namespace foyer::tools {

// Whether the character takes two cells of the console, as East Asian scripts do.
bool IsWideCharacter(char16_t character);

// The glyphs of those `characters` that the font has, narrow or wide as the character is.
Bytes BuildSimpleFontPackage(const GlyphRaster& raster, const std::set<char16_t>& characters);

}  // namespace foyer::tools
