#include "engine/forms/expressions/evaluator.h"

#include <map>

#include "engine/forms/controls.h"
#include "engine/forms/expressions/text_operators.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/page_lookup.h"
#include "platform/support/scoped_value.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

using Value = ExpressionValue;

constexpr uint16_t kUefiVersion = 0x0231;
// Rules that use rules recurse, and the stack is small.
constexpr int kMaxRuleDepth = 16;

Result<uint16_t> PopId(ValueStack& stack) {
  const uint64_t id = TRY(stack.PopInteger(Status::kNotFound));
  if (id > UINT16_MAX) return Status::kNotFound;
  return uint16_t(id);
}

Result<Value> Equal(const Value& left, const Value& right) {
  return Value::Boolean(TRY(CompareExpressionValues(left, right)) == 0);
}

Result<Value> Logic(IfrOp op, ValueStack& stack) {
  const bool right = TRY(stack.PopBoolean());
  if (op == IfrOp::kNot) return Value::Boolean(!right);
  const bool left = TRY(stack.PopBoolean());
  return Value::Boolean(op == IfrOp::kAnd ? left && right : left || right);
}

Result<Value> Conditional(ValueStack& stack) {
  Value when_true = TRY(stack.Pop());
  Value when_false = TRY(stack.Pop());
  return std::move(TRY(stack.PopBoolean()) ? when_true : when_false);
}

Result<Value> Duplicate(ValueStack& stack) {
  Value value = TRY(stack.Pop());
  stack.Push(value);
  return value;
}

Result<Value> StoredString(const SetupControlRecord& question) {
  Bytes stored(IfrGetQuestionWidth(question.opcode));
  TRY(ReadControlValue(question, stored));
  std::u16string text = TextIn(stored);
  if (text.empty()) return Status::kNotStarted;
  return Value::Text(std::move(text));
}

// One evaluation, with the rules that it uses.
class Evaluator {
 public:
  Evaluator(const SetupControlRecord& control, bool is_check) : control_(control), is_check_(is_check) {}

  Result<Value> Run(Opcode first) {
    ValueStack stack;
    for (Opcode opcode = first;; opcode = opcode.next()) {
      std::optional<Result<Value>> result = Apply(opcode, stack);
      if (!result) break;
      stack.Push(TRY(*std::move(result)));
    }
    if (stack.size() > 1) return Status::kInvalidParameter;
    return stack.Pop();
  }

 private:
  // Nothing for an opcode that is no operator.
  std::optional<Result<Value>> Apply(Opcode opcode, ValueStack& stack) {
    const IfrOp op = opcode.op();
    if (std::optional<Value> constant = Constant(opcode)) return *std::move(constant);
    if (const TextOperator apply = FindTextOperator(op)) return apply(opcode, stack);
    if (IsBinaryArithmetic(op)) return ApplyBinaryArithmetic(op, stack);
    if (IsComparison(op)) return Compare(op, stack);
    switch (op) {
      case IfrOp::kAnd:
      case IfrOp::kOr:
      case IfrOp::kNot:
        return Logic(op, stack);
      case IfrOp::kBitwiseNot:
        return Complement(stack);
      case IfrOp::kConditional:
        return Conditional(stack);
      case IfrOp::kDup:
        return Duplicate(stack);
      case IfrOp::kEqIdVal:
        return EqualsValue(opcode);
      case IfrOp::kEqIdId:
        return EqualsQuestion(opcode.As<uefi::IfrEqIdId>());
      case IfrOp::kEqIdValList:
        return IsInList(opcode);
      case IfrOp::kThis:
        return Question(control_.question_id);
      case IfrOp::kQuestionRef1:
        return Question(opcode.As<uefi::IfrQuestionRef1>().question);
      case IfrOp::kQuestionRef2:
        return PoppedQuestion({}, stack);
      case IfrOp::kQuestionRef3:
        return PoppedQuestion(opcode.As<uefi::IfrQuestionRef3>(), stack);
      case IfrOp::kStringRef2:
        return PoppedString(stack);
      case IfrOp::kRuleRef:
        return Rule(opcode);
      default:
        return std::nullopt;
    }
  }

