// The HII Font protocol. Its glyphs are solid blocks, twice as wide for East Asian characters.
#pragma once

#include <string>
#include <vector>

namespace foyer::sim {

void ProvideHiiFont();

// Every text that was rendered into a caller's image.
inline std::vector<std::u16string> RenderedTexts;

}  // namespace foyer::sim
