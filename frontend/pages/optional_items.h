// Items for a board that lays its pages out differently. The reference pages do not use them.
#pragma once

#include "frontend/pages/control_row.h"

namespace foyer {

// The buttons of a slide-in panel: load the previous values, load the defaults, save and exit. Each asks
// first.
std::vector<PageDef> SlideInPanelButtons();

// A control's help text as an item of its own. It is greyed out and hidden with the control.
PageDef ControlHelpItem(const SharedRow& row);

}  // namespace foyer
