#include "engine/forms/expressions/question_expressions.h"

#include "engine/forms/controls.h"
#include "engine/forms/expressions/evaluator.h"

namespace foyer {
namespace {

using Value = ExpressionValue;

// Unlike a condition, such an expression is one opcode with its scope, and it does not fail: an opcode that
// is unknown or goes wrong pushes nothing.
class QuestionExpression {
 public:
  explicit QuestionExpression(const SetupControlRecord& control) : control_(control) {}

  // Fails when the result is undefined.
  Result<Value> Evaluate(Opcode first) {
    for (Opcode opcode = first; opcode != first.AfterScope();) {
      if (opcode.Is(IfrOp::kUndefined)) return Status::kNotFound;
      if (Result<Value> value = Apply(opcode)) stack_.Push(*std::move(value));
      opcode = opcode.Is(IfrOp::kMap) ? opcode.AfterScope() : opcode.next();
    }
    return Defined(TRY(stack_.Pop()));
  }

 private:
  static Result<Value> Defined(Value value) {
    if (value.type == uefi::IfrType::kUndefined) return Status::kNotFound;
    return value;
  }

  Result<Value> Apply(Opcode opcode) {
    switch (opcode.op()) {
      case IfrOp::kMap:
        return Map(opcode);
      case IfrOp::kGet:
        return Get(opcode.As<uefi::IfrGetSet>());
      case IfrOp::kSet:
        return Set(opcode.As<uefi::IfrGetSet>());
      case IfrOp::kConditional:
        return Conditional();
      case IfrOp::kThis:
        return GetQuestionValue(control_.question_id, control_.page);
      default:
        return ApplyQuestionOperator(opcode);
    }
  }

  Result<Value> ApplyQuestionOperator(Opcode opcode) {
    if (std::optional<Value> constant = Value::ConstantOf(opcode)) return *std::move(constant);
    if (IsBinaryArithmetic(opcode.op())) return ApplyBinaryArithmetic(opcode.op(), stack_);
    if (!IsComparison(opcode.op())) return Status::kUnsupported;
    return Value{uefi::IfrType::kUint8, TRY(ApplyComparison(opcode.op(), stack_))};
  }

  Result<Value> Conditional() {
    Value when_true = TRY(stack_.Pop());
    Value when_false = TRY(stack_.Pop());
    return std::move(uint8_t(TRY(stack_.Pop()).number) ? when_true : when_false);
  }

  // The scope holds pairs of a key and its result. Without a match the last key is the result.
  Result<Value> Map(Opcode map) {
    const Value undefined{uefi::IfrType::kUndefined};
    const Value wanted = TRY(stack_.Pop());
    Value key = undefined;
    for (Opcode pair = map.next(); pair.parent() == map && !pair.Is(IfrOp::kEnd);
         pair = pair.AfterScope().AfterScope()) {
      key = ApplyQuestionOperator(pair).value_or(undefined);
      if (CompareExpressionValues(key, wanted).value_or(1) != 0) continue;
      return ApplyQuestionOperator(pair.AfterScope()).value_or(undefined);
    }
    return key;
  }

  static size_t Width(uefi::IfrGetSet place) { return std::min(IfrTypeWidth(place.type), sizeof(uint64_t)); }

  Result<Value> Get(uefi::IfrGetSet place) const {
    const VariableIndex variable = FindVariableByVarstoreId(place.varstore, control_).value_or(kNoVariable);
    uint64_t number = 0;
    TRY(VarCacheRead(variable, place.varstore_info, AsWritableBytes(number).first(Width(place))));
    return Value::Number(number);
  }

  Result<Value> Set(uefi::IfrGetSet place) {
    Value value = TRY(Defined(TRY(stack_.Pop())));
    const std::optional<VariableIndex> variable = FindVariableByVarstoreId(place.varstore, control_);
    if (!variable) return Status::kNotFound;
    TRY(VarCacheWrite(*variable, place.varstore_info, AsBytes(value.number).first(Width(place))));
    return value;
  }

  const SetupControlRecord& control_;
  ValueStack stack_;
};

}  // namespace

void RunQuestionExpressions(const SetupControlRecord& control) {
  for (const Opcode opcode : control.opcode.scope()) {
    const bool is_default_value = opcode.Is(IfrOp::kValue) && opcode.parent().Is(IfrOp::kDefault);
    if (!opcode.Is(IfrOp::kRead, IfrOp::kWrite) && !is_default_value) continue;
    const Result<Value> value = QuestionExpression(control).Evaluate(opcode.next());
    if (value && opcode.Is(IfrOp::kRead)) IgnoreStatus(WriteControlNumber(control, value->number));
  }
}

}  // namespace foyer