  std::optional<Value> Constant(Opcode opcode) const {
    switch (opcode.op()) {
      case IfrOp::kTrue:
      case IfrOp::kFalse:
        return Value::Boolean(opcode.Is(IfrOp::kTrue));
      case IfrOp::kZero:
      case IfrOp::kOne:
        return Value{uefi::IfrType::kUint8, opcode.Is(IfrOp::kOne)};
      case IfrOp::kOnes:
        return Value::Number(UINT64_MAX);
      case IfrOp::kVersion:
        return Value{uefi::IfrType::kUint16, kUefiVersion};
      case IfrOp::kUndefined:
        return Value{};
      case IfrOp::kStringRef1:
        return Value::StringOf(control_.hii_handle, opcode.As<uefi::IfrStringRef1>().string);
      default:
        return Value::ConstantOf(opcode);
    }
  }

  static Result<Value> Compare(IfrOp op, ValueStack& stack) {
    return Value::Boolean(TRY(ApplyComparison(op, stack)));
  }

  static Result<Value> Complement(ValueStack& stack) { return Value::Number(~TRY(stack.PopArithmetic())); }

  // Only a string's own checks see it as a text.
  Result<Value> Question(uefi::QuestionId id) const {
    if (is_check_ && id == control_.question_id) {
      const SharedControl own = FindQuestion(control_.page, id);
      if (own && own->opcode.Is(IfrOp::kString)) return StoredString(*own);
    }
    return GetQuestionValue(id, control_.page);
  }

  uint16_t FirstValue(Opcode test, uint16_t written) const {
    return control_.instance && control_.instance->test == test ? control_.instance->number : written;
  }

  Result<Value> EqualsValue(Opcode opcode) const {
    const auto test = opcode.As<uefi::IfrEqIdVal>();
    return Equal(TRY(Question(test.question)), Value::Number(FirstValue(opcode, test.value)));
  }

  Result<Value> EqualsQuestion(uefi::IfrEqIdId test) const {
    const Value first = TRY(Question(test.first));
    return Equal(first, TRY(Question(test.second)));
  }

  Result<Value> IsInList(Opcode opcode) const {
    const auto test = opcode.As<uefi::IfrEqIdValList>();
    const uint16_t value = TRY(Question(test.question)).number;
    std::vector<uint16_t> list = ReadArray<uint16_t>(opcode.BytesFrom(sizeof test));
    list.resize(std::min<size_t>(list.size(), test.count));
    if (!list.empty()) list.front() = FirstValue(opcode, list.front());
    return Value::Boolean(std::ranges::contains(list, value));
  }

  Result<Value> PoppedQuestion(uefi::IfrQuestionRef3 place, ValueStack& stack) const {
    const uefi::QuestionId id = TRY(PopId(stack));
    if (place.formset != Guid{}) return GetQuestionValue(id, TRY(FindFormsetPageByGuid(place.formset)));
    if (place.device_path == 0) return Question(id);
    const std::vector<PageIndex> drivers =
        FindDriversByPathText(HiiText(control_.hii_handle, place.device_path));
    if (drivers.size() > 1) return Status::kAborted;
    return drivers.empty() ? Question(id) : GetQuestionValue(id, drivers.front());
  }

  Result<Value> PoppedString(ValueStack& stack) const {
    Value value = Value::StringOf(control_.hii_handle, TRY(PopId(stack)));
    return value.text ? std::move(value) : Value::Text(u"");
  }

  // Each rule runs once. Until it has ended its result is an error, which stops a rule that uses itself.
  Result<Value> Rule(Opcode reference) {
    const uint8_t id = reference.As<uefi::IfrRule>().id;
    const auto [entry, is_new] = rules_.try_emplace(id, Status::kInvalidParameter);
    if (is_new) {
      const Opcode rule = reference.package()->FindRule(id);
      if (!rule) return Status::kNotFound;
      if (rule_depth_ == kMaxRuleDepth) return Status::kOutOfResources;
      const ScopedValue deeper(rule_depth_, rule_depth_ + 1);
      entry->second = Run(rule.next());
    }
    return entry->second;
  }

  const SetupControlRecord& control_;
  const bool is_check_;
  std::map<uint8_t, Result<Value>> rules_;
  int rule_depth_ = 0;
};

}  // namespace

Result<ExpressionValue> EvaluateExpression(const SetupControlRecord& control, Opcode owner) {
  if (!IsVisibilityCondition(owner) && !IsCheck(owner) && !owner.Is(IfrOp::kValue)) return Value{};
  return Evaluator(control, IsCheck(owner)).Run(owner.next());
}

Result<ExpressionValue> GetQuestionValue(uefi::QuestionId question, PageIndex page) {
  const SharedControl control = FindQuestion(page, question);
  if (!control) return Status::kNotFound;
  return Value::Number(TRY(ReadControlNumber(*control)));
}

}  // namespace foyer
