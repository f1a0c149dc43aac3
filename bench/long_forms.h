// A peer's forms of any length.
#pragma once

#include <span>

#include "tests/sim/forms_driver.h"

namespace foyer::bench {

// Form n + 1 has `rows[n]` questions: lists, switches and numbers in turn, each with a prompt of its own.
void PublishLongForms(sim::FormsDriver& driver, std::span<const int> rows);

}  // namespace foyer::bench
