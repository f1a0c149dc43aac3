// Turns a line of a manifest and its source into one finished SVG document.
#pragma once

#include "platform/support/bytes.h"
#include "tools/artwork/manifest.h"

namespace foyer::tools {

// The theme's colours by name, in SVG's notation.
using Palette = std::map<std::string, std::string>;

// From the lines "kName = 0xAARRGGBB;" of the theme's header.
Palette ReadPalette(const std::string& theme);

std::string ComposeDrawing(const Artwork& artwork, unsigned frame, const std::string& source,
                           const Palette& palette);

// Gives a PNG. It is cached under the hash of its drawing, so only what changed is rendered again.
Bytes Render(const std::string& drawing, const std::filesystem::path& cache, const std::string& place);

}  // namespace foyer::tools
