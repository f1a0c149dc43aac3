#include "engine/forms/expressions/conditions.h"

#include "engine/forms/controls.h"
#include "engine/forms/expressions/evaluator.h"
#include "engine/forms/expressions/question_expressions.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/post_state.h"
#include "platform/protocols/post_manager.h"
#include "platform/support/protocol.h"
#include "strings/forms.h"

namespace foyer {
namespace {

// The access bits of a control.
enum class UserAccess { kByConditions, kShown, kGrayedOut, kHidden };

bool Holds(const SetupControlRecord& control, Opcode condition) {
  const Result<ExpressionValue> value = EvaluateExpression(control, condition);
  return value && value->Holds();
}

// Those around `inner` and inside `limit`, outermost first.
std::vector<Opcode> ConditionsAround(Opcode inner, Opcode limit = {}) {
  std::vector<Opcode> conditions;
  for (Opcode scope = inner.parent(); scope && scope != limit; scope = scope.parent()) {
    if (IsVisibilityCondition(scope)) conditions.push_back(scope);
  }
  std::ranges::reverse(conditions);
  return conditions;
}

// Hiding wins over graying out, however the scopes nest.
ConditionResult Combine(const SetupControlRecord& control, const std::vector<Opcode>& conditions) {
  ConditionResult result = ConditionResult::kNone;
  for (const Opcode condition : conditions) {
    if (!Holds(control, condition)) continue;
    if (!condition.Is(IfrOp::kGrayOutIf)) return ConditionResult::kSuppressed;
    result = ConditionResult::kGrayedOut;
  }
  return result;
}

ConditionResult ByAccessLevel(UserAccess access) {
  if (SystemAccessLevel != AccessLevel::kUser || access == UserAccess::kShown) return ConditionResult::kNone;
  return access == UserAccess::kGrayedOut ? ConditionResult::kGrayedOut : ConditionResult::kSuppressed;
}

// Shows the box of the first check that gives `failure`. Taken by value: the box runs other drivers' code,
// which may rebuild the page's controls while the loop still walks them.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point.
bool ReportFirstFailure(std::vector<SharedControl> controls, ConditionResult failure, StringId title) {
  auto* post_manager = LocateProtocol<PostManagerProtocol>();
  if (!post_manager) return false;
  for (const SharedControl& check : controls) {
    if (!IsCheck(check->condition) || EvaluateControlConditions(*check) != failure) continue;
    const std::u16string message = HiiText(check->hii_handle, check->condition.As<uefi::IfrCheck>().error);
    uint8_t button;
    IgnoreStatus(post_manager->ShowMessageBox(EngineText(title).c_str(), message.c_str(), MessageBoxType::kOk,
                                              &button));
    return true;
  }
  return false;
}

}  // namespace

std::vector<Opcode> EnclosingConditions(const SetupControlRecord& control) {
  return control.condition ? ConditionsAround(control.opcode) : std::vector<Opcode>();
}

ConditionResult EvaluateControlConditions(const SetupControlRecord& control) {
  if (control.flags.has_map_read_or_write) RunQuestionExpressions(control);
  if (const auto access = UserAccess(control.flags.access); access != UserAccess::kByConditions) {
    return ByAccessLevel(access);
  }
  if (control.opcode || !IsCheck(control.condition)) return Combine(control, EnclosingConditions(control));
  if (!Holds(control, control.condition)) return ConditionResult::kNone;
  return control.condition.Is(IfrOp::kNoSubmitIf) ? ConditionResult::kNoSubmit
                                                  : ConditionResult::kInconsistent;
}

ConditionResult EvaluateOptionCondition(const SetupControlRecord& control, Opcode option) {
  return Combine(control, ConditionsAround(option, control.opcode));
}

bool CheckInconsistentIf(const SetupPageRecord& page) {
  return ReportFirstFailure(page.controls, ConditionResult::kInconsistent, str::kInconsistencyError);
}

bool CheckNoSubmitIf() {
  return ReportFirstFailure(AllControls(), ConditionResult::kNoSubmit, str::kSubmitError);
}

Result<Bytes> EvaluateDefaultValueExpression(const SetupControlRecord& control) {
  const Opcode owner = control.opcode.FindInScope(IfrOp::kValue);
  if (!owner.parent().Is(IfrOp::kDefault)) return Status::kNotFound;
  const ExpressionValue value = TRY(EvaluateExpression(control, owner));
  const size_t width = GetControlValueWidth(control);
  if (value.text) return StoredText(*value.text, width);
  if (!value.IsArithmetic()) return Status::kUnsupported;
  Bytes stored(std::from_range, AsBytes(value.number));
  stored.resize(width);
  return stored;
}

}  // namespace foyer
