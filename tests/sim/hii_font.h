// The HII Font protocol. Its glyphs are solid blocks. Like the platform's, its own font has only the narrow
// glyphs of Latin letters and of lines; the glyphs of simple font packages in the database come on top.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace foyer::sim {

void ProvideHiiFont();

// The cells that the character's glyph takes; nothing when there is no glyph for it.
std::optional<int> GlyphCells(char16_t character);

// Every text that was rendered into a caller's image.
inline std::vector<std::u16string> RenderedTexts;

}  // namespace foyer::sim
