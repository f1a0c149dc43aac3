// Evaluates the postfix expressions of conditions, rules and defaults.
#pragma once

#include "engine/data/setup_tables.h"
#include "engine/forms/expressions/expression_value.h"

namespace foyer {

// `owner` is a condition, a check or a value opcode. Its expression follows it and runs up to the first
// opcode that is no operator; it must leave exactly one value. Any other owner gives a value of type kOther.
// `control` says which question is "this", and on which page others are looked up first.
Result<ExpressionValue> EvaluateExpression(const SetupControlRecord& control, Opcode owner);

// A question's first 8 bytes in the live cache; kNotFound when the page's driver has no such question.
Result<ExpressionValue> GetQuestionValue(uefi::QuestionId question, PageIndex page);

}  // namespace foyer
