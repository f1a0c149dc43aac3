// The fields of IFR opcodes. Each gives 0 for an opcode that has no such field, and for no opcode.
#pragma once

#include "engine/forms/ifr/forms_package.h"

namespace foyer {

// Includes references, actions and reset buttons.
bool IsQuestion(Opcode opcode);
// The questions that have an id, which a reset button has not.
bool HasQuestionId(Opcode opcode);
// Suppress-if, gray-out-if and disable-if.
bool IsVisibilityCondition(Opcode opcode);
// Inconsistent-if and no-submit-if.
bool IsCheck(Opcode opcode);

uefi::StringId IfrGetPromptToken(Opcode question);
uefi::StringId IfrGetHelpToken(Opcode question_or_text);
uefi::StringId IfrGetTitleToken(Opcode form_subtitle_or_formset);

// A number's limits, or those of a string's or password's length in characters.
uint64_t IfrGetMinimum(Opcode question);
uint64_t IfrGetMaximum(Opcode question);
uint64_t IfrGetStep(Opcode numeric);

// The bytes that a question takes in storage; 0 for an ordered list, whose options decide.
size_t IfrGetQuestionWidth(Opcode question);

// The size of a value of that type; 0 when the type has no fixed size.
size_t IfrTypeWidth(uefi::IfrType type);

// The type of the constant that follows the header; nothing for any other opcode.
std::optional<uefi::IfrType> IfrConstantType(Opcode opcode);

// Whether a date or time lives in the clock or the wake-up alarm rather than in a variable.
bool IsKeptInClock(Opcode question);

}  // namespace foyer
