// The dialog that sets, changes or clears the password of a password control.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// It does not wait. What was typed is wiped with the dialog, as soon as another page is shown.
void ShowPasswordDialog(const SharedControl& control);

}  // namespace foyer
