// Small helpers for UCS-2 and ASCII texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/support/bytes.h"

namespace foyer {

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr char16_t ToUpperAscii(char16_t c) { return c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c; }
constexpr char16_t ToLowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }
// Only the letters a to z change.
std::u16string UppercasedAscii(std::u16string text);

bool StartsWithIgnoringCase(std::string_view ascii, std::string_view prefix);

// Each byte becomes one character, and back: the low byte of each character.
std::u16string Widen(std::string_view ascii);
std::string Narrow(std::u16string_view text);

// Malformed input gives U+FFFD.
std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view text);

// A text that someone could type or that this system writes, and so one that it stores: no control character,
// no noncharacter (erased storage reads as U+FFFF) and no half of a surrogate pair on its own. A stored text
// that holds anything else was left by an interrupted write or by another program.
bool IsStorableText(std::u16string_view text);
// The text without what breaks that rule.
std::u16string StorablePartOf(std::u16string_view text);

// The text in a field or a variable: up to its NUL or its end.
std::u16string TextIn(ByteSpan field);
std::string AsciiIn(ByteSpan field);

// The text at a pointer that a peer gave us. Null counts as empty.
constexpr std::u16string_view TextAt(const char16_t* text) { return text ? text : u""; }

constexpr std::u16string_view WithoutTrailingBlanks(std::u16string_view text) {
  return text.substr(0, text.find_last_not_of(u' ') + 1);
}

// The pieces between the separators; none for an empty text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator);

}  // namespace foyer
