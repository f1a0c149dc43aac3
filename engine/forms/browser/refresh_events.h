// Lets a driver have its controls read again, by signalling the event group of their refresh id.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// Does nothing for a control without a refresh id. A signal only marks the control.
Status RegisterRefreshEvent(const SharedControl& control);

void RefreshMarkedControls();

void CloseRefreshEvents(HiiHandle handle);
void CloseAllRefreshEvents();

}  // namespace foyer
