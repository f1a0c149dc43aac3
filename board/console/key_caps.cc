#include "board/console/key_caps.h"

#include <algorithm>
#include <memory>

#include "platform/support/pool.h"
#include "platform/support/protocol.h"
#include "platform/uefi/hii_font.h"

namespace foyer::board {
namespace {

constexpr uefi::BltPixel kGround{0x24, 0x1B, 0x14, 0xFF};
constexpr uefi::BltPixel kFace{0x40, 0x30, 0x24, 0xFF};
constexpr uefi::BltPixel kLitFace{0x6F, 0x60, 0x17, 0xFF};
constexpr uefi::BltPixel kLegend{0xF5, 0xEE, 0xE9, 0xFF};
constexpr int kCapInset = 2;

// A named key is twice as wide as a character's.
struct NamedKey {
  std::u16string_view legend;
  uefi::InputKey key;
};
constexpr NamedKey kBackspace{u"Back", {.character = u'\b'}};
constexpr NamedKey kEscape{u"Esc", {.scan_code = uefi::ScanCode::kEscape}};
constexpr NamedKey kEnter{u"Enter", {.character = u'\r'}};
constexpr NamedKey kSpace{u"Space", {.character = u' '}};
constexpr NamedKey kShift{u"Shift", {}};

struct KeyRow {
  const NamedKey* before;
  std::u16string_view plain;
  std::u16string_view shifted;
  const NamedKey* after;
};
constexpr KeyRow kFullRows[] = {
    {nullptr, u"`1234567890-=", u"~!@#$%^&*()_+", &kBackspace},
    {&kEscape, u"qwertyuiop[]\\", u"QWERTYUIOP{}|", nullptr},
    {&kShift, u"asdfghjkl;'", u"ASDFGHJKL:\"", &kEnter},
    {&kShift, u"zxcvbnm,./", u"ZXCVBNM<>?", &kSpace},
};
constexpr KeyRow kNumericRows[] = {
    {nullptr, u"12345+", u"12345+", &kBackspace},
    {nullptr, u"67890-", u"67890-", &kEnter},
};

void LayOutRow(const KeyRow& row, bool shifted, int top, int height, std::vector<KeyCap>& caps) {
  const int units = row.plain.size() + (row.before ? 2 : 0) + (row.after ? 2 : 0);
  int unit = 0;
  const auto add = [&](std::u16string_view legend, uefi::InputKey key, int span) {
    const int left = kKeyboardWidth * unit / units;
    unit += span;
    caps.push_back({std::u16string(legend), key, left, top, kKeyboardWidth * unit / units - left, height});
  };
  if (row.before) add(row.before->legend, row.before->key, 2);
  for (const char16_t& character : shifted ? row.shifted : row.plain)
    add({&character, 1}, {.character = character}, 1);
  if (row.after) add(row.after->legend, row.after->key, 2);
}

// In the firmware's own font, which comes light on black.
void DrawGlyph(char16_t character, std::span<uefi::BltPixel> from_corner) {
  auto* font = LocateProtocol<uefi::HiiFontProtocol>();
  PoolPtr<uefi::ImageOutput> glyph;
  if (!font || Failed(font->GetGlyph(font, character, nullptr, std::out_ptr(glyph), nullptr))) return;
  if (!glyph) return;
  const PoolPtr<uefi::BltPixel> pixels(glyph->bitmap);
  for (size_t y = 0; y < std::min<size_t>(glyph->height, uefi::kGlyphHeight); ++y) {
    for (size_t x = 0; x < std::min<size_t>(glyph->width, uefi::kGlyphWidth); ++x) {
      if (glyph->bitmap[y * glyph->width + x].green != 0) from_corner[y * kKeyboardWidth + x] = kLegend;
    }
  }
}

}  // namespace

std::vector<KeyCap> LayOutKeys(KeyboardLayout layout, bool shifted) {
  using Rows = std::span<const KeyRow>;
  const Rows rows = layout == KeyboardLayout::kNumeric ? Rows(kNumericRows) : Rows(kFullRows);
  const int height = kKeyboardHeight / rows.size();
  std::vector<KeyCap> caps;
  for (size_t index = 0; index < rows.size(); ++index)
    LayOutRow(rows[index], shifted, index * height, height, caps);
  return caps;
}

void DrawKeyCap(const KeyCap& cap, bool lit, std::span<uefi::BltPixel> picture) {
  const auto from = [&](int x, int y) {
    return picture.subspan((cap.top + y) * kKeyboardWidth + cap.left + x);
  };
  for (int y = 0; y < cap.height; ++y) {
    for (int x = 0; x < cap.width; ++x) {
      const bool on_face = std::min({x, y, cap.width - 1 - x, cap.height - 1 - y}) >= kCapInset;
      from(x, y).front() = !on_face ? kGround : lit ? kLitFace : kFace;
    }
  }
  int x = (cap.width - cap.legend.size() * uefi::kGlyphWidth) / 2;
  for (const char16_t character : cap.legend) {
    DrawGlyph(character, from(x, (cap.height - uefi::kGlyphHeight) / 2));
    x += uefi::kGlyphWidth;
  }
}

}  // namespace foyer::board
