// The engine's side of the boot menu. Positions are those of BootListOrder::kCachedOrder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/support/result.h"

namespace foyer {

// The name at each position; nothing for a hidden option.
inline std::vector<std::optional<std::u16string>> BootMenuList;

inline uint16_t BootMenuChoice = 0;

// Prepares setup entry, rebuilds the live cache and fills BootMenuList.
Status BuildBootMenuList();

// Boots the choice and then every other enabled entry, unless setup was asked for.
void BootMenuSelection();

// Tells other drivers that the menu was used, then runs BootMenuSelection.
void MarkBbsPopupCalled();

// A plain menu for a board that lists no other. It sets BootMenuChoice.
void RunTextBootMenu();

// The same as a popup list, which also offers setup.
void RunPopupBootMenu();

}  // namespace foyer
