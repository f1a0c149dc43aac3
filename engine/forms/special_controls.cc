#include "engine/forms/special_controls.h"

#include "engine/data/setup_database.h"
#include "engine/forms/controls.h"
#include "engine/forms/expressions/conditions.h"

namespace foyer {
namespace {

// The comparison that a condition's expression begins with.
Opcode LeadingTest(Opcode condition) {
  if (!condition.Is(IfrOp::kSuppressIf, IfrOp::kGrayOutIf)) return {};
  Opcode test = condition.next();
  if (test.Is(IfrOp::kNot)) test = test.next();
  return test.Is(IfrOp::kEqIdVal, IfrOp::kEqIdValList) ? test : Opcode();
}

std::optional<VariableIndex> TestedVariable(const SetupControlRecord& control, Opcode test) {
  if (!test) return std::nullopt;
  const SharedControl question = FindQuestion(control.page, test.As<uefi::IfrEqIdVal>().question);
  if (!question || question->variable == kNoVariable) return std::nullopt;
  return question->variable;
}

uint16_t FirstComparedValue(const SetupControlRecord& control, Opcode test) {
  if (control.instance && control.instance->test == test) return control.instance->number;
  if (test.Is(IfrOp::kEqIdVal)) return test.As<uefi::IfrEqIdVal>().value;
  return test.As<uint16_t>(sizeof(uefi::IfrEqIdValList));
}

bool EndsExpression(Opcode opcode) {
  return IsQuestion(opcode) || IsVisibilityCondition(opcode) || opcode.Is(IfrOp::kText, IfrOp::kSubtitle);
}

}  // namespace

std::optional<SpecialCondition> FindConditionQuestion(const SetupControlRecord& control) {
  const std::vector<SpecialActionRecord>& actions = SetupDatabase().special_actions;
  for (const Opcode condition : EnclosingConditions(control)) {
    const Opcode test = LeadingTest(condition);
    const std::optional<VariableIndex> variable = TestedVariable(control, test);
    if (!variable) continue;
    const auto action =
        std::ranges::find(actions, GetVariableRecord(*variable)->guid, &SpecialActionRecord::guid);
    if (action != actions.end()) {
      return SpecialCondition{&*action, *variable, test, FirstComparedValue(control, test)};
    }
  }
  return std::nullopt;
}

VariableIndex FindConditionVariable(const SetupControlRecord& control) {
  return TestedVariable(control, LeadingTest(control.condition)).value_or(VariableIndex::kSetup);
}

SetupControlRecord MakeControlInstance(const SetupControlRecord& control, uint16_t number) {
  SetupControlRecord copy = control;
  if (const auto special = FindConditionQuestion(control)) copy.instance = {special->test, number};
  return copy;
}

std::optional<uint16_t> GetEnclosingSuppressIfValue(const SetupControlRecord& control) {
  if (!control.condition.Is(IfrOp::kSuppressIf)) return std::nullopt;
  Opcode innermost = control.opcode.parent();
  while (innermost && !innermost.Is(IfrOp::kSuppressIf)) innermost = innermost.parent();
  for (const Opcode opcode : innermost.scope()) {
    if (opcode.Is(IfrOp::kEqIdVal)) return FirstComparedValue(control, opcode);
    if (EndsExpression(opcode)) break;
  }
  return std::nullopt;
}

}  // namespace foyer
