#include "toolkit/files/embedded_files.h"

asm(R"(
  .pushsection .rodata.embedded_font, "a"
  .balign 16
EmbeddedFontStart:
  .incbin "DroidSans.ttf"
EmbeddedFontEnd:
  .popsection)");

extern "C" [[gnu::visibility("hidden")]] const uint8_t EmbeddedFontStart[], EmbeddedFontEnd[];

namespace foyer {

std::optional<ByteSpan> FindEmbeddedFile(std::string_view name) {
  if (name != kEmbeddedFontName) return std::nullopt;
  return ByteSpan(EmbeddedFontStart, EmbeddedFontEnd);
}

}  // namespace foyer
