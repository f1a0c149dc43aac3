// The hexadecimal forms of numbers, texts and bytes in HII configuration strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer {

std::optional<uint8_t> HexDigitValue(char16_t digit);

// The hexadecimal digits at the start of `text`. The decoders below read only those.
std::u16string_view LeadingHexDigits(std::u16string_view text);

// A number of any length, to and from its little-endian bytes: "123" is {0x23, 0x01}. Writes upper case.
Bytes HexStringToBytes(std::u16string_view text);
std::u16string BytesToHexText(ByteSpan bytes);

// No digits give 0; more than fit in 64 bits give kBufferTooSmall.
Result<uint64_t> HexTextToNumber(std::u16string_view text);

// A text with four digits for each character. A shorter last group is dropped. Writes lower case.
std::u16string HexTextToString(std::u16string_view text);
std::u16string StringToHexText(std::u16string_view text);

// Bytes in memory order. An odd last digit is a byte of its own. Writes lower case.
Bytes HexTextToBytes(std::u16string_view text);
std::u16string BytesToLowerHexText(ByteSpan bytes);

// A name/value varstore's value in upper case: a number up to 8 bytes, else a text.
std::u16string ValueToHexText(ByteSpan value);

}  // namespace foyer
