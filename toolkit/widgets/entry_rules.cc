#include "toolkit/widgets/entry_rules.h"

#include <algorithm>

#include "platform/support/hex_text.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

constexpr uint64_t kSignBit = uint64_t{1} << 63;
constexpr char16_t kMaskCharacter = u'*';

}  // namespace

EntryRules::EntryRules(ValueType type, const BoundData& data) : type_(type) {
  const auto* lengths = std::get_if<LengthRange>(&data);
  if (lengths && (type == ValueType::kText || type == ValueType::kPassword)) {
    minimum_length_ = lengths->minimum;
    maximum_length_ = lengths->maximum;
  }
  const auto* numbers = std::get_if<NumericRange>(&data);
  if (!numbers || !IsNumeric(type)) return;
  range_ = *numbers;
  range_.minimum = ReadTypedInt(range_.minimum, type);
  range_.maximum = ReadTypedInt(range_.maximum, type);
  minimum_length_ = DigitCount(range_.minimum, format(), type);
  maximum_length_ = DigitCount(range_.maximum, format(), type);
  // Shorter numbers lie above a negative minimum, and it may be the longest of all.
  if (IsSigned(type) && (range_.minimum & kSignBit))
    maximum_length_ = std::max(maximum_length_, std::exchange(minimum_length_, 1));
}

std::optional<char16_t> EntryRules::Accept(char16_t character) const {
  if (!IsNumeric(type_) || IsDigit(character)) return character;
  if (format() == ValueDisplayFormat::kHexadecimal && HexDigitValue(character))
    return ToUpperAscii(character);
  return std::nullopt;
}

std::u16string EntryRules::Display(std::u16string_view text) const {
  return type_ == ValueType::kPassword ? std::u16string(text.size(), kMaskCharacter) : std::u16string(text);
}

std::optional<uint64_t> EntryRules::Parse(std::u16string_view text) const {
  const Value value = TextToValue(text, type_, format());
  if (!value.number()) return std::nullopt;
  const bool would_turn_negative = IsSigned(type_) && format() == ValueDisplayFormat::kSignedDecimal &&
                                   (*value.number() & kSignBit) && !text.starts_with(u'-');
  return would_turn_negative ? std::nullopt : std::optional(*value.number());
}

uint64_t EntryRules::AlignToStep(uint64_t number) const {
  return range_.step == 0 ? number : number - (number - range_.minimum) % range_.step;
}

}  // namespace foyer
