#include "toolkit/widgets/option_markup.h"

#include <algorithm>

#include "platform/support/hex_text.h"
#include "platform/support/text.h"
#include "toolkit/widgets/theme.h"

namespace foyer {
namespace {

// Lower case letters, like every other character, count as 0.
uint32_t UpperCaseHex(std::u16string_view digits) {
  uint32_t number = 0;
  for (char16_t c : digits) number = number << 4 | (c == ToUpperAscii(c) ? HexDigitValue(c).value_or(0) : 0);
  return number;
}

size_t AnnouncedCount(std::u16string_view markup) { return UpperCaseHex(markup.substr(4, 2)); }

}  // namespace

std::optional<ColourMarkup> ParseColourMarkup(std::u16string_view option) {
  constexpr size_t kTextColourAt = 7, kBackgroundAt = 16, kTextAt = 25, kColourDigits = 8;
  if (option.size() < kTextAt || !option.starts_with(u"[:C")) return std::nullopt;
  const size_t count = AnnouncedCount(option);
  return ColourMarkup{.text = count ? std::optional(option.substr(kTextAt, count)) : std::nullopt,
                      .text_colour = UpperCaseHex(option.substr(kTextColourAt, kColourDigits)),
                      .background = UpperCaseHex(option.substr(kBackgroundAt, kColourDigits))};
}

std::optional<StatusMarker> FindStatusMarker(const BoundOptions& options) {
  constexpr size_t kModeAt = 2, kColourAt = 7, kTextAt = 13, kLongestText = 128;
  if (options.texts.size() != 3 || !options.texts.back()) return std::nullopt;
  const std::u16string_view marker = *options.texts.back();
  if (marker.size() < kTextAt || !marker.starts_with(u"[:") || marker[kTextAt - 1] != u']')
    return std::nullopt;
  return StatusMarker{.in_force = marker[kModeAt] != u'N',
                      .colour = marker[kColourAt] == u'R' ? theme::kMarkerRed : kWhite,
                      .text = marker.substr(kTextAt, std::min(AnnouncedCount(marker), kLongestText))};
}

}  // namespace foyer
