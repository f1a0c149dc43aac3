#include "tools/console_font/simple_font_package.h"

#include <algorithm>

#include "platform/support/byte_writer.h"

namespace foyer::tools {
namespace {

// The blocks of wide and full-width characters: Hangul, the CJK scripts and their punctuation, the forms
// of full width.
constexpr std::pair<char16_t, char16_t> kWideBlocks[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
};

}  // namespace

bool IsWideCharacter(char16_t character) {
  return std::ranges::any_of(kWideBlocks, [character](const auto& block) {
    return character >= block.first && character <= block.second;
  });
}

Bytes BuildSimpleFontPackage(const GlyphRaster& raster, const std::set<char16_t>& characters) {
  ByteWriter narrow, wide;
  uefi::SimpleFontPackageHeader header{};
  for (const char16_t character : characters) {
    if (!raster.Has(character)) continue;
    if (IsWideCharacter(character)) {
      const GlyphRows rows = raster.Render(character, 2);
      uefi::WideGlyph glyph{.character = character, .attributes = uefi::kGlyphWide};
      for (size_t row = 0; row < rows.size(); ++row) {
        glyph.left[row] = uint8_t(rows[row] >> 8);
        glyph.right[row] = uint8_t(rows[row]);
      }
      wide.Write(glyph);
      ++header.wide_glyph_count;
    } else {
      const GlyphRows rows = raster.Render(character, 1);
      uefi::NarrowGlyph glyph{.character = character};
      for (size_t row = 0; row < rows.size(); ++row) glyph.rows[row] = uint8_t(rows[row] >> 8);
      narrow.Write(glyph);
      ++header.narrow_glyph_count;
    }
  }
  ByteWriter package;
  header.header = {uefi::Uint24::From(sizeof header + narrow.size() + wide.size()),
                   uefi::PackageType::kSimpleFonts};
  package.Write(header);
  package.Append(narrow.bytes());
  package.Append(wide.bytes());
  return package.Finish();
}

}  // namespace foyer::tools
