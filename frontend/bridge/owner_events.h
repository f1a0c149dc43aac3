// Takes a widget's reports to the handlers of its node.
#pragma once

#include "frontend/bridge/page_node.h"

namespace foyer {

bool WantsOwnerCallback(const PageNode& node);

// A key that reaches a page's root unused goes to the function-key table; while a modal box runs, only F12
// does.
void OnPageNodeEvent(PageNode& node, const OwnerEvent& event);

}  // namespace foyer
