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

constexpr std::string_view kShiftSymbol[] = {
    "    #    ", "   # #   ", "  #   #  ", " #     # ", "###   ###", "  #   #  ", "  #   #  ", "  #####  ",
};
constexpr std::string_view kCapsLockSymbol[] = {
    "    #    ", "   # #   ", "  #   #  ", " #     # ", "###   ###",
    "  #   #  ", "  #####  ", "         ", "  #####  ",
};
constexpr std::string_view kBackspaceSymbol[] = {
    "   #        ", "  ##        ", " ###########", "  ##        ", "   #        ",
};
constexpr std::string_view kEnterSymbol[] = {
    "          #", "          #", "   #      #", "  ##      #", " ##########", "  ##       ", "   #       ",
};
constexpr std::string_view kSpaceSymbol[] = {
    "#              #",
    "#              #",
    "################",
};

// A key that types no character of its row, `units` times as wide as one that does.
struct NamedKey {
  std::u16string_view legend;
  KeySymbol symbol;
  uefi::InputKey key;
  KeyToggle toggle;
  int units;
};
constexpr NamedKey kBackspace{{}, kBackspaceSymbol, {.character = u'\b'}, KeyToggle::kNone, 2};
constexpr NamedKey kEscape{u"Esc", {}, {.scan_code = uefi::ScanCode::kEscape}, KeyToggle::kNone, 2};
constexpr NamedKey kEnter{{}, kEnterSymbol, {.character = u'\r'}, KeyToggle::kNone, 2};
constexpr NamedKey kCapsLock{{}, kCapsLockSymbol, {}, KeyToggle::kCapsLock, 2};
constexpr NamedKey kLeftShift{{}, kShiftSymbol, {}, KeyToggle::kShift, 2};
constexpr NamedKey kRightShift{{}, kShiftSymbol, {}, KeyToggle::kShift, 3};
constexpr NamedKey kSpace{{}, kSpaceSymbol, {.character = u' '}, KeyToggle::kNone, 1};

struct KeyRow {
  const NamedKey* before;
  std::u16string_view plain;
  std::u16string_view shifted;
  const NamedKey* after;
};
constexpr KeyRow kFullRows[] = {
    {nullptr, u"`1234567890-=", u"~!@#$%^&*()_+", &kBackspace},
    {&kEscape, u"qwertyuiop[]\\", u"QWERTYUIOP{}|", nullptr},
    {&kCapsLock, u"asdfghjkl;'", u"ASDFGHJKL:\"", &kEnter},
    {&kLeftShift, u"zxcvbnm,./", u"ZXCVBNM<>?", &kRightShift},
    {nullptr, u"", u"", &kSpace},
};
constexpr KeyRow kNumericRows[] = {
    {nullptr, u"12345+", u"12345+", &kBackspace},
    {nullptr, u"67890-", u"67890-", &kEnter},
};

bool IsLetter(char16_t character) { return character >= u'a' && character <= u'z'; }

void LayOutRow(const KeyRow& row, KeyStates states, int top, int height, std::vector<KeyCap>& caps) {
  const int units =
      row.plain.size() + (row.before ? row.before->units : 0) + (row.after ? row.after->units : 0);
  int unit = 0;
  const auto add = [&](KeyCap cap, int span) {
    cap.left = kKeyboardWidth * unit / units;
    unit += span;
    cap.top = top;
    cap.width = kKeyboardWidth * unit / units - cap.left;
    cap.height = height;
    caps.push_back(std::move(cap));
  };
  const auto add_named = [&](const NamedKey& named) {
    add({.legend = std::u16string(named.legend),
         .symbol = named.symbol,
         .key = named.key,
         .toggle = named.toggle},
        named.units);
  };
  if (row.before) add_named(*row.before);
  for (size_t i = 0; i < row.plain.size(); ++i) {
    const bool upper = IsLetter(row.plain[i]) ? states.shifted != states.caps_lock : states.shifted;
    const char16_t character = upper ? row.shifted[i] : row.plain[i];
    add({.legend = std::u16string(1, character), .key = {.character = character}}, 1);
  }
  if (row.after) add_named(*row.after);
}

// Each pixel of a symbol is a square of this side.
constexpr int kSymbolScale = 2;

void DrawSymbol(KeySymbol symbol, int width, std::span<uefi::BltPixel> from_corner) {
  for (size_t y = 0; y < symbol.size(); ++y) {
    for (size_t x = 0; x < symbol[y].size(); ++x) {
      if (symbol[y][x] != '#') continue;
      for (int dy = 0; dy < kSymbolScale; ++dy) {
        for (int dx = 0; dx < kSymbolScale; ++dx)
          from_corner[(y * kSymbolScale + dy) * width + x * kSymbolScale + dx] = kLegend;
      }
    }
  }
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

std::vector<KeyCap> LayOutKeys(KeyboardLayout layout, KeyStates states) {
  using Rows = std::span<const KeyRow>;
  const Rows rows = layout == KeyboardLayout::kNumeric ? Rows(kNumericRows) : Rows(kFullRows);
  const int height = kKeyboardHeight / rows.size();
  std::vector<KeyCap> caps;
  for (size_t index = 0; index < rows.size(); ++index)
    LayOutRow(rows[index], states, index * height, height, caps);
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
  if (!cap.symbol.empty()) {
    const int width = cap.symbol.front().size() * kSymbolScale;
    const int height = cap.symbol.size() * kSymbolScale;
    return DrawSymbol(cap.symbol, kKeyboardWidth, from((cap.width - width) / 2, (cap.height - height) / 2));
  }
  int x = (cap.width - cap.legend.size() * uefi::kGlyphWidth) / 2;
  for (const char16_t character : cap.legend) {
    DrawGlyph(character, from(x, (cap.height - uefi::kGlyphHeight) / 2));
    x += uefi::kGlyphWidth;
  }
}

}  // namespace foyer::board
