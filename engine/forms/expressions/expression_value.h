// The values that IFR expressions compute, and the operations on them that need no context.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/forms/ifr/forms_package.h"

namespace foyer {

// A string carries its text, so that computing one adds nothing to the HII database.
struct ExpressionValue {
  static ExpressionValue Number(uint64_t number) { return {uefi::IfrType::kUint64, number}; }
  static ExpressionValue Boolean(bool truth) { return {uefi::IfrType::kBoolean, truth}; }
  static ExpressionValue Text(std::u16string text);
  static ExpressionValue StringOf(uefi::HiiHandle package, uefi::StringId id);
  // Of an opcode with a constant, else nothing.
  static std::optional<ExpressionValue> ConstantOf(Opcode opcode);

  bool IsInteger() const { return type <= uefi::IfrType::kUint64; }
  bool IsBoolean() const { return type == uefi::IfrType::kBoolean; }
  bool IsString() const { return type == uefi::IfrType::kString; }
  bool IsArithmetic() const { return type <= uefi::IfrType::kDate; }
  // Whether a condition with this result holds.
  bool Holds() const { return (IsInteger() || IsBoolean()) && number != 0; }

  uefi::IfrType type = uefi::IfrType::kOther;
  uint64_t number = 0;                 // For a string its id, or kNoString when it was computed.
  std::optional<std::u16string> text;  // Absent for a string id that the package lacks.
};

// Popping an empty stack is kAccessDenied. The typed pops give `wrong_type` for a value of another type.
class ValueStack {
 public:
  size_t size() const { return values_.size(); }
  void Push(ExpressionValue value) { values_.push_back(std::move(value)); }

  Result<ExpressionValue> Pop();
  Result<bool> PopBoolean();
  Result<uint64_t> PopInteger(Status wrong_type);
  Result<uint64_t> PopArithmetic();
  // A string without a text is kNotFound.
  Result<std::u16string> PopText();

 private:
  std::vector<ExpressionValue> values_;
};

// Negative, 0 or positive. Numbers compare as signed, and a string only with a string.
Result<int> CompareExpressionValues(const ExpressionValue& left, const ExpressionValue& right);

// Each takes its operands from the stack.
bool IsComparison(IfrOp op);
Result<bool> ApplyComparison(IfrOp op, ValueStack& stack);
bool IsBinaryArithmetic(IfrOp op);
Result<ExpressionValue> ApplyBinaryArithmetic(IfrOp op, ValueStack& stack);

}  // namespace foyer
