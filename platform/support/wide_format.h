// The formatter behind every text that the program builds.
//
//   %s  UCS-2 text      %a %S  ASCII text      %c  character      %g %G  GUID      %r  status      %%
//   %d %i  decimal      %x %X  hexadecimal     32 bits, or 64 after an "l"
//
// Numbers take a width ("%5d", "%05d", "%*d"); padding goes before a minus sign. After any other letter the
// "%" is dropped. Formats also come from translations and other drivers, so arguments are checked at run
// time: a directive whose argument is missing or of the wrong kind prints nothing.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "platform/uefi/base.h"

namespace foyer {

// Refers to its value, so it lives only as long as the call.
struct FormatArgument {
  enum class Kind : uint8_t { kNumber, kText, kAscii, kGuid };

  FormatArgument(std::integral auto value) : kind(Kind::kNumber), number(value) {}
  FormatArgument(uefi::Status value) : FormatArgument(static_cast<uint64_t>(value)) {}
  FormatArgument(std::u16string_view value) : kind(Kind::kText), text(value) {}
  FormatArgument(const std::u16string& value) : kind(Kind::kText), text(value) {}
  FormatArgument(const char16_t* value) : kind(Kind::kText), text(value ? value : u"") {}
  FormatArgument(std::string_view value) : kind(Kind::kAscii), ascii(value) {}
  FormatArgument(const std::string& value) : kind(Kind::kAscii), ascii(value) {}
  FormatArgument(const char* value) : kind(Kind::kAscii), ascii(value ? value : "") {}
  FormatArgument(const uefi::Guid& value) : kind(Kind::kGuid), guid(value) {}

  Kind kind;
  union {
    uint64_t number;
    std::u16string_view text;
    std::string_view ascii;
    uefi::Guid guid;
  };
};

// `size` counts the characters of a buffer that would hold the result and its terminator; 0 means no limit.
std::u16string WideFormatV(size_t size, std::u16string_view format,
                           std::span<const FormatArgument> arguments);

template <class... Arguments>
std::u16string WideFormatN(size_t size, std::u16string_view format, const Arguments&... arguments) {
  return WideFormatV(size, format, std::array<FormatArgument, sizeof...(Arguments)>{arguments...});
}

template <class... Arguments>
std::u16string WideFormat(std::u16string_view format, const Arguments&... arguments) {
  return WideFormatN(0, format, arguments...);
}

// Signed in radix 10, else the bits as they are, in lower case.
std::u16string IntToText(int64_t value, unsigned radix);

// Consumes blanks, a sign and decimal digits from the front of `text`. Saturates; no digits give 0.
int32_t WideTextToInt(std::u16string_view& text);

// Null for a status without a name.
const char* StatusCodeName(uefi::Status status);

}  // namespace foyer
