#include "toolkit/views/typed_value.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/support/hex_text.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "platform/support/wipe.h"

namespace foyer {
namespace {

std::u16string UnsignedDecimalText(uint64_t number) {
  std::u16string text;
  do {
    text.insert(text.begin(), u'0' + number % 10);
    number /= 10;
  } while (number != 0);
  return text;
}

std::u16string IntValueToText(uint64_t bits, ValueType type, ValueDisplayFormat format) {
  const uint64_t number = ReadTypedInt(bits, type);
  switch (format) {
    case ValueDisplayFormat::kSignedDecimal:
      return static_cast<int64_t>(number) < 0 ? u'-' + UnsignedDecimalText(-number)
                                              : UnsignedDecimalText(number);
    case ValueDisplayFormat::kUnsignedDecimal:
      return UnsignedDecimalText(number);
    case ValueDisplayFormat::kHexadecimal:
      return WideFormat(u"%lX", number);
  }
  return u"";
}

std::u16string TimeToText(const uefi::Time& time, ValueType type) {
  if (type == ValueType::kDate) return WideFormat(u"%02d/%02d/%04d", time.month, time.day, time.year);
  if (type == ValueType::kShortTime) return WideFormat(u"%02d:%02d", time.hour, time.minute);
  return WideFormat(u"%02d:%02d:%02d", time.hour, time.minute, time.second);
}

// False when the number outgrows 64 bits.
bool AppendDigit(uint64_t& number, unsigned radix, unsigned digit) {
  return !__builtin_mul_overflow(number, radix, &number) && !__builtin_add_overflow(number, digit, &number);
}

Value HexTextToValue(std::u16string_view text) {
  uint64_t number = 0;
  for (char16_t c : text) {
    const std::optional<uint8_t> digit = HexDigitValue(c);
    if (!digit || !AppendDigit(number, 16, *digit)) return {};
  }
  return number;
}

Value DecimalTextToValue(std::u16string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(u" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);

  uint64_t number = 0;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    if (!AppendDigit(number, 10, text.front() - u'0')) return {};
  }
  if (!negative) return number;
  constexpr uint64_t kLargestMagnitude = uint64_t{std::numeric_limits<int64_t>::max()} + 1;
  return number <= kLargestMagnitude ? Value(-number) : Value();
}

}  // namespace

Value& Value::operator=(const Value& other) {
  if (this == &other) return *this;
  WipeText();
  data_ = other.data_;
  return *this;
}

Value& Value::operator=(Value&& other) {
  if (this == &other) return *this;
  WipeText();
  data_ = std::move(other.data_);
  return *this;
}

void Value::WipeText() {
  if (auto* text = std::get_if<std::u16string>(&data_)) Wipe(*text);
}

Value Value::OfNumberBytes(ByteSpan bytes) {
  uint64_t number = 0;
  if (!bytes.empty()) std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof number));
  return number;
}

uint64_t ReadTypedInt(uint64_t bits, ValueType type) {
  switch (type) {
    case ValueType::kUint8:
      return static_cast<uint8_t>(bits);
    case ValueType::kUint16:
      return static_cast<uint16_t>(bits);
    case ValueType::kUint32:
      return static_cast<uint32_t>(bits);
    case ValueType::kInt8:
      return static_cast<int8_t>(bits);
    case ValueType::kInt16:
      return static_cast<int16_t>(bits);
    case ValueType::kInt32:
      return static_cast<int32_t>(bits);
    default:
      return bits;
  }
}

std::optional<std::u16string> ValueToText(const Value& value, ValueType type, ValueDisplayFormat format) {
  switch (type) {
    case ValueType::kText:
    case ValueType::kOption:
    case ValueType::kPassword:
    case ValueType::kFixedText:
      if (value.text()) return value.text()->substr(0, value.text()->find(u'\0'));
      break;
    case ValueType::kBoolean:
      if (value.number()) return *value.number() != 0 ? u"1" : u"0";
      break;
    case ValueType::kDate:
    case ValueType::kTime:
    case ValueType::kShortTime:
      if (value.time()) return TimeToText(*value.time(), type);
      break;
    default:
      if (IsNumeric(type) && value.number()) return IntValueToText(*value.number(), type, format);
  }
  return std::nullopt;
}

Value TextToValue(std::u16string_view text, ValueType type, ValueDisplayFormat format) {
  if (IsNumeric(type)) {
    return format == ValueDisplayFormat::kHexadecimal ? HexTextToValue(text) : DecimalTextToValue(text);
  }
  const bool typed_in =
      type == ValueType::kText || type == ValueType::kOption || type == ValueType::kPassword;
  return typed_in ? Value(text) : Value();
}

size_t DigitCount(uint64_t bits, ValueDisplayFormat format, ValueType type) {
  return ReadTypedInt(bits, type) == 0 ? 0 : IntValueToText(bits, type, format).size();
}

}  // namespace foyer
