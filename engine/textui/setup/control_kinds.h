// Which class of the text-mode setup shows which kind of control.
#pragma once

#include "engine/textui/setup/page_control.h"

namespace foyer {

// Null for a kind that has no class.
std::unique_ptr<PageControl> CreatePageControl(SetupApplication& application, ShownControl shown);

// What the root page shows in place of its controls.
std::vector<ShownControl> RootPageItems();

}  // namespace foyer
