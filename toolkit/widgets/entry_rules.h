// What may be typed into a field, as its value type and its bound range say.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/setup/number_range.h"
#include "toolkit/views/typed_value.h"

namespace foyer {

// Numbers are in 64 bits, negative ones in two's complement. The arithmetic is exact: nothing wraps.
class EntryRules {
 public:
  // Takes nothing.
  EntryRules() = default;
  EntryRules(ValueType type, const BoundData& data);

  size_t minimum_length() const { return minimum_length_; }
  size_t maximum_length() const { return maximum_length_; }
  ValueDisplayFormat format() const { return range_.format; }

  // The character as it is stored; none for one that a number cannot have.
  std::optional<char16_t> Accept(char16_t character) const;
  // What a label shows for `text`: a password only ever as mask characters.
  std::u16string Display(std::u16string_view text) const;

  std::optional<std::u16string> ToText(const Value& value) const {
    return ValueToText(value, type_, format());
  }
  // None for a text that is no number of 64 bits.
  std::optional<uint64_t> Parse(std::u16string_view text) const;
  bool InRange(uint64_t number) const { return numbers().Contains(number); }
  // Rounds a number in the range down to a whole number of steps above the minimum.
  uint64_t AlignToStep(uint64_t number) const;
  // Stays where a step would leave the range.
  uint64_t StepValue(uint64_t number, bool up) const { return numbers().Step(number, up); }

 private:
  NumberRange numbers() const { return {range_.minimum, range_.maximum, range_.step, IsSigned(type_)}; }

  ValueType type_ = ValueType::kNone;
  NumericRange range_;
  size_t minimum_length_ = 0;
  size_t maximum_length_ = 0;
};

}  // namespace foyer
