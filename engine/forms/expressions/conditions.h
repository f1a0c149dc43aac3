// What the conditions around a control say now.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

enum class ConditionResult : uint8_t {
  kNone = 0,
  kSuppressed = 1,
  kGrayedOut = 3,
  kInconsistent = 4,
  kNoSubmit = 5,
};

// The suppress-if, gray-out-if and disable-if scopes around the control, outermost first.
std::vector<Opcode> EnclosingConditions(const SetupControlRecord& control);

// Also runs the question's read and write expressions. A control with access bits ignores its conditions and
// goes by the access level. An expression that fails counts as false.
ConditionResult EvaluateControlConditions(const SetupControlRecord& control);

// For one of the control's options: the conditions between the question and the option.
ConditionResult EvaluateOptionCondition(const SetupControlRecord& control, Opcode option);

// True when a check holds; its error box has then been shown.
bool CheckInconsistentIf(const SetupPageRecord& page);
bool CheckNoSubmitIf();

// The value of the control's default expression, in the form and width in which it is stored.
Result<Bytes> EvaluateDefaultValueExpression(const SetupControlRecord& control);

}  // namespace foyer
