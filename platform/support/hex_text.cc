#include "platform/support/hex_text.h"

#include <algorithm>

#include "platform/support/byte_reader.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

constexpr std::u16string_view kLowerDigits = u"0123456789abcdef";
constexpr std::u16string_view kUpperDigits = u"0123456789ABCDEF";
constexpr size_t kDigitsPerByte = 2;
constexpr size_t kDigitsPerCharacter = 4;

void AppendDigits(std::u16string& text, unsigned value, size_t count, std::u16string_view digits) {
  while (count-- > 0) text += digits[value >> (4 * count) & 0xF];
}

unsigned ValueOf(std::u16string_view digits) {
  unsigned value = 0;
  for (const char16_t digit : digits) value = value << 4 | *HexDigitValue(digit);
  return value;
}

}  // namespace

std::optional<uint8_t> HexDigitValue(char16_t digit) {
  const size_t value = kLowerDigits.find(ToLowerAscii(digit));
  return value == kLowerDigits.npos ? std::nullopt : std::optional<uint8_t>(value);
}

std::u16string_view LeadingHexDigits(std::u16string_view text) {
  return {text.begin(), std::ranges::find_if(text, [](char16_t c) { return !HexDigitValue(c); })};
}

Bytes HexStringToBytes(std::u16string_view text) {
  Bytes bytes;
  for (text = LeadingHexDigits(text); !text.empty();) {
    const size_t count = std::min(text.size(), kDigitsPerByte);
    bytes.push_back(ValueOf(text.substr(text.size() - count)));
    text.remove_suffix(count);
  }
  return bytes;
}

std::u16string BytesToHexText(ByteSpan bytes) {
  std::u16string text;
  for (size_t i = bytes.size(); i-- > 0;) AppendDigits(text, bytes[i], kDigitsPerByte, kUpperDigits);
  return text;
}

Result<uint64_t> HexTextToNumber(std::u16string_view text) {
  Bytes bytes = HexStringToBytes(text);
  if (bytes.size() > sizeof(uint64_t)) return Status::kBufferTooSmall;
  bytes.resize(sizeof(uint64_t));
  return ReadAt<uint64_t>(bytes);
}

std::u16string HexTextToString(std::u16string_view text) {
  std::u16string decoded;
  for (text = LeadingHexDigits(text); text.size() >= kDigitsPerCharacter;
       text.remove_prefix(kDigitsPerCharacter)) {
    decoded += char16_t(ValueOf(text.substr(0, kDigitsPerCharacter)));
  }
  return decoded;
}

std::u16string StringToHexText(std::u16string_view text) {
  std::u16string encoded;
  for (const char16_t character : text) AppendDigits(encoded, character, kDigitsPerCharacter, kLowerDigits);
  return encoded;
}

Bytes HexTextToBytes(std::u16string_view text) {
  text = LeadingHexDigits(text);
  Bytes bytes;
  for (size_t i = 0; i < text.size(); i += kDigitsPerByte)
    bytes.push_back(ValueOf(text.substr(i, kDigitsPerByte)));
  return bytes;
}

std::u16string BytesToLowerHexText(ByteSpan bytes) {
  std::u16string text;
  for (const uint8_t byte : bytes) AppendDigits(text, byte, kDigitsPerByte, kLowerDigits);
  return text;
}

std::u16string ValueToHexText(ByteSpan value) {
  if (value.size() <= sizeof(uint64_t)) return BytesToHexText(value);
  std::u16string text;
  for (const char16_t character : ReadArray<char16_t>(value))
    AppendDigits(text, character, kDigitsPerCharacter, kUpperDigits);
  return text;
}

}  // namespace foyer
