// Turns a line of a manifest and its source into one finished SVG document.
#pragma once

#include "tools/artwork/manifest.h"

namespace foyer::tools {

// The theme's colours by name, in SVG's notation.
using Palette = std::map<std::string, std::string>;

// From the lines "kName = 0xAARRGGBB;" of the theme's header.
Palette ReadPalette(const std::string& theme);

std::string ComposeDrawing(const Artwork& artwork, unsigned frame, const std::string& source,
                           const Palette& palette);

}  // namespace foyer::tools
