#include "toolkit/graphics/font.h"

#include <algorithm>
#include <cmath>

#include "include/core/SkData.h"
#include "include/core/SkFontMetrics.h"
#include "include/core/SkFontMgr.h"
#include "include/core/SkFontTypes.h"
#include "include/core/SkGraphics.h"
#include "include/core/SkTypeface.h"
#include "include/ports/SkFontMgr_empty.h"
#include "platform/library_call.h"
#include "toolkit/graphics/strike.h"

namespace foyer {

struct Typeface::Face {
  sk_sp<SkTypeface> typeface;
  std::map<int, Font::Strike> strikes;
};

Typeface::Typeface(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Typeface::~Typeface() {
  LibraryCall call;
  face_.reset();
  // Cached glyphs hold on to their typeface, and through it to the bytes that the caller may now free.
  SkGraphics::PurgeFontCache();
}

std::unique_ptr<Typeface> Typeface::Load(ByteSpan file) {
  LibraryCall call;
  static const sk_sp<SkFontMgr> manager = SkFontMgr_New_Custom_Empty();
  sk_sp<SkTypeface> typeface = manager->makeFromData(SkData::MakeWithoutCopy(file.data(), file.size()));
  // A file that was cut short can open and still have no letters.
  if (!typeface || typeface->unicharToGlyph(U'0') == 0) return nullptr;
  return std::unique_ptr<Typeface>(new Typeface(std::make_unique<Face>(std::move(typeface))));
}

Font::Strike::Strike(sk_sp<SkTypeface> typeface, int size) : font(std::move(typeface), size) {
  font.setEdging(SkFont::Edging::kAntiAlias);
  font.setHinting(SkFontHinting::kSlight);
  SkFontMetrics measured;
  font.getMetrics(&measured);
  metrics = {.ascent = measured.fAscent, .descent = measured.fDescent, .leading = measured.fLeading};
}

const Font::Strike::Glyph& Font::Strike::Find(char32_t character) {
  character = std::max(character, U' ');  // Control characters show as spaces.
  std::optional<Glyph>& glyph = character < ascii_.size() ? ascii_[character] : others_[character];
  if (glyph) return *glyph;

  LibraryCall call;
  const SkGlyphID id = font.unicharToGlyph(character);
  float advance;
  SkRect bounds;
  font.getWidthsBounds({&id, 1}, {&advance, 1}, {&bounds, 1}, nullptr);
  const SkIRect ink = bounds.roundOut();
  return glyph.emplace(id, std::lround(advance), Rect{ink.fLeft, ink.fTop, ink.fRight, ink.fBottom});
}

Font::Font(const Typeface* typeface, int size) : size_(size) {
  if (!typeface) return;
  auto& [face, strikes] = *typeface->face_;
  auto found = strikes.find(size);
  if (found == strikes.end()) {
    LibraryCall call;
    found = strikes.try_emplace(size, face, size).first;
  }
  strike_ = &found->second;
}

FontMetrics Font::metrics() const { return strike_ ? strike_->metrics : FontMetrics{}; }

int Font::Advance(char32_t character) const { return strike_ ? strike_->Find(character).advance : 0; }

bool Font::HasGlyph(char32_t character) const { return strike_ && strike_->Find(character).id != 0; }

char32_t TakeCharacter(std::u16string_view& text) {
  constexpr char16_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kPayload = 0x3FF;
  const char16_t first = text[0];
  text.remove_prefix(1);
  if ((first & ~kPayload) != kHighSurrogate || text.empty() || (text[0] & ~kPayload) != kLowSurrogate)
    return first;
  const char16_t second = text[0];
  text.remove_prefix(1);
  return 0x10000 + ((first & kPayload) << 10 | (second & kPayload));
}

}  // namespace foyer
