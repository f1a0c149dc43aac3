// Numbers as they are typed into the text-mode controls.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace foyer {

// The formats of a numeric question's text, by the numbers that name them.
enum class NumberBase : uint8_t {
  kDecimal = 10,
  kHexadecimal = 16,    // 0-9, a-f and A-F.
  kSignedDecimal = 32,  // After one leading '-', in two's complement.
};

// Reads the number at the front of `text` and stops at the first character that is no digit of `base`, so
// that text after the number does not count. No digits give 0, and so does a base that is none of the above.
// Nothing when the number does not fit into 64 bits (a signed one for kSignedDecimal).
std::optional<uint64_t> ParseNumberText(std::u16string_view text, NumberBase base);

}  // namespace foyer
