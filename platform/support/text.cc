#include "platform/support/text.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/support/byte_reader.h"

namespace foyer {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

char32_t TakeUtf8(std::string_view& utf8) {
  const uint8_t lead = utf8.front();
  utf8.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (utf8.empty() || std::countl_one(uint8_t(utf8.front())) != 1) return kReplacement;
    code = code << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  return code <= kLastCodePoint ? code : kReplacement;
}

// Nothing for half of a surrogate pair without its other half.
std::optional<char32_t> TakeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  const char32_t kind = first & ~kSurrogateMask;
  if (kind != kHighSurrogate && kind != kLowSurrogate) return first;
  if (kind == kLowSurrogate || text.empty() || (text.front() & ~kSurrogateMask) != kLowSurrogate)
    return std::nullopt;
  const char32_t second = text.front();
  text.remove_prefix(1);
  return kFirstSupplementary + ((first & kSurrogateMask) << 10 | (second & kSurrogateMask));
}

char32_t TakeUtf16(std::u16string_view& text) { return TakeCodePoint(text).value_or(kReplacement); }

// What a user can type or this system writes. Not a control character, and not a noncharacter: U+FDD0 to
// U+FDEF and the last two of each plane, of which U+FFFF is what erased storage reads as.
bool IsStorableCharacter(char32_t code) {
  constexpr char32_t kDelete = 0x7F, kLastControl = 0x9F;
  constexpr char32_t kFirstNoncharacter = 0xFDD0, kLastNoncharacter = 0xFDEF, kPlaneEnd = 0xFFFE;
  const bool is_control = code < U' ' || (code >= kDelete && code <= kLastControl);
  const bool is_noncharacter =
      (code >= kFirstNoncharacter && code <= kLastNoncharacter) || (code & kPlaneEnd) == kPlaneEnd;
  return !is_control && !is_noncharacter;
}

template <class Char>
std::vector<std::basic_string_view<Char>> SplitAt(std::basic_string_view<Char> text, Char separator) {
  std::vector<std::basic_string_view<Char>> pieces;
  for (size_t start = 0; !text.empty() && start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

std::u16string UppercasedAscii(std::u16string text) {
  std::ranges::transform(text, text.begin(), ToUpperAscii);
  return text;
}

bool StartsWithIgnoringCase(std::string_view ascii, std::string_view prefix) {
  return std::ranges::equal(ascii.substr(0, prefix.size()), prefix, {}, ToUpperAscii, ToUpperAscii);
}

std::u16string Widen(std::string_view ascii) { return {std::from_range, ElementBytes(ascii)}; }

std::string Narrow(std::u16string_view text) { return {text.begin(), text.end()}; }

std::u16string FromUtf8(std::string_view utf8) {
  std::u16string text;
  while (!utf8.empty()) {
    const char32_t code = TakeUtf8(utf8);
    if (code < kFirstSupplementary) {
      text += char16_t(code);
    } else {
      text += char16_t(kHighSurrogate + ((code - kFirstSupplementary) >> 10));
      text += char16_t(kLowSurrogate + (code & kSurrogateMask));
    }
  }
  return text;
}

std::string ToUtf8(std::u16string_view text) {
  constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string utf8;
  while (!text.empty()) {
    const char32_t code = TakeUtf16(text);
    int trailing = (code >= 0x80) + (code >= 0x800) + (code >= kFirstSupplementary);
    utf8 += char(kLeadMarks[trailing] | code >> (6 * trailing));
    while (trailing-- > 0) utf8 += char(0x80 | (code >> (6 * trailing) & 0x3F));
  }
  return utf8;
}

std::u16string TextIn(ByteSpan field) {
  std::u16string text;
  ByteReader reader(field);
  while (const char16_t character = reader.Read<char16_t>().value_or(0)) text += character;
  return text;
}

std::string AsciiIn(ByteSpan field) { return {field.begin(), std::ranges::find(field, 0)}; }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  return SplitAt(text, separator);
}

std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
  return SplitAt(text, separator);
}

bool IsStorableText(std::u16string_view text) {
  while (!text.empty()) {
    const std::optional<char32_t> code = TakeCodePoint(text);
    if (!code || !IsStorableCharacter(*code)) return false;
  }
  return true;
}

std::u16string StorablePartOf(std::u16string_view text) {
  std::u16string kept;
  while (!text.empty()) {
    const std::u16string_view rest = text;
    const std::optional<char32_t> code = TakeCodePoint(text);
    if (code && IsStorableCharacter(*code)) kept.append(rest.substr(0, rest.size() - text.size()));
  }
  return kept;
}

}  // namespace foyer
