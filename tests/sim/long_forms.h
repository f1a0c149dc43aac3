// A peer's forms of any length.
#pragma once

#include <span>
#include <string>

#include "tests/sim/forms_driver.h"

namespace foyer::sim {

// Form n + 1 has `rows[n]` questions: lists, switches and numbers in turn, each with a prompt of its own.
void PublishLongForms(FormsDriver& driver, std::span<const int> rows);
// The prompt of a form's row.
std::u16string LongFormPrompt(int row);

}  // namespace foyer::sim
