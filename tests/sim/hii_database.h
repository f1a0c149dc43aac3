// The HII Database and String protocols.
#pragma once

#include <optional>

#include "platform/uefi/hii.h"

namespace foyer::sim {

void ProvideHiiDatabase();

size_t PackageListCount();
size_t StringCount(uefi::HiiHandle package);

// Whether any string of any package holds the text.
bool AnyStringContains(const char16_t* text);

// The cells of the character's glyph in a simple font package of any list; nothing when none has it.
std::optional<int> SimpleFontGlyphCells(char16_t character);

}  // namespace foyer::sim
