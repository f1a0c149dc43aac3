#include "frontend/bridge/control_values.h"

#include "engine/forms/browser/varstore_access.h"
#include "engine/forms/controls.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/forms/hii_strings.h"

namespace foyer {
namespace {

ValueType NumericValueType(const SetupControlRecord& control) {
  const bool is_signed = ControlDisplayFormat(control) == ValueDisplayFormat::kSignedDecimal;
  switch (IfrGetQuestionWidth(control.opcode)) {
    case sizeof(uint8_t):
      return is_signed ? ValueType::kInt8 : ValueType::kUint8;
    case sizeof(uint16_t):
      return is_signed ? ValueType::kInt16 : ValueType::kUint16;
    case sizeof(uint32_t):
      return is_signed ? ValueType::kInt32 : ValueType::kUint32;
    default:
      return is_signed ? ValueType::kInt64 : ValueType::kUint64;
  }
}

Value OneOfValue(const SetupControlRecord& control) {
  if (EvaluateControlConditions(control) == ConditionResult::kSuppressed) return {};
  const std::optional<size_t> index = CurrentOptionIndex(control, GetControlOptionList(control));
  return index ? Value(*index) : Value();
}

template <class T>
Value ValueOrNothing(const Result<T>& result) {
  return result ? Value(*result) : Value();
}

}  // namespace

WidgetState ComputeConditionState(const SetupControlRecord& control) {
  switch (EvaluateControlConditions(control)) {
    case ConditionResult::kSuppressed:
      return WidgetState::kHidden;
    case ConditionResult::kGrayedOut:
      return WidgetState::kDisabled;
    case ConditionResult::kNone:
      return control.flags.read_only ? WidgetState::kDisabled : WidgetState::kNormal;
    default:
      return WidgetState::kNormal;
  }
}

ValueDisplayFormat ControlDisplayFormat(const SetupControlRecord& control) {
  if (!control.opcode.Is(IfrOp::kNumeric)) return ValueDisplayFormat::kUnsignedDecimal;
  switch (control.opcode.As<uefi::IfrNumeric>().flags & uefi::IfrNumeric::kDisplayMask) {
    case uefi::IfrNumeric::kDisplaySigned:
      return ValueDisplayFormat::kSignedDecimal;
    case uefi::IfrNumeric::kDisplayHex:
      return ValueDisplayFormat::kHexadecimal;
    default:
      return ValueDisplayFormat::kUnsignedDecimal;
  }
}

ValueType ControlValueType(const SetupControlRecord& control) {
  switch (control.kind) {
    case ControlKind::kText:
    case ControlKind::kString:
      return ValueType::kText;
    case ControlKind::kDate:
      return ValueType::kDate;
    case ControlKind::kTime:
      return ValueType::kTime;
    case ControlKind::kOneOf:
      return ValueType::kOption;
    case ControlKind::kCheckbox:
      return ValueType::kBoolean;
    case ControlKind::kNumeric:
      return NumericValueType(control);
    default:
      return ValueType::kNone;
  }
}

Value GetItemValue(const SetupControlRecord& control) {
  switch (control.kind) {
    case ControlKind::kText:
      return ControlText(control, control.opcode.As<uefi::IfrText>().second_text);
    case ControlKind::kDate:
    case ControlKind::kTime:
      return ValueOrNothing(GetDateTimeValue(control));
    case ControlKind::kOneOf:
      return OneOfValue(control);
    case ControlKind::kCheckbox:
    case ControlKind::kNumeric:
      return ValueOrNothing(ReadControlNumber(control));
    case ControlKind::kString:
      return ValueOrNothing(ReadControlText(control));
    default:
      return {};
  }
}

BoundData BuildBoundData(const SetupControlRecord& control) {
  const uint64_t minimum = IfrGetMinimum(control.opcode);
  const uint64_t maximum = IfrGetMaximum(control.opcode);
  switch (control.kind) {
    case ControlKind::kOneOf: {
      const OptionList list = GetControlOptionList(control);
      BoundOptions bound;
      for (const ControlOption& option : list.options)
        bound.texts.push_back(GetHiiString(list.package, option.text));
      return bound;
    }
    case ControlKind::kNumeric:
      return NumericRange{minimum, maximum, IfrGetStep(control.opcode), ControlDisplayFormat(control)};
    case ControlKind::kPassword:
    case ControlKind::kString:
      return LengthRange{static_cast<uint16_t>(minimum), static_cast<uint16_t>(maximum)};
    default:
      return {};
  }
}

}  // namespace foyer
