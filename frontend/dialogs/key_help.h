// The list of setup's keys.
#pragma once

namespace foyer {

void ShowKeyHelp();

}  // namespace foyer
