// make_console_font FONT CHARACTER_LIST PACKAGE: the glyphs that the text console lacks for the listed
// characters, as an HII simple font package.
#include <algorithm>
#include <charconv>

#include "platform/support/report.h"
#include "platform/support/text.h"
#include "tools/common/tool.h"
#include "tools/console_font/simple_font_package.h"

namespace foyer {

// What Skia's stand-ins for an operating system call when it asks for more than a tool has.
void Panic(std::string_view reason, uint32_t) { tools::Fail("{}", reason); }

}  // namespace foyer

namespace {

// Every console draws these itself: ASCII, the lines and blocks of frames, and the arrows and triangles of
// scroll marks.
bool ConsoleHasGlyph(char16_t character) {
  constexpr char16_t kLastAscii = u'~', kFirstLine = 0x2500, kLastBlock = 0x259F;
  constexpr char16_t kMarks[] = {u'↑', u'↓', u'▲', u'►', u'▼', u'◄'};
  return character <= kLastAscii || (character >= kFirstLine && character <= kLastBlock) ||
         std::ranges::contains(kMarks, character);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace foyer::tools;
  if (argc != 4) Fail("usage: make_console_font FONT CHARACTER_LIST PACKAGE");
  const std::unique_ptr<GlyphRaster> raster = GlyphRaster::Load(ReadFile(argv[1]));
  if (!raster) Fail("{} is no usable font", argv[1]);

  std::set<char16_t> characters;
  for (const std::string_view line : foyer::Split(ReadTextFile(argv[2]), '\n')) {
    unsigned character = 0;
    if (line.empty()) continue;
    if (std::from_chars(line.data(), line.data() + line.size(), character, 16).ec != std::errc() ||
        character > 0xFFFF)
      Fail("{}: {} is no character", argv[2], line);
    if (!ConsoleHasGlyph(character)) characters.insert(char16_t(character));
  }
  WriteFile(argv[3], BuildSimpleFontPackage(*raster, characters));
}
