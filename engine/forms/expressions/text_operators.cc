#include "engine/forms/expressions/text_operators.h"

#include "engine/forms/hii_protocols.h"
#include "platform/support/hex_text.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer {
namespace {

using Value = ExpressionValue;

// Joining a text with itself doubles it, so a short expression could otherwise use up all memory.
constexpr size_t kMaxTextLength = 4096;

Result<uint64_t> PopPosition(ValueStack& stack) { return stack.PopInteger(Status::kUnsupported); }

Result<Value> ChangeCase(Opcode opcode, ValueStack& stack) {
  std::u16string text = TRY(stack.PopText());
  uefi::UnicodeCollationProtocol* collation = LocateUnicodeCollation();
  if (!collation) return Status::kUnsupported;
  (opcode.Is(IfrOp::kToLower) ? collation->StrLwr : collation->StrUpr)(collation, text.data());
  return Value::Text(std::move(text));
}

Result<Value> Match(Opcode, ValueStack& stack) {
  const std::u16string text = TRY(stack.PopText());
  const std::u16string pattern = TRY(stack.PopText());
  uefi::UnicodeCollationProtocol* collation = LocateUnicodeCollation();
  if (!collation) return Status::kUnsupported;
  return Value::Boolean(collation->MetaiMatch(collation, text.c_str(), pattern.c_str()));
}

Result<Value> ToUint(Opcode, ValueStack& stack) {
  constexpr std::u16string_view kHexPrefix = u"0X";
  const Value value = TRY(stack.Pop());
  if (value.IsArithmetic()) return Value::Number(value.number);
  if (!value.IsString()) return Status::kUnsupported;
  if (!value.text) return Status::kNotFound;
  const std::u16string text = UppercasedAscii(*value.text);
  const size_t prefix = text.find(kHexPrefix);
  if (prefix == text.npos) return Value::Number(0);
  return Value::Number(TRY(HexTextToNumber(text.substr(prefix + kHexPrefix.size()))));
}

Result<Value> ToString(Opcode opcode, ValueStack& stack) {
  constexpr std::u16string_view kFormats[] = {u"%ld", u"%ld", u"%lx", u"%lX"};
  Value value = TRY(stack.Pop());
  if (value.IsString()) return value;
  if (value.IsBoolean()) return Value::Text(value.number ? u"True" : u"False");
  const size_t format = std::to_underlying(opcode.As<uefi::IfrToString>().format);
  if (!value.IsInteger() || format >= std::size(kFormats)) return Status::kUnsupported;
  return Value::Text(WideFormat(kFormats[format], value.number));
}

Result<Value> ToBoolean(Opcode, ValueStack& stack) {
  Value value = TRY(stack.Pop());
  if (value.IsArithmetic()) return Value::Boolean(value.number != 0);
  if (!value.IsString()) return value;
  if (!value.text) return Status::kInvalidParameter;
  if (*value.text != u"true" && *value.text != u"false") return Value{};
  return Value::Boolean(*value.text == u"true");
}

Result<Value> Mid(Opcode, ValueStack& stack) {
  const uint64_t length = TRY(PopPosition(stack));
  const uint64_t start = TRY(PopPosition(stack));
  const std::u16string text = TRY(stack.PopText());
  return Value::Text(start < text.size() ? text.substr(start, length) : u"");
}

Result<Value> Find(Opcode opcode, ValueStack& stack) {
  using Format = uefi::IfrFind::Format;
  const Format format = opcode.As<uefi::IfrFind>().format;
  if (format > Format::kCaseInsensitive) return Status::kUnsupported;
  const uint64_t start = TRY(PopPosition(stack));
  const std::u16string wanted = TRY(stack.PopText());
  const std::u16string text = TRY(stack.PopText());
  if (start >= text.size()) return Value::Number(text.npos);
  if (format == Format::kCaseSensitive) return Value::Number(text.find(wanted, start));
  return Value::Number(UppercasedAscii(text).find(UppercasedAscii(wanted), start));
}

Result<Value> Token(Opcode, ValueStack& stack) {
  const uint64_t index = TRY(PopPosition(stack));
  const std::u16string delimiter = TRY(stack.PopText());
  const std::u16string text = TRY(stack.PopText());
  const auto end_of_piece = [&](size_t start) {
    return delimiter.empty() ? text.npos : text.find(delimiter, start);
  };
  size_t start = 0;
  for (uint64_t piece = 0; piece < index; ++piece) {
    const size_t end = end_of_piece(start);
    if (end == text.npos) return Value::Text(u"");
    start = end + delimiter.size();
  }
  return Value::Text(text.substr(start, end_of_piece(start) - start));
}

Result<Value> Length(Opcode, ValueStack& stack) {
  const Value value = TRY(stack.Pop());
  if (!value.text) return Status::kInvalidParameter;
  return Value::Number(value.text->size());
}

Result<Value> Span(Opcode opcode, ValueStack& stack) {
  const bool wants_inside = !(opcode.As<uefi::IfrSpan>().flags & uefi::IfrSpan::kFirstNonMatching);
  const uint64_t start = TRY(PopPosition(stack));
  const std::u16string ranges = TRY(stack.PopText());
  const std::u16string text = TRY(stack.PopText());
  if (start >= text.size()) return Status::kUnsupported;
  const auto wanted = [&](char16_t character) {
    for (size_t low = 0; low + 1 < ranges.size(); low += 2) {
      if ((character >= ranges[low] && character <= ranges[low + 1]) == wants_inside) return true;
    }
    return false;
  };
  return Value::Number(std::find_if(text.begin() + start, text.end(), wanted) - text.begin());
}

Result<Value> Catenate(Opcode, ValueStack& stack) {
  const std::u16string tail = TRY(stack.PopText());
  const std::u16string head = TRY(stack.PopText());
  if (head.size() + tail.size() > kMaxTextLength) return Status::kOutOfResources;
  return Value::Text(head + tail);
}

struct Row {
  IfrOp op;
  TextOperator apply;
};
constexpr Row kOperators[] = {
    {IfrOp::kToLower, ChangeCase},
    {IfrOp::kToUpper, ChangeCase},
    {IfrOp::kMatch, Match},
    {IfrOp::kToUint, ToUint},
    {IfrOp::kToString, ToString},
    {IfrOp::kToBoolean, ToBoolean},
    {IfrOp::kMid, Mid},
    {IfrOp::kFind, Find},
    {IfrOp::kToken, Token},
    {IfrOp::kLength, Length},
    {IfrOp::kSpan, Span},
    {IfrOp::kCatenate, Catenate},
};

}  // namespace

TextOperator FindTextOperator(IfrOp op) {
  const Row* row = std::ranges::find(kOperators, op, &Row::op);
  return row != std::end(kOperators) ? row->apply : nullptr;
}

}  // namespace foyer
