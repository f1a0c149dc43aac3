// The values that widgets show and edit, the limits that come with them, and their text forms.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/support/bytes.h"
#include "platform/uefi/base.h"

namespace foyer {

// How a value is shown and parsed.
enum class ValueType : uint32_t {
  kNone = 0,
  kUint8 = 101,
  kUint16,
  kUint32,
  kUint64,
  kText,
  kOption,  // An index for a list box or a combo box, else a text.
  kBoolean,
  kDate,
  kTime,
  kInt8,
  kInt16,
  kInt32,
  kInt64,
  kPassword,
  kFixedText,  // Shown, never parsed.
  kShortTime,  // Without seconds.
};

// The display flags of an IFR numeric.
enum class ValueDisplayFormat : uint8_t { kSignedDecimal = 0, kUnsignedDecimal = 0x10, kHexadecimal = 0x20 };

constexpr bool IsSigned(ValueType type) { return type >= ValueType::kInt8 && type <= ValueType::kInt64; }
constexpr bool IsNumeric(ValueType type) {
  return IsSigned(type) || (type >= ValueType::kUint8 && type <= ValueType::kUint64);
}

// For a progress bar whose maximum is not 100.
struct Progress {
  uint32_t done = 0;
  uint32_t maximum = 0;  // 0 stands for 100.

  friend bool operator==(const Progress&, const Progress&) = default;
};

// The ids of the children of a strip that the user can reorder.
using IdList = std::vector<uint16_t>;

// Nothing, a number (also a boolean or an index), a text, a date and time, a progress or a list of ids.
// A text may be a password, so a Value wipes the text it holds when it lets it go.
class Value {
 public:
  Value() = default;
  Value(const Value&) = default;
  Value(Value&&) = default;  // The text's room moves along, or the source's small buffer is emptied.
  Value& operator=(const Value& other);
  Value& operator=(Value&& other);
  ~Value() { WipeText(); }

  template <std::integral T>
  Value(T number) : data_(static_cast<uint64_t>(number)) {}
  Value(std::u16string text) : data_(std::move(text)) {}
  Value(std::u16string_view text) : data_(std::u16string(text)) {}
  Value(const char16_t* text) : data_(std::u16string(text)) {}
  Value(const uefi::Time& time) : data_(time) {}
  Value(Progress progress) : data_(progress) {}
  Value(IdList ids) : data_(std::move(ids)) {}

  // The little-endian number in the first 8 bytes or fewer.
  static Value OfNumberBytes(ByteSpan bytes);

  explicit operator bool() const { return !std::holds_alternative<std::monostate>(data_); }

  // Each is null when the value is of another kind.
  const uint64_t* number() const { return std::get_if<uint64_t>(&data_); }
  const std::u16string* text() const { return std::get_if<std::u16string>(&data_); }
  const uefi::Time* time() const { return std::get_if<uefi::Time>(&data_); }
  const Progress* progress() const { return std::get_if<Progress>(&data_); }
  const IdList* ids() const { return std::get_if<IdList>(&data_); }

  friend bool operator==(const Value&, const Value&) = default;

 private:
  void WipeText();

  std::variant<std::monostate, uint64_t, std::u16string, uefi::Time, Progress, IdList> data_;
};

// The characters that a text may have.
struct LengthRange {
  uint16_t minimum = 0;
  uint16_t maximum = 0;

  friend bool operator==(const LengthRange&, const LengthRange&) = default;
};

// The numbers that a field takes. The limits are read in the width and the sign of the widget's value type.
struct NumericRange {
  uint64_t minimum = 0;
  uint64_t maximum = 0;
  uint64_t step = 0;
  ValueDisplayFormat format = ValueDisplayFormat::kSignedDecimal;

  friend bool operator==(const NumericRange&, const NumericRange&) = default;
};

// The choices of a list box or a combo box.
struct BoundOptions {
  std::vector<std::optional<std::u16string>> texts;  // An option may have no text.
  std::optional<std::u16string> title;               // A combo box shows it in place of the selected option.

  friend bool operator==(const BoundOptions&, const BoundOptions&) = default;
};

using BoundData = std::variant<std::monostate, LengthRange, NumericRange, BoundOptions>;

// What a page asks to have built for a widget. The widget itself tells the kinds apart by the BoundData.
enum class BoundDataKind : uint8_t { kNone, kLengthRange, kOptionList, kNumericRange, kProgress };

// Cuts `bits` to the width of a numeric type and extends them again by its sign.
uint64_t ReadTypedInt(uint64_t bits, ValueType type);

// Nothing when the value is not of the kind that the type shows. Dates are month/day/year.
std::optional<std::u16string> ValueToText(const Value& value, ValueType type,
                                          ValueDisplayFormat format = ValueDisplayFormat::kSignedDecimal);

// Numbers come back in 64 bits whatever the type's width, negative ones in two's complement. A decimal number
// ends at the first character that is no digit; a hexadecimal one must be all digits. No value for a number
// that does not fit 64 bits, and for the types that are never typed in.
Value TextToValue(std::u16string_view text, ValueType type,
                  ValueDisplayFormat format = ValueDisplayFormat::kSignedDecimal);

// The characters of a number's text, but 0 for the number 0.
size_t DigitCount(uint64_t bits, ValueDisplayFormat format, ValueType type);

}  // namespace foyer
