// The live readings at the side of the advanced mode.
#pragma once

#include "frontend/bridge/page_def.h"

namespace foyer {

inline constexpr int kMonitorPanelWidth = 180;

// It reads one value every 200 ms, and shows them together when it has been through all.
PageDef BuildMonitorPanel(int height);

}  // namespace foyer
