#include "platform/support/wide_format.h"

#include <algorithm>

#include "platform/support/hex_text.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

using Kind = FormatArgument::Kind;

// A width comes from outside with its format, so it must not decide how much memory we take.
constexpr int32_t kMaxWidth = 4096;

std::u16string GuidText(const uefi::Guid& guid) {
  const ByteSpan tail = guid.data4;
  return WideFormat(u"%08x-%04x-%04x-%s-%s", +guid.data1, +guid.data2, +guid.data3,
                    BytesToLowerHexText(tail.first(2)), BytesToLowerHexText(tail.subspan(2)));
}

std::u16string StatusText(uint64_t status) {
  const char* name = StatusCodeName(uefi::Status{status});
  return name ? Widen(name) : WideFormat(u"Status Code(%X)", status);
}

class Formatter {
 public:
  Formatter(std::u16string_view format, std::span<const FormatArgument> arguments)
      : format_(format), arguments_(arguments) {}

  std::u16string Run() {
    while (!format_.empty()) {
      if (Accept(u'%')) {
        Directive();
      } else {
        output_ += TakeCharacter();
      }
    }
    return std::move(output_);
  }

 private:
  bool Accept(char16_t character) {
    const bool found = format_.starts_with(character);
    if (found) format_.remove_prefix(1);
    return found;
  }

  char16_t TakeCharacter() {
    const char16_t character = format_.front();
    format_.remove_prefix(1);
    return character;
  }

  // Uses up the next argument, and gives it only when it is of the wanted kind.
  const FormatArgument* TakeArgument(Kind kind) {
    if (arguments_.empty()) return nullptr;
    const FormatArgument& argument = arguments_.front();
    arguments_ = arguments_.subspan(1);
    return argument.kind == kind ? &argument : nullptr;
  }

  int32_t TakeWidth() {
    if (!Accept(u'*')) return WideTextToInt(format_);
    const FormatArgument* width = TakeArgument(Kind::kNumber);
    return width ? int32_t(width->number) : 0;
  }

  void Directive() {
    const char16_t padding = Accept(u'0') ? u'0' : u' ';
    const size_t width = std::clamp(TakeWidth(), 0, kMaxWidth);
    constexpr std::u16string_view kNumberLetters = u"dixX";
    const bool is_long = format_.size() > 1 && kNumberLetters.contains(format_[1]) && Accept(u'l');
    if (format_.empty()) return;
    const char16_t letter = TakeCharacter();
    if (kNumberLetters.contains(letter)) {
      Number(letter, is_long, width, padding);
    } else {
      Unpadded(letter);
    }
  }

  void Number(char16_t letter, bool is_long, size_t width, char16_t padding) {
    const FormatArgument* argument = TakeArgument(Kind::kNumber);
    if (!argument) return;
    const uint64_t value = argument->number;
    const std::u16string digits = ToLowerAscii(letter) == u'x'
                                      ? IntToText(is_long ? value : uint32_t(value), 16)
                                      : IntToText(is_long ? int64_t(value) : int32_t(value), 10);
    if (digits.size() < width) output_.append(width - digits.size(), padding);
    output_ += letter == u'X' ? UppercasedAscii(digits) : digits;
  }

  void Unpadded(char16_t letter) {
    switch (letter) {
      case u's':
        if (const auto* argument = TakeArgument(Kind::kText)) output_ += argument->text;
        break;
      case u'S':
      case u'a':
        if (const auto* argument = TakeArgument(Kind::kAscii)) output_ += Widen(argument->ascii);
        break;
      case u'c':
        if (const auto* argument = TakeArgument(Kind::kNumber)) output_ += char16_t(argument->number);
        break;
      case u'g':
        if (const auto* argument = TakeArgument(Kind::kGuid)) output_ += GuidText(argument->guid);
        break;
      case u'G':
        if (const auto* argument = TakeArgument(Kind::kGuid))
          output_ += UppercasedAscii(GuidText(argument->guid));
        break;
      case u'r':
        if (const auto* argument = TakeArgument(Kind::kNumber)) output_ += StatusText(argument->number);
        break;
      default:
        output_ += letter;
    }
  }

  std::u16string_view format_;
  std::span<const FormatArgument> arguments_;
  std::u16string output_;
};

}  // namespace

