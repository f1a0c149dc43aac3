#include "engine/textui/colour_escapes.h"

#include <algorithm>
#include <array>

#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer {
namespace {

constexpr std::u16string_view kIntroducer = u"\x1B[";
constexpr std::u16string_view kSpelledIntroducer = u"\\x1b[";
constexpr size_t kLongestParameters = 8;

constexpr int kFirstForegroundCode = 30;
constexpr int kFirstBackgroundCode = 40;

// ANSI and UEFI have red and blue the other way round. An unknown code is black.
TextAttribute ColourOf(int ansi_colour) {
  constexpr std::array<TextAttribute, 8> kColours = {0, 4, 2, 6, 1, 5, 3, 7};
  return ansi_colour >= 0 && ansi_colour < std::ssize(kColours) ? kColours[ansi_colour] : attribute::kBlack;
}

std::optional<int> ParameterIn(std::u16string_view text) {
  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  return WideTextToInt(text);
}

}  // namespace

TextAttribute AnsiEscape::ApplyTo(TextAttribute colours) const {
  const auto replace = [&](TextAttribute mask, int value) { colours = (colours & ~mask) | value; };
  if (background) replace(attribute::kBackgroundMask, ColourOf(*background - kFirstBackgroundCode) << 4);
  if (foreground) replace(attribute::kLightGrey, ColourOf(*foreground - kFirstForegroundCode));
  if (intensity) replace(attribute::kBright, *intensity ? attribute::kBright : 0);
  return colours;
}

std::optional<AnsiEscape> ParseAnsiEscape(std::u16string_view text) {
  if (!text.starts_with(kIntroducer)) return std::nullopt;
  std::u16string_view parameters = text.substr(kIntroducer.size(), kLongestParameters + 1);
  const size_t end = parameters.find(u'm');
  if (end == parameters.npos) return std::nullopt;
  parameters = parameters.substr(0, end);

  AnsiEscape escape{.length = kIntroducer.size() + end + 1};
  const std::vector<std::u16string_view> fields = Split(parameters, u';');
  const size_t separators = std::ranges::count(parameters, u';');
  if (separators >= 1) escape.intensity = ParameterIn(fields[0]);
  if (separators >= 2) escape.foreground = ParameterIn(fields[1]);
  if (fields.size() > separators) escape.background = ParameterIn(fields.back());
  return escape;
}

std::u16string_view LastAnsiEscape(std::u16string_view text) {
  for (size_t index = text.size(); index-- > 0;) {
    if (const auto escape = ParseAnsiEscape(text.substr(index))) return text.substr(index, escape->length);
  }
  return {};
}

size_t EscapeLeadLength(std::u16string_view text) {
  for (std::u16string_view introducer : {kIntroducer, kSpelledIntroducer}) {
    if (text.starts_with(introducer)) return introducer.size();
  }
  return 0;
}

std::u16string StripEscapeSequences(std::u16string_view text) {
  std::u16string plain;
  while (!text.empty()) {
    if (EscapeLeadLength(text) > 0) {
      const size_t end = text.find(u'm');
      if (end == text.npos) break;
      text.remove_prefix(end + 1);
    } else {
      plain += text.front();
      text.remove_prefix(1);
    }
  }
  return plain;
}

}  // namespace foyer
