// The read and write expressions through which a question of a form map reaches its storage.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// Stores the result of each read expression in the question, and runs the write and default expressions for
// what they set.
void RunQuestionExpressions(const SetupControlRecord& control);

}  // namespace foyer