std::u16string WideFormatV(size_t size, std::u16string_view format,
                           std::span<const FormatArgument> arguments) {
  std::u16string text = Formatter(format, arguments).Run();
  if (size != 0 && text.size() >= size) text.resize(size - 1);
  return text;
}

std::u16string IntToText(int64_t value, unsigned radix) {
  const bool negative = radix == 10 && value < 0;
  uint64_t magnitude = negative ? 0 - uint64_t(value) : uint64_t(value);
  std::u16string text;
  do {
    const unsigned digit = magnitude % radix;
    text += char16_t(digit < 10 ? u'0' + digit : u'a' + digit - 10);
    magnitude /= radix;
  } while (magnitude != 0);
  if (negative) text += u'-';
  std::ranges::reverse(text);
  return text;
}

int32_t WideTextToInt(std::u16string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(u" \t"), text.size()));
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  const int64_t limit = int64_t{INT32_MAX} + negative;
  int64_t magnitude = 0;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    magnitude = std::min(magnitude * 10 + (text.front() - u'0'), limit);
  }
  return int32_t(negative ? -magnitude : magnitude);
}

const char* StatusCodeName(uefi::Status status) {
  static constexpr const char* kWarnings[] = {"EFI_SUCCESS", "EFI_WARN_UNKNOWN_GLYPH",
                                              "EFI_WARN_DELETE_FAILURE", "EFI_WARN_WRITE_FAILURE",
                                              "EFI_WARN_BUFFER_TOO_SMALL"};
  static constexpr const char* kPiWarnings[] = {"EFI_WARN_INTERRUPT_SOURCE_PENDING",
                                                "EFI_WARN_INTERRUPT_SOURCE_QUIESCED"};
  static constexpr const char* kErrors[] = {nullptr,
                                            "EFI_LOAD_ERROR",
                                            "EFI_INVALID_PARAMETER",
                                            "EFI_UNSUPPORTED",
                                            "EFI_BAD_BUFFER_SIZE",
                                            "EFI_BUFFER_TOO_SMALL",
                                            "EFI_NOT_READY",
                                            "EFI_DEVICE_ERROR",
                                            "EFI_WRITE_PROTECTED",
                                            "EFI_OUT_OF_RESOURCES",
                                            "EFI_VOLUME_CORRUPTED",
                                            "EFI_VOLUME_FULL",
                                            "EFI_NO_MEDIA",
                                            "EFI_MEDIA_CHANGED",
                                            "EFI_NOT_FOUND",
                                            "EFI_ACCESS_DENIED",
                                            "EFI_NO_RESPONSE",
                                            "EFI_NO_MAPPING",
                                            "EFI_TIMEOUT",
                                            "EFI_NOT_STARTED",
                                            "EFI_ALREADY_STARTED",
                                            "EFI_ABORTED",
                                            "EFI_ICMP_ERROR",
                                            "EFI_TFTP_ERROR",
                                            "EFI_PROTOCOL_ERROR",
                                            "EFI_INCOMPATIBLE_VERSION",
                                            "EFI_SECURITY_VIOLATION",
                                            "EFI_CRC_ERROR",
                                            "EFI_END_OF_MEDIA",
                                            "EFI_UNDEFINED_29",
                                            "EFI_UNDEFINED_30"};
  static constexpr const char* kPiErrors[] = {"EFI_INTERRUPT_PENDING", "EFI_REQUEST_UNLOAD_IMAGE",
                                              "EFI_NOT_AVAILABLE_YET"};
  static constexpr const char* kOemErrors[] = {"", "EFI_DBE_EOF", "EFI_DBE_BOF"};
  constexpr uint64_t kOemBit = uefi::kErrorBit >> 1;
  constexpr uint64_t kPiBit = uefi::kErrorBit >> 2;

  const auto bits = static_cast<uint64_t>(status);
  std::span<const char* const> names;
  if (uefi::Failed(status)) {
    names = kErrors;
    if (bits & kOemBit) names = kOemErrors;
    if (bits & kPiBit) names = kPiErrors;
  } else if (bits & kPiBit) {
    names = kPiWarnings;
  } else if (!(bits & kOemBit)) {
    names = kWarnings;
  }
  const uint64_t code = bits & (kPiBit - 1);
  return code < names.size() ? names[code] : nullptr;
}

}  // namespace foyer
