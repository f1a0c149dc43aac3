// Runs the special actions that the setup database binds controls to.
#pragma once

#include <functional>

#include "engine/data/setup_tables.h"
#include "platform/setup/special_actions.h"

namespace foyer {

// Makes the driver entry, legacy group, drive, driver or controller number `parameter` the one that the
// control's target page is about. Other kinds do nothing.
void SelectSpecialTarget(SetupControlRecord& control, SpecialActionKind kind, uint16_t parameter);

// Boots the action's firmware file, else the first of its paths that starts. Returns when the image does.
Status BootSpecialAction(const SpecialActionRecord& action);

// What the text-mode setup does for an action: the part that only a running application can do.
struct TextModeActions {
  std::function<void(FrontEndAction)> run;
  std::function<void()> restore_layout;  // After a boot that came back.
};

// Runs a control's special action in text mode. True when there is nothing left to do for the control.
bool SpecialControlAction(SetupControlRecord& control, const TextModeActions& application);

}  // namespace foyer
