// Renders the characters of a TrueType font as the one-bit glyphs of the firmware's text console.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/support/bytes.h"
#include "platform/uefi/hii_font.h"

namespace foyer::tools {

// One row of pixels a value, its leftmost pixel in the high bit: a narrow glyph uses the high byte.
using GlyphRows = std::array<uint16_t, uefi::kGlyphHeight>;

class GlyphRaster {
 public:
  // Null when `font` is no usable font. The bytes are copied.
  static std::unique_ptr<GlyphRaster> Load(ByteSpan font);
  ~GlyphRaster();

  bool Has(char16_t character) const;
  // Fitted into `cells` cells of 8 x 19 pixels, on the same baseline as the console's own letters.
  GlyphRows Render(char16_t character, int cells) const;

 private:
  struct Face;
  explicit GlyphRaster(std::unique_ptr<Face> face);

  std::unique_ptr<Face> face_;
};

}  // namespace foyer::tools
