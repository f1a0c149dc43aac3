// TrueType faces, and a face at one size.
#pragma once

#include <memory>
#include <string_view>

#include "platform/support/bytes.h"

namespace foyer {

class Typeface {
 public:
  // Null when `file` is no usable font. The bytes are not copied: they must outlive the typeface.
  static std::unique_ptr<Typeface> Load(ByteSpan file);
  // Also gives back the memory of every rendered glyph.
  ~Typeface();

 private:
  friend class Font;
  struct Face;

  explicit Typeface(std::unique_ptr<Face> face);

  std::unique_ptr<Face> face_;
};

// Distances from the baseline, downwards: the ascent is negative.
struct FontMetrics {
  float ascent = 0;
  float descent = 0;
  float leading = 0;
};

// A light handle, valid while its typeface lives. Advances are whole pixels, so measuring and drawing agree.
class Font {
 public:
  // Without a typeface every text is 0 wide and draws nothing.
  Font() = default;
  // `size` is the height of an em in pixels.
  Font(const Typeface* typeface, int size);

  int size() const { return size_; }
  FontMetrics metrics() const;
  int Advance(char32_t character) const;
  bool HasGlyph(char32_t character) const;

 private:
  friend class Canvas;
  friend class Typeface;
  struct Strike;

  Strike* strike_ = nullptr;
  int size_ = 0;
};

// Takes the first character off a text that is not empty. A surrogate without its partner is one character.
char32_t TakeCharacter(std::u16string_view& text);

}  // namespace foyer
