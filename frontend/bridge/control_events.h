// What happens when the user changes or activates an engine control.
#pragma once

#include "engine/data/setup_tables.h"
#include "toolkit/views/typed_value.h"

namespace foyer {

// Writes the value into the live cache and asks an interactive control's driver, which may refuse it. A
// one-of takes the index of its option.
void OnControlEdited(const SetupControlRecord& control, const Value& value);

// For a reference, a password or an action.
void OnControlActivated(const SharedControl& control);

// What a reference does besides going to its page: a boot, an exit action, or the choice of what that page is
// about. True when there is nothing left to do.
bool ActivateRefControl(SetupControlRecord& control);

}  // namespace foyer
