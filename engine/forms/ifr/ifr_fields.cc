#include "engine/forms/ifr/ifr_fields.h"

namespace foyer {
namespace {

// In the order in which they follow the opcode's fixed part.
enum class Limit { kMinimum, kMaximum, kStep };

uint64_t NumericLimit(Opcode numeric, Limit limit) {
  if (!numeric.Is(IfrOp::kNumeric)) return 0;
  const size_t width = numeric.As<uefi::IfrNumeric>().width();
  return numeric.NumberAt(sizeof(uefi::IfrNumeric) + width * std::to_underlying(limit), width);
}

}  // namespace

bool HasQuestionId(Opcode opcode) {
  using enum IfrOp;
  return opcode.Is(kOneOf, kCheckbox, kNumeric, kPassword, kAction, kRef, kDate, kTime, kString,
                   kOrderedList);
}

bool IsQuestion(Opcode opcode) { return HasQuestionId(opcode) || opcode.Is(IfrOp::kResetButton); }

bool IsVisibilityCondition(Opcode opcode) {
  return opcode.Is(IfrOp::kSuppressIf, IfrOp::kGrayOutIf, IfrOp::kDisableIf);
}

bool IsCheck(Opcode opcode) { return opcode.Is(IfrOp::kInconsistentIf, IfrOp::kNoSubmitIf); }

uefi::StringId IfrGetPromptToken(Opcode question) {
  return IsQuestion(question) ? question.As<uefi::IfrStatement>().prompt : 0;
}

uefi::StringId IfrGetHelpToken(Opcode opcode) {
  return IsQuestion(opcode) || opcode.Is(IfrOp::kText) ? opcode.As<uefi::IfrStatement>().help : 0;
}

uefi::StringId IfrGetTitleToken(Opcode opcode) {
  if (opcode.Is(IfrOp::kForm)) return opcode.As<uefi::IfrForm>().title;
  if (opcode.Is(IfrOp::kSubtitle)) return opcode.As<uefi::IfrStatement>().prompt;
  if (opcode.Is(IfrOp::kFormSet)) return opcode.As<uefi::IfrFormSet>().title;
  return 0;
}

uint64_t IfrGetMinimum(Opcode question) {
  if (question.Is(IfrOp::kPassword)) return question.As<uefi::IfrPassword>().min_size;
  if (question.Is(IfrOp::kString)) return question.As<uefi::IfrString>().min_size;
  return NumericLimit(question, Limit::kMinimum);
}

uint64_t IfrGetMaximum(Opcode question) {
  if (question.Is(IfrOp::kPassword)) return question.As<uefi::IfrPassword>().max_size;
  if (question.Is(IfrOp::kString)) return question.As<uefi::IfrString>().max_size;
  return NumericLimit(question, Limit::kMaximum);
}

uint64_t IfrGetStep(Opcode numeric) { return NumericLimit(numeric, Limit::kStep); }

size_t IfrGetQuestionWidth(Opcode question) {
  switch (question.op()) {
    case IfrOp::kOneOf:
    case IfrOp::kNumeric:
      return question.As<uefi::IfrNumeric>().width();
    case IfrOp::kCheckbox:
      return 1;
    case IfrOp::kPassword:
    case IfrOp::kString:
      return IfrGetMaximum(question) * sizeof(char16_t);
    case IfrOp::kDate:
      return sizeof(uefi::HiiDate);
    case IfrOp::kTime:
      return sizeof(uefi::HiiTime);
    default:
      return 0;
  }
}

size_t IfrTypeWidth(uefi::IfrType type) {
  switch (type) {
    case uefi::IfrType::kUint8:
    case uefi::IfrType::kBoolean:
      return sizeof(uint8_t);
    case uefi::IfrType::kUint16:
    case uefi::IfrType::kString:
      return sizeof(uint16_t);
    case uefi::IfrType::kUint32:
      return sizeof(uint32_t);
    case uefi::IfrType::kUint64:
      return sizeof(uint64_t);
    case uefi::IfrType::kTime:
      return sizeof(uefi::HiiTime);
    case uefi::IfrType::kDate:
      return sizeof(uefi::HiiDate);
    case uefi::IfrType::kRef:
      return sizeof(uefi::HiiRef);
    default:
      return 0;
  }
}

std::optional<uefi::IfrType> IfrConstantType(Opcode opcode) {
  if (!opcode.Is(IfrOp::kUint8, IfrOp::kUint16, IfrOp::kUint32, IfrOp::kUint64)) return std::nullopt;
  // The opcodes are numbered in the same order as the types.
  return uefi::IfrType(std::to_underlying(opcode.op()) - std::to_underlying(IfrOp::kUint8));
}

bool IsKeptInClock(Opcode question) {
  return question.Is(IfrOp::kDate, IfrOp::kTime) &&
         (question.As<uefi::IfrDateTime>().flags & uefi::IfrDateTime::kStorageMask) != 0;
}

}  // namespace foyer
