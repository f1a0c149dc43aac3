#include "engine/forms/expressions/expression_value.h"

#include "engine/forms/hii_strings.h"
#include "engine/forms/ifr/ifr_fields.h"

namespace foyer {

ExpressionValue ExpressionValue::Text(std::u16string text) {
  return {uefi::IfrType::kString, kNoString, std::move(text)};
}

ExpressionValue ExpressionValue::StringOf(HiiHandle package, StringId id) {
  return {uefi::IfrType::kString, id, GetHiiString(package, id)};
}

std::optional<ExpressionValue> ExpressionValue::ConstantOf(Opcode opcode) {
  const std::optional<uefi::IfrType> type = IfrConstantType(opcode);
  if (!type) return std::nullopt;
  return ExpressionValue{*type, opcode.NumberAt(sizeof(uefi::IfrHeader), IfrTypeWidth(*type))};
}

Result<ExpressionValue> ValueStack::Pop() {
  if (values_.empty()) return Status::kAccessDenied;
  ExpressionValue top = std::move(values_.back());
  values_.pop_back();
  return top;
}

Result<bool> ValueStack::PopBoolean() {
  const ExpressionValue value = TRY(Pop());
  if (!value.IsBoolean()) return Status::kInvalidParameter;
  return value.number != 0;
}

Result<uint64_t> ValueStack::PopInteger(Status wrong_type) {
  const ExpressionValue value = TRY(Pop());
  if (!value.IsInteger()) return wrong_type;
  return value.number;
}

Result<uint64_t> ValueStack::PopArithmetic() {
  const ExpressionValue value = TRY(Pop());
  if (!value.IsArithmetic()) return Status::kInvalidParameter;
  return value.number;
}

Result<std::u16string> ValueStack::PopText() {
  ExpressionValue value = TRY(Pop());
  if (!value.IsString()) return Status::kUnsupported;
  if (!value.text) return Status::kNotFound;
  return *std::move(value.text);
}

Result<int> CompareExpressionValues(const ExpressionValue& left, const ExpressionValue& right) {
  if (left.IsArithmetic() && right.IsArithmetic()) {
    const int64_t a = left.number;
    const int64_t b = right.number;
    return (a > b) - (a < b);
  }
  if (!left.IsString() || !right.IsString() || left.number == 0 || right.number == 0) {
    return Status::kInvalidParameter;
  }
  if (left.number == right.number && left.number != kNoString) return 0;
  if (!left.text || !right.text) return Status::kInvalidParameter;
  return left.text->compare(*right.text);
}

bool IsComparison(IfrOp op) { return op >= IfrOp::kEqual && op <= IfrOp::kLessEqual; }

Result<bool> ApplyComparison(IfrOp op, ValueStack& stack) {
  const ExpressionValue right = TRY(stack.Pop());
  if (!right.IsInteger() && !right.IsBoolean() && !right.IsString()) return Status::kInvalidParameter;
  const ExpressionValue left = TRY(stack.Pop());
  const int order = TRY(CompareExpressionValues(left, right));
  switch (op) {
    case IfrOp::kEqual:
      return order == 0;
    case IfrOp::kNotEqual:
      return order != 0;
    case IfrOp::kGreaterThan:
      return order > 0;
    case IfrOp::kGreaterEqual:
      return order >= 0;
    case IfrOp::kLessThan:
      return order < 0;
    default:
      return order <= 0;
  }
}

bool IsBinaryArithmetic(IfrOp op) {
  return op >= IfrOp::kBitwiseAnd && op <= IfrOp::kModulo && op != IfrOp::kBitwiseNot;
}

Result<ExpressionValue> ApplyBinaryArithmetic(IfrOp op, ValueStack& stack) {
  constexpr uint64_t kShiftMask = 63;
  const uint64_t right = TRY(stack.PopArithmetic());
  const uint64_t left = TRY(stack.PopArithmetic());
  const uint32_t factor = right;
  switch (op) {
    case IfrOp::kBitwiseAnd:
      return ExpressionValue::Number(left & right);
    case IfrOp::kBitwiseOr:
      return ExpressionValue::Number(left | right);
    case IfrOp::kShiftLeft:
      return ExpressionValue::Number(left << (right & kShiftMask));
    case IfrOp::kShiftRight:
      return ExpressionValue::Number(left >> (right & kShiftMask));
    case IfrOp::kAdd:
      return ExpressionValue::Number(left + right);
    case IfrOp::kSubtract:
      return ExpressionValue::Number(left - right);
    case IfrOp::kMultiply:
      return ExpressionValue::Number(left * factor);
    default:
      if (factor == 0) return Status::kInvalidParameter;
      return ExpressionValue::Number(op == IfrOp::kDivide ? left / factor : left % factor);
  }
}

}  // namespace foyer
