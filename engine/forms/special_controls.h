// Special controls: those whose condition tests a variable that the database lists with a special action.
#pragma once

#include "engine/data/setup_tables.h"
#include "platform/setup/special_actions.h"

namespace foyer {

struct SpecialCondition {
  const SpecialActionRecord* action;
  VariableIndex variable;  // Of the question that is tested.
  Opcode test;             // The comparison.
  uint16_t parameter;      // What it compares with; in an instance, the instance's number.
};

// Nothing for an ordinary control.
std::optional<SpecialCondition> FindConditionQuestion(const SetupControlRecord& control);

// The variable of the question that the control's outermost condition begins by testing; else variable 0.
VariableIndex FindConditionVariable(const SetupControlRecord& control);

// A copy of a special control whose condition compares with `number`.
SetupControlRecord MakeControlInstance(const SetupControlRecord& control, uint16_t number);

// The value that the innermost suppress-if around the control compares with.
std::optional<uint16_t> GetEnclosingSuppressIfValue(const SetupControlRecord& control);

// An interactive action under a suppress-if with this value has its prompt refreshed on every tick.
inline constexpr uint16_t kLivePromptValue = 11;

}  // namespace foyer
