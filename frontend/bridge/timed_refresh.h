// Keeps the rows up to date whose values change by themselves.
#pragma once

#include <span>

#include "frontend/pages/control_row.h"

namespace foyer {

// Starts the row's countdowns, when its control asks for a refresh.
void ArmTimedRefresh(ControlRow& row);

// Once a second, for the rows of the page that is shown.
void RefreshTimedNodes(std::span<const SharedRow> rows);

}  // namespace foyer
