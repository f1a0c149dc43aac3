// The two pages about booting that the Start page leads to. Each is built anew when it is opened.
#pragma once

namespace foyer {

// Boots the entry that the user picks.
void ShowBbsMenuPage();

// The stored boot order, to be rearranged by dragging. Leaving offers to store it.
void ShowBootOrderPage();

}  // namespace foyer
