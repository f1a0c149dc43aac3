#include "engine/textui/number_text.h"

#include "platform/support/hex_text.h"

namespace foyer {

std::optional<uint64_t> ParseNumberText(std::u16string_view text, NumberBase base) {
  unsigned radix = 10;
  bool negative = false;
  switch (base) {
    case NumberBase::kDecimal:
      break;
    case NumberBase::kHexadecimal:
      radix = 16;
      break;
    case NumberBase::kSignedDecimal:
      negative = text.starts_with(u'-');
      if (negative) text.remove_prefix(1);
      break;
    default:
      return 0;
  }

  uint64_t magnitude = 0;
  for (const char16_t character : text) {
    const unsigned digit = HexDigitValue(character).value_or(radix);
    if (digit >= radix) break;
    if (magnitude > (UINT64_MAX - digit) / radix) return std::nullopt;
    magnitude = magnitude * radix + digit;
  }
  if (base != NumberBase::kSignedDecimal) return magnitude;
  if (magnitude > uint64_t{INT64_MAX} + negative) return std::nullopt;
  return negative ? -magnitude : magnitude;
}

}  // namespace foyer
