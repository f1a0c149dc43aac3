// The easy mode's boot menu.
#pragma once

namespace foyer {

// Lists the enabled boot entries and boots the chosen one. It does not wait.
void ShowBootMenu();

}  // namespace foyer
