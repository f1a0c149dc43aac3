// A typeface at one size, with what is known of its glyphs. For this folder's sources only.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "include/core/SkFont.h"
#include "toolkit/graphics/font.h"
#include "toolkit/graphics/geometry.h"

namespace foyer {

// Remembers each glyph that was asked for, so that measuring a text rarely has to enter Skia.
struct Font::Strike {
  struct Glyph {
    SkGlyphID id = 0;  // 0 is the box that stands for a missing character.
    int advance = 0;
    Rect ink;  // Around the glyph's origin.
  };

  // Construct and destroy inside a LibraryCall.
  Strike(sk_sp<SkTypeface> typeface, int size);

  const Glyph& Find(char32_t character);

  SkFont font;
  FontMetrics metrics;

 private:
  std::array<std::optional<Glyph>, 128> ascii_;
  std::map<char32_t, std::optional<Glyph>> others_;
};

}  // namespace foyer
